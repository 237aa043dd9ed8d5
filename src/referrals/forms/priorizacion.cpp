/*
 * Shows six patient groups as checkboxes above two buttons, and leaves when either button is
 * pressed.
 */
#include "referrals/forms/priorizacion.h"

#include "ui/choices.h"
#include "ui/parts.h"

namespace fichero {

Priorizacion::Priorizacion(const Services& services, QWidget* parent)
    : Form(services, "priorizacion", "SELECCIONE ", Fixed, parent) {
    QVBoxLayout* categories = column({});
    for (const char* caption :
         {"Persona con capacidades diferentes", "Oxigeno Dependientes", "Usuarios mayores de 60 años",
          "Embarazadas", "Niños menores 5 años", "Usuarios con pruebas Oralesde tolerancia a la glucosa"})
        categories->addWidget(checkBox({}, caption));

    // GRABA and SALIR run this same handler, and the checkboxes are not kept in members, so no
    // tick is read.
    const auto exit = [this] { leave(); };
    setLayout(column({
        heading("PRIORIZACION DE ATENCION"),
        panel({}, {}, categories),
        Stretch{},
        row({button({}, "GRABA", exit), Stretch{}, button({}, "SALIR", exit)}),
    }));
}

} // namespace fichero
