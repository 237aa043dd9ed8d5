#include "enrollment/forms/wizard_form.h"

#include "core/years.h"
#include "enrollment/forms/access_page.h"
#include "enrollment/school.h"
#include "ui/parts.h"

namespace fichero {

WizardForm::WizardForm(const Services& services, WizardEdition edition)
    : Form(services, edition == WizardEdition::NewStudents ? "menunuevos" : "menueje",
           "PASO 1 MATRICULA " + schoolName + ' ' + years::wizard, MinimizeBox | MaximizeBox),
      edition_(edition), pages_(new RecordPages(pagesEdition())) {
    const auto exit = [this] { leave(); };
    stack_->addWidget(accessPage(
        services.installation, "INGRESO PASO 1 MATRICULA " + years::wizard, {rut_}, [this] { enter(); },
        exit));
    stack_->addWidget(pages_);

    QHBoxLayout* top = banner(
        logo(services.installation, schoolLogo), "INGRESO PASO 1  MATRICULA ANO " + years::wizard,
        schoolName + " - " + schoolTown + (edition == WizardEdition::NewStudents ? " ALUMNOS NUEVOS" : ""));
    top->addWidget(button({}, "SALIR", exit));
    setLayout(column({top, stack_}));
    resize(RecordPages::windowSize);

    attempt([&] { pages_->setMeasures(loadMeasures(ConectaColegio(services))); });
    rut_->setFocus();
}

RecordPages::Edition WizardForm::pagesEdition() {
    RecordPages::Edition pages{.courseYear = years::wizard, .send = [this] { send(); }};
    if (edition_ == WizardEdition::NewStudents) {
        pages.mayLeaveFirstPage = [this] {
            return !messages().refuse(notice, checkFirstPage(pages_->gather()));
        };
        pages.webAddress = services().installation.text(schoolWebAddress);
    } else {
        pages.courseEditable = true;
    }
    return pages;
}

void WizardForm::enter() {
    Access access;
    if (!attempt([&] { access = requestAccess(ConectaColegio(services()), edition_, rut_->value()); }))
        return;
    messages().refuse(notice, access.refusals);

    if (access.endsProgram) {
        leave();
    } else if (access.prefill) {
        stack_->setCurrentWidget(pages_);
        pages_->open(*access.prefill);
    } else {
        rut_->setValue({});
        rut_->setFocus();
    }
}

void WizardForm::send() {
    if (!attempt([&] { sendRecord(ConectaColegio(services()), edition_, pages_->gather()); })) return;
    messages().inform(notice, "PROCESO PASO 1 MATRICULA " + years::wizard + " FINALIZADO ................");
    leave();
}

} // namespace fichero
