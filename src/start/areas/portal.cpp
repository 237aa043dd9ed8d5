#include "referrals/web_tables.h"
#include "start/areas/area.h"

namespace fichero {

Area portalArea() {
    return {
        .tables = {{Db::portal,
                    {polis(), web::unico(), polisiden(), polisobs(), pacien(), examenes(), profesionales(),
                     web::exaacceso(), exaiden(), controlobs11(), controldice(), imagenes22()}}},
    };
}

} // namespace fichero
