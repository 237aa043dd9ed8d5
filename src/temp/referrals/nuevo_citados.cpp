#include "temp/referrals/centre_states.h"
#include "temp/referrals/programs.h"

namespace fichero {

BatchProgram nuevo_citados() {
    return {"nuevo_citados", "Anterior: pone en todo controlcorpo el estado que dicen las agendas",
            [](BatchRun& run) {
                followAgendas(run.connect(Db::centro), {}, AppointmentsFrom::DayAfterReferral);
            }};
}

} // namespace fichero
