/*
 * Shows a student's stored health sheet for editing, then saves and prints it with one button. The
 * constructor fills the boxes from the stored sheet, and saveAndPrint() builds a new sheet from
 * them. The questions pass through the same exchange() in both directions, so both ways cover the
 * same set.
 */
#include "consultation/forms/enfer10.h"

#include "consultation/health.h"
#include "enrollment/school.h"

namespace fichero {

Enfer10::Enfer10(const Services& services, const Enrollee& enrollee, HealthSheet stored, QWidget* parent)
    : AnnexForm(services, "enfer10", enrollee, parent) {
    QVBoxLayout* sheet = column({
        row({field("Peso Alumno", weight_), field("Tallla Alumno", height_), Stretch{}}),
        questions_,
        field("ALERGICO A :", allergicTo_),
        field("INFORMACIO ADICIONAL A MENCIONAR :", moreInformation_),
    });
    sheet->setSpacing(12);
    arrange("IMPRESION DE FICHA DE SALUD", column({panel({}, {}, sheet)}),
            button({}, "IMPRIME", [this] { saveAndPrint(); }));

    weight_->setValue(stored.peso.trimmed());
    height_->setValue(stored.talla.trimmed());
    allergicTo_->setValue(stored.obsalum1.trimmed());
    moreInformation_->setValue(stored.obsalum2.trimmed());
    questions_->exchange(Exchange(Exchange::ToScreen), stored);
    // Has to follow the exchange, since before it every question would look unanswered.
    questions_->tickNoWhereUnanswered();
}

void Enfer10::saveAndPrint() {
    // Unlike the wizard, this form keeps small letters.
    HealthSheet sheet{.peso = weight_->text().trimmed(),
                      .talla = height_->text().trimmed(),
                      .obsalum1 = allergicTo_->text().trimmed(),
                      .obsalum2 = moreInformation_->text().trimmed()};
    questions_->exchange(Exchange(Exchange::FromScreen), sheet);

    // The sheet is saved before the print dialog opens, so a failure in printing comes after the
    // save. In either failure the window stays open with what was typed.
    const bool done = attempt([&] {
        const std::vector<Report> pages = saveHealthSheet(ConectaColegio(services()), enrollee(), sheet);
        services().printer.printAfterDialog(pages);
    });
    if (done) leave();
}

} // namespace fichero
