/*
 * Confirms an enrollment in two steps: a RUT is looked up, then the student found is confirmed.
 * The confirm button is enabled only by a successful look-up, and editing the RUT disables it
 * again through `forgetStudent`. `startOver` brings the window back to its empty state after a
 * refusal or a finished confirmation.
 */
#include "office/forms/menuconfirma.h"

#include "core/years.h"
#include "enrollment/school.h"
#include "office/confirmation.h"
#include "ui/parts.h"

namespace fichero {

MenuConfirma::MenuConfirma(const Services& services)
    : Form(services, "menuconfirma", "PASO 1 MATRICULA " + schoolName + ' ' + years::confirmation,
           MinimizeBox | MaximizeBox),
      confirm_(button("Command2", "VALIDA MATRICULA " + years::confirmation, [this] { confirm(); })) {
    name_->setLocked();
    name_->keepWhole();
    course_->setLocked();
    setLayout(column({
        banner(logo(services.installation, schoolLogo),
               "VALIDACION ALUMNO MATRICULADO AÑO " + years::confirmation, schoolName + ' ' + schoolTown),
        panel("Container1", {},
              column({
                  field("Ingrese el Rut del Alumno",
                        row({rut_, button("Command1", "Ingreso", [this] { lookUp(); }), Stretch{}})),
                  fields({{field("Nombre Alumno", name_), 3},
                          {field("Curso Matroculado " + years::confirmation, course_), 1}}),
              })),
        Stretch{},
        row({confirm_, Stretch{}, button("Command3", "Salir", [this] { leave(); })}),
    }));
    // Never narrower than its boxes need: a minimum set by hand replaces the layout's.
    setMinimumWidth(std::max(680, minimumSizeHint().width()));

    // Only the RUT that was looked up may be confirmed.
    connect(rut_, &QLineEdit::textEdited, this, [this] { forgetStudent(); });

    // Connecting now brings out a connection failure as the window opens, not at the first
    // look-up. The window opens either way.
    attempt([&] { ConectaColegio(services); });
    startOver();
}

// The previous student is forgotten first, so a look-up that fails cannot leave that name on show
// with the confirm button enabled. After a failure the typed RUT stays; after a refusal it is
// cleared.
void MenuConfirma::lookUp() {
    forgetStudent();
    ConfirmationLookUp found;
    if (!attempt([&] { found = lookUpForConfirmation(ConectaColegio(services()), rut_->value()); })) return;
    if (messages().refuse(notice, found.refusals)) return startOver();

    name_->setValue(found.name);
    course_->setValue(found.course);
    confirm_->setEnabled(true);
}

void MenuConfirma::confirm() {
    // The look-up enables the button whatever name it found, so a student without one is stopped
    // here.
    if (name_->value().isEmpty()) {
        messages().inform(notice, "DEBE INGRESAR EL RUT DEL ALUMNO............");
        return startOver();
    }
    // On failure the student stays on the screen and the button enabled, so the confirmation can
    // be tried again.
    if (!attempt(
            [&] { confirmEnrollment(ConectaColegio(services()), rut_->value(), services().clock.today()); }))
        return;
    messages().inform(notice, "PROCESO DE MATRICULA VALIDADO CORRECTAMENTE............");
    startOver();
}

void MenuConfirma::forgetStudent() {
    name_->clear();
    course_->clear();
    confirm_->setEnabled(false);
}

// `textEdited` answers to the user's typing and not to text set by code, so the student has to be
// forgotten explicitly.
void MenuConfirma::startOver() {
    rut_->setValue({});
    rut_->setFocus();
    forgetStudent();
}

} // namespace fichero
