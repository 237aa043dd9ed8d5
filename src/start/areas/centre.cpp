#include "referrals/centre_tables.h"
#include "start/areas/area.h"

namespace fichero {

Area centreArea() {
    return {
        .tables = {{Db::centro,
                    {controlcorpo(), registrocesfam(), tipexa(), tiem01(), rayo01(), mamo01(), mamo02(),
                     risclinica(), paciencorpo(), paciente(), controlobs(), informado()}}},
    };
}

} // namespace fichero
