/*
 * Shows one exam from the centre's list with its patient's details, and opens its images in the
 * browser. The constructor fills the boxes from the exam's row, then adds what the patient
 * database knows under the same RUT. Although the boxes are read-only, leaving the RUT or the code
 * checks it again. The accession number is kept from the exam for viewImages().
 */
#include "referrals/forms/listalink.h"

#include "core/dates.h"
#include "referrals/image_viewer.h"
#include "ui/leave_guard.h"
#include "ui/parts.h"

namespace fichero {

ListaLink::ListaLink(const Services& services, Browser& browser, qint64 zzrowid)
    : Form(services, "listalink", centreName, Fixed), browser_(browser) {
    setLayout(contents());
    setMinimumWidth(780);

    // Read-only, yet checked as the cursor passes through them.
    rut_->setFocusPolicy(Qt::StrongFocus);
    code_->setFocusPolicy(Qt::StrongFocus);
    guardLeaving(rut_, [this] {
        leaveRut();
        return true;
    });
    guardLeaving(code_, [this] { return mayLeaveCode(); });

    showExam(listedExam(database(Db::centro), zzrowid));
    // Not wrapped in attempt(), so a failed read ends the construction. It needs the RUT that
    // showExam() has just set.
    lookUpPatient();
    rut_->setFocus();
}

QLayout* ListaLink::contents() {
    const auto exit = [this] {
        enterViewerFolder(services().installation);
        leave();
    };
    return column({
        heading("VISUALIZADOR DE IMAGENES "),
        panel({}, "Paciente",
              column({
                  fields({{field("Rut", rut_), 0}, {field("Nombre", name_), 1}}),
                  fields({{field("Materno", maternal_), 2},
                          {field("Nombres", names_), 3},
                          {field("Fecha Nacimiento", born_), 0},
                          {field("Edad", age_), 0}}),
              })),
        panel({}, "Examen",
              fields({{field("Fecha Examen", date_), 0},
                      {field("Hora Examen", hour_), 0},
                      {field("Codigo Examen", code_), 0},
                      {field("Nombre Examen", exam_), 1}})),
        Stretch{},
        row({button({}, "Visualiza Imagen", [this] { viewImages(); }), Stretch{}, button({}, "SALIR", exit)}),
    });
}

void ListaLink::showExam(const ListedExam& exam) {
    rut_->setValue(exam.rut.trimmed());
    name_->setValue(exam.nombre);
    date_->setValue(dateText(exam.fecexa));
    // Hours and minutes only: "10:45:00" becomes "10:45".
    hour_->setValue(exam.hora.left(5));
    code_->setValue(exam.codigo);
    // The column holds up to 100 characters, the box 70.
    exam_->setValue(exam.descrip.left(70));
    accessionNumber_ = exam.numris;
}

std::optional<FusionPatient> ListaLink::lookUpPatient() {
    auto patient = findFusionPatient(database(Db::fusion), rut_->text());
    // Boxes filled earlier are left alone when nobody is found.
    if (!patient) return {};
    maternal_->setValue(patient->mat);
    names_->setValue(patient->nom);
    born_->setValue(dateText(patient->fecnac));
    const auto age = ageOf(*patient, services().clock.today());
    age_->setValue(age ? QString::number(*age) : QString());
    return patient;
}

void ListaLink::leaveRut() {
    attempt([this] {
        // The list's full name stands until the cursor first leaves the RUT; then the paternal
        // surname replaces it, beside the other two parts of the name.
        if (const auto patient = lookUpPatient()) name_->setValue(patient->pat);
    });
    // Runs even when the lookup failed, since it needs no database. A refused RUT is cleared, but
    // the cursor may still go on.
    if (isAcceptedListedRut(rut_->text())) return;
    refuseRut(messages());
    rut_->clear();
}

bool ListaLink::mayLeaveCode() {
    // The length of a code such as "04-01-010". Anything shorter, blank included, is not looked
    // up.
    constexpr int shortestCode = 9;
    if (code_->value().size() < shortestCode) return true;
    std::optional<ExamName> known;
    // A failed lookup says nothing about the code, so it must not trap the cursor.
    if (!attempt([&] { known = findExamName(database(Db::centro), code_->value()); })) return true;
    if (known) {
        exam_->setValue(known->descrip.left(70));
        return true;
    }
    messages().inform(centreName, "CODIGO NO EXISTE VERIFIQUE");
    // Since a blank code passes, the cursor is held back only once.
    code_->clear();
    exam_->clear();
    return false;
}

void ListaLink::viewImages() {
    enterViewerFolder(services().installation);
    // Building the address is inside the attempt too, so that a failure there is handled like one
    // of the browser.
    attempt([this] { browser_.open(viewerAddress(services().installation, accessionNumber_)); });
}

} // namespace fichero
