/*
 * Admits a member of staff against the school's database and then shows the office's menu; leaving
 * the login ends it there.
 */
#include "start/office_desk.h"

#include "consultation/tables.h"
#include "enrollment/school.h"
#include "office/forms/detalle2022.h"
#include "office/forms/morosidad.h"
#include "start/login.h"
#include "start/menu.h"

namespace fichero {

void openOffice(const Services& services) {
    const QString title = "Oficina de matrícula";
    Database& exa = ConectaColegio(services);
    Login login(services, title, [&](const QString& rut, qint64 key) { return admitsStaff(exa, rut, key); });
    if (!login.run()) return;

    // The first choice reads login.rut() only when it is opened, so login must outlive this menu.
    Menu(services, title, schoolName,
         {
             {"Ficha de matrícula y pagos", [&] { Detalle2022(services, login.rut()).exec(); }},
             {"Informe de morosidad", [&] { Morosidad(services).exec(); }},
         })
        .exec();
}

} // namespace fichero
