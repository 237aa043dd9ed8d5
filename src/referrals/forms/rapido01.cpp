/*
 * Shows one patient's referrals at a clinic and leads from them to the images and the reporting
 * physician. The constructor lays out the window and then runs the picker, whose RUT fetches the
 * statement that fills the boxes, the observation and the grid. A grid row is a position in
 * referrals_, which the handlers use to reach the referral. Choosing a code stores an accession
 * number, and the viewer button opens that number.
 */
#include "referrals/forms/rapido01.h"

#include "core/dates.h"
#include "core/text.h"
#include "referrals/forms/rapido02.h"
#include "referrals/image_viewer.h"
#include "ui/parts.h"

namespace fichero {
namespace {

// The order here is that of the texts in cellText, and the two column numbers below index it: 0 is
// Codigo and 2 is F.Ingreso.
const std::vector<Grid::Head> heads{{"Codigo", 10},  {"Examen", 44}, {"F.Ingreso", 10}, {"Prioridad", 5},
                                    {"Nomprof", 30}, {"Estado", 12}, {"F.Examen", 10},  {"Hora Examen", 5}};
constexpr int codeColumn = 0;
constexpr int entryDateColumn = 2;

QString cellText(const Referral& r, int column) {
    return std::array{r.codigo,  r.examen, dateText(r.fecing), r.prioridad,
                      r.nomprof, r.estado, dateText(r.fecexa), r.horexa}[column];
}

} // namespace

Rapido01::Rapido01(const Services& services, Browser& browser, const ClinicUser& user, QWidget* parent)
    : Form(services, "rapido01", "Control Examenes", Fixed, parent), browser_(browser), clinic_(user.clinic),
      list_(new Grid("lista", heads)),
      view_(button({}, "Pinche aqui para visualizar Imagenes", [this] { viewImages(); })) {
    observation_->setLocked();
    observation_->setFixedHeight(observation_->sizeHint().height());
    setLayout(column({
        clinicBanner("CARTOLA POR PACIENTE", clinic_),
        patientPanel(),
        subheading("LISTA DE EXAMENES PACIENTE"),
        list_,
        subheading("Observaciones Ingresadas"),
        observation_,
        row({button({}, "Busca Paciente", [this] { pickPatient(); }), view_, Stretch{},
             button({}, "SALIR", [this] { leave(); })}),
    }));
    // A cell that the screen leaves too narrow gives its text on hover.
    resize(sizeHint().boundedTo({1330, 680}));

    // The highlight marks the exam whose images the viewer button shows.
    list_->highlightChosen();
    list_->onActivated([this](int row, int column) {
        // A failed lookup or an exam without images passes -1, so that no row is marked while the
        // button is disabled.
        if (column == codeColumn) list_->choose(lookUpImages(referrals_[row]) ? row : -1);
        if (column == entryDateColumn) tellPhysician(referrals_[row]);
    });
    connect(list_, &Grid::clicked, this, [this](const QModelIndex& cell) {
        if (cell.column() == entryDateColumn) tellPhysician(referrals_[cell.row()]);
    });
    pickPatient();
}

QWidget* Rapido01::patientPanel() {
    return panel("paciente", {},
                 column({
                     fields({{field("Rut Paciente", rut_), 0},
                             {field("Nombre Paciente", name_), 1},
                             {field("Fecha Nacimiento", born_), 0},
                             {field("Edad", age_), 0},
                             {field("Sexo", sex_), 0}}),
                     fields({{field("Direccion ", address_), 5},
                             {field("Telefono 1", phone_), 2},
                             {field("Telefono 2", mobile_), 2},
                             {field("Prevision", insurer_), 3}}),
                 }));
}

void Rapido01::pickPatient() {
    // The stored accession number may belong to the previous patient, so the button stays off
    // until an exam of the new one is looked up.
    view_->setEnabled(false);
    PatientStatement statement;
    // During construction this window is not yet visible, so the picker gets this window's parent
    // instead. A cancelled pick or a failed read leaves the statement empty, which clears the
    // observation and the list.
    if (const auto picked = Rapido02(services(), isVisible() ? this : parentWidget()).run())
        attempt([&] { statement = statementOf(database(Db::portal), picked->rut, clinic_); });

    if (statement.patient) showPatient(*statement.patient);
    observation_->setPlainText(statement.observation);
    // This must precede setRows, whose callback reads the cell texts from this vector.
    referrals_ = std::move(statement.referrals);
    list_->setRows(referrals_.size(),
                   [this](int row, int column) { return cellText(referrals_[row], column); });
    list_->setFocus();
}

void Rapido01::showPatient(const Referral& patient) {
    rut_->setValue(patient.rut);
    name_->setValue(fullName(patient.paterno, patient.materno, patient.nombres));
    born_->setValue(dateText(patient.fecnac));
    age_->setValue(QString::number(patient.edad));
    sex_->setValue(patient.sexo);
    address_->setValue(fullName(patient.direccion, patient.numdir, {}));
    phone_->setValue(patient.telefono);
    mobile_->setValue(patient.celular);
    insurer_->setValue(patient.prevision);
}

bool Rapido01::lookUpImages(const Referral& referral) {
    // Turned off first so that both early returns leave it off; a number other than 0 turns it on
    // again.
    view_->setEnabled(false);
    if (!attempt([&] { accessionNumber_ = accessionNumberOf(database(Db::portal), referral); })) return false;
    if (accessionNumber_ == 0) {
        messages().inform("Aviso Mensaje", "No tiene imagenes aún asociadas en estos momentos");
        return false;
    }
    view_->setEnabled(true);
    return true;
}

// Asks the centre's database, not the portal's, and shows nothing when no report matches the
// referral.
void Rapido01::tellPhysician(const Referral& referral) {
    attempt([&] {
        if (const auto physician = reportingPhysician(database(Db::centro), referral))
            messages().inform(centreName, "Informado por el Dr.(a)" + *physician);
    });
}

void Rapido01::viewImages() {
    // The window closes only after the browser call has succeeded; after a failure it stays open.
    if (attempt([this] { browser_.open(viewerAddress(services().installation, accessionNumber_)); })) leave();
}

} // namespace fichero
