/*
 * Loads one clinic's note on one patient into a memo box and saves it back on request. The
 * constructor reads the author's name and the note; save() uses that name, and the patient and
 * clinic kept from the start.
 */
#include "referrals/forms/control01.h"

#include "referrals/observations.h"
#include "ui/parts.h"

namespace fichero {

Control01::Control01(const Services& services, const ClinicUser& user, const QString& patientRut,
                     QWidget* parent)
    : Form(services, "control01", "CESFAM", MinimizeBox | MaximizeBox, parent), patientRut_(patientRut),
      clinicCode_(user.clinicCode) {
    setLayout(column({
        subheading("OBSERVACIONES"),
        note_,
        row({button({}, "GRABA OBSERVACIONES", [this] { save(); }), Stretch{},
             button({}, "SALIR", [this] { leave(); })}),
    }));
    setMinimumWidth(560);

    author_ = clinicUserName(database(Db::portal), user.rut);
    note_->setPlainText(clinicNote(database(Db::portal), patientRut_, clinicCode_));
    // The cursor starts behind the existing text, so that typing adds to the note instead of going
    // in front of it.
    note_->moveCursor(QTextCursor::End);
    note_->setFocus();
}

void Control01::save() {
    // The box keeps the text as typed; only the stored note gets the stamp.
    const QString note = stampedNote(note_->toPlainText(), author_, services().clock.now());
    if (attempt([&] { saveClinicNote(database(Db::portal), patientRut_, clinicCode_, note); }))
        messages().inform("Aviso", "Observaciones Grabadas Correctamente");
}

} // namespace fichero
