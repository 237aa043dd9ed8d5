/*
 * Does the same work as carga_cesfam_a but without runStep, so no step is recorded and no
 * transaction surrounds it on the centre.
 */
#include "temp/referrals/image_index.h"
#include "temp/referrals/programs.h"

namespace fichero {

BatchProgram grabrisclinica_numris() {
    return {"grabrisclinica_numris",
            "Rehace la copia local de risclinica y completa imagenes22, sin anotarlo", [](BatchRun& run) {
                Database& portal = run.connect(Db::portal);
                publishImages(portal, markLocalCopy(run.connect(Db::centro), run.connect(Db::local)), &run);
            }};
}

} // namespace fichero
