#include "core/years.h"
#include "temp/referrals/programs.h"
#include "temp/referrals/web_states.h"

namespace fichero {

BatchProgram nuevo_citados_2() {
    return {"nuevo_citados_2",
            "Anterior: pone en polis el estado de cada examen y crea las derivaciones que falten",
            [](BatchRun& run) {
                numberRequests(run.connect(Db::portal), run.connect(Db::centro),
                               {.exams = years::earlierNumberedExams,
                                .appointments = years::earlierNumberedAppointments,
                                .makesMissingReferrals = true});
            }};
}

} // namespace fichero
