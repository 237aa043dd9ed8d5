/*
 * Publishes images from the local copy as it stands, without reading the centre, by selecting the
 * rows that carry the agreement's code.
 */
#include "referrals/codes.h"
#include "temp/referrals/image_index.h"
#include "temp/referrals/local_tables.h"
#include "temp/referrals/programs.h"

namespace fichero {
namespace {

void runProgram(BatchRun& run) {
    Database& portal = run.connect(Db::portal);
    // The order matters: publishImages takes the first exam's date as the earliest.
    const auto marked = run.connect(Db::local).select(
        localRisclinica(), Sql("WHERE corpora = ? ORDER BY feccon", agreementCode));
    publishImages(portal, {marked.begin(), marked.end()}, &run);
}

} // namespace

BatchProgram carga_numris() {
    return {"carga_numris", "Completa imagenes22 con las filas de la copia local marcadas en corpora",
            runProgram};
}

} // namespace fichero
