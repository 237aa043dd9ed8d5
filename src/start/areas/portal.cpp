#include "referrals/exam_list.h"
#include "referrals/image_viewer.h"
#include "referrals/web_tables.h"
#include "start/areas/area.h"
#include "start/areas/sample_referrals.h"

namespace fichero {

Area portalArea() {
    return {
        .settings = {viewerSettings::host, viewerSettings::user, viewerSettings::password,
                     viewerSettings::folder},
        .tables = {{Db::portal,
                    {polis(), web::unico(), polisiden(), polisobs(), pacien(), examenes(), profesionales(),
                     web::exaacceso(), exaiden(), controlobs11(), controldice(), imagenes22()}},
                   {Db::centro, {tac11(), taclista()}},
                   {Db::fusion, {fusion::paciente()}}},
        .samples = {{Db::portal, fillPortalSample},
                    {Db::centro, fillCentreSample},
                    {Db::fusion, fillFusionSample}},
    };
}

} // namespace fichero
