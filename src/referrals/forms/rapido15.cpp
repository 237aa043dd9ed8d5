/*
 * Shows the centre's observation on one patient in a locked box, read once while the window is
 * built.
 */
#include "referrals/forms/rapido15.h"

#include "referrals/observations.h"
#include "ui/memo.h"
#include "ui/parts.h"

namespace fichero {

Rapido15::Rapido15(const Services& services, const QString& patientRut, QWidget* parent)
    : Form(services, "rapido15", "Control Examenes", Fixed, parent) {
    auto* observation = new MemoBox("obs", 10);
    observation->setLocked();
    QPushButton* exit = button({}, "SALIR", [this] { leave(); });
    setLayout(column({subheading("Observaciones Ingresadas"), observation, row({Stretch{}, exit})}));
    setMinimumWidth(560);

    // Runs outside attempt, so a failed read leaves the constructor as an exception.
    observation->setPlainText(centreObservation(database(Db::portal), patientRut));
    exit->setFocus();
}

} // namespace fichero
