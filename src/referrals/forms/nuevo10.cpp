/*
 * Lists a clinic's referrals by entry date, exam and state, and leads from a row to the centre's
 * observations or to the clinic's own note. The check boxes write straight into the filter's
 * members, but the list changes only when generate() runs. The rows it reads are kept, and the
 * grid, the export and the double clicks all work from them. Notes open beside the list and can
 * outlive it.
 */
#include "referrals/forms/nuevo10.h"

#include "core/amounts.h"
#include "core/dates.h"
#include "data/folders.h"
#include "referrals/codes.h"
#include "referrals/forms/control01.h"
#include "referrals/forms/rapido15.h"
#include "ui/choices.h"
#include "ui/parts.h"

#include <QHeaderView>

namespace fichero {
namespace {

// The caption is what the user sees; the value is what goes into the filter.
struct Option {
    QString caption;
    QString value;
};

// The blank value of the first entry lifts the restriction on the exam. The others are compared
// with the stored code as a whole.
const std::vector<Option> examTypes{
    {"Todos", ""},
    {"Mamografías", "04-01-010"},
    {"Ecotomografia Mamaria", "04-04-012"},
    {"Ecotomografia Abdominal", "04-04-003"},
    {"RX de Torax Simple", "04-01-009"},
    {"RX Torax AP-L", chestXRayCode},
    {"RX de Pelvis Cadera(M.6 meses)", "04-01-151"},
    {"Proy. Complementaria de mamas axilar u otras", extraBreastViewCode},
};

const std::vector<Option> listedStates{
    {"EN TRAMITE", states::entered},
    {"CITADOS", states::scheduled},
    {"REALIZADO", states::performed},
    {"INFORMADO", states::reported},
};

// In the order of cellsOf().
const std::vector<Grid::Head> heads{
    {"Rut", 11},           {"Paterno", 13},
    {"Materno", 13},       {"Nombres", 18},
    {"F.Nac.", 9},         {"Edad", 3, Qt::AlignRight},
    {"Observaciones", 18}, {"Telefono", 10},
    {"Celular", 10},       {"Examen a realizar", 32},
    {"Fecha Ing", 9},      {"Prioridad", 5},
    {"Profesional", 28},   {"Estado", 12},
};
// Positions counted from 0 in `heads` and cellsOf(): Paterno is 1, Observaciones is 6. Moving a
// column means changing these as well.
constexpr int paternalColumn = 1;
constexpr int observationColumn = 6;

// Two rows of check boxes, the first box ticked. `chosen` follows the ticked one.
QLayout* oneOf(const std::vector<Option>& options, QString& chosen) {
    auto* layout = new QGridLayout;
    // Eight options give two rows of four, and four give two of two. An odd number would spill
    // into a third row, and fewer than two would divide by zero.
    const int perRow = static_cast<int>(options.size()) / 2;
    std::vector<QCheckBox*> boxes;
    for (int i = 0; i < std::ssize(options); ++i) {
        boxes.push_back(checkBox({}, options[i].caption));
        layout->addWidget(boxes.back(), i / perRow, i % perRow);
    }
    // The handler keeps references to both arguments, so they must live as long as the boxes: the
    // options are constants of this file and `chosen` is a member of the window.
    makeOneChoice(boxes, [&](int place) { chosen = options[place].value; });
    // Clicked rather than just ticked, so that the handler runs and `chosen` starts with the first
    // value.
    boxes.front()->click();
    return layout;
}

QString cellText(const Value& cell) {
    if (const auto* date = std::get_if<QDate>(&cell)) return dateText(*date);
    if (const auto* number = std::get_if<qint64>(&cell)) return QString::number(*number);
    // Throws for a value of another kind, so a new type in cellsOf() needs a case here.
    return std::get<QString>(cell);
}

} // namespace

Nuevo10::Nuevo10(const Services& services, const ClinicUser& user, QWidget* parent)
    : Form(services, "nuevo10", "Control Examenes", Fixed, parent), user_(user),
      list_(new Grid("lista", heads)) {
    count_->setAlignment(Qt::AlignRight);
    // The patient in view; the rest of the referral scrolls.
    list_->keepInView(4);
    setLayout(column({
        clinicBanner("Lista Examenes Ingresados", user.clinic),
        filters(),
        row({button({}, "Genera Informe", [this] { generate(); }),
             button({}, "Exportar a Excel", [this] { exportList(); }), Stretch{},
             label("Total Cantidad de Examenes $"), count_}),
        list_,
        row({column(
                 {label("IMPORTANTE : Para consultar las observaciones indicadas sobre las llamadas "
                        "realizadas a los pacientes pinche doble click sobre la columna observaciones para "
                        "consultar el detalle."),
                  label("Para  ingresar Observaciones pinche doble click sobre el apellido paterno del "
                        "paciente")}),
             Stretch{}, button({}, "SALIR", [this] { leave(); })}),
    }));
    resize(1330, 660);

    list_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    list_->onActivated([this](int row, int column) { attempt([&] { openCell(row, column); }); });
    // Hands over the open notes however the window is closed, before its destruction would take
    // them along as its children.
    connect(this, &QDialog::finished, this, [this] { leaveNotesOpen(); });
    // Comes after the layout, because filters() creates the check boxes whose first clicks set the
    // exam and the state.
    generate();
    from_->setFocus();
}

QLayout* Nuevo10::filters() {
    return row({panel({}, "Fecha de ingreso", row({field("Periodo del", from_), field("al", to_)})),
                panel({}, "Examen", oneOf(examTypes, examCode_)),
                panel({}, "Estado", oneOf(listedStates, state_))});
}

void Nuevo10::generate() {
    const FollowUpFilter filter{user_.clinic, from_->value(), to_->value(), examCode_, state_};
    // When the read fails, the earlier rows stay in both `lines_` and the grid, so the two still
    // agree.
    if (!attempt([&] { lines_ = followUpList(database(Db::portal), filter); })) return;
    // The grid asks by row and column, and the answer comes from `lines_`. The rows must therefore
    // be set again whenever that changes.
    list_->setRows(lines_.size(),
                   [this](int row, int column) { return cellText(cellsOf(lines_[row])[column]); });
    count_->setValue(amountText(Decimal(std::ssize(lines_))));
}

void Nuevo10::exportList() {
    const QString folder = services().installation.path(folders::informes);
    QString name;
    // Writes the rows as last generated, even if the filter boxes have been changed since.
    if (!attempt([&] { name = exportFollowUp(lines_, folder, services().clock.now()); })) return;
    messages().inform(centreName, "archivo exportado a excel, esta ubicado en el " +
                                      QDir::toNativeSeparators(folder) + " el archivo se llama" + name);
}

void Nuevo10::openCell(int row, int column) {
    const FollowUpLine& line = lines_[row];
    const QString rut = line.rut.trimmed();
    // Opens only where the cell shows a mark, and holds up this window until it is closed.
    if (column == observationColumn && line.observed) Rapido15(services(), rut, this).exec();
    if (column != paternalColumn) return;

    // Shown without waiting, so several notes can be open beside the list. Each deletes itself on
    // closing.
    auto* note = new Control01(services(), user_, rut, this);
    note->setAttribute(Qt::WA_DeleteOnClose);
    note->show();
}

// A note that is still being written must not vanish with the list that it was opened from.
void Nuevo10::leaveNotesOpen() {
    for (QDialog* note : findChildren<QDialog*>("control01")) {
        // A closed note may still be among the children until its deletion is carried out; it must
        // not appear again.
        if (!note->isVisible()) continue;
        // Passing the flags on keeps the note a window of its own. Changing the parent hides it,
        // hence the show() that follows.
        note->setParent(parentWidget(), note->windowFlags());
        note->show();
    }
}

} // namespace fichero
