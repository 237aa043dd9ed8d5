/*
 * Copies the admitted students of the local table nue2024 into the school's listanuevos, trimming
 * the four texts on the way.
 */
#include "temp/school/loading.h"
#include "temp/school/programs.h"
#include "temp/school/tables.h"

namespace fichero {
namespace {

void admit(BatchRun& run) {
    Database& school = run.connect(Db::colegio);
    std::vector<AdmittedStudent> admitted;
    for (const AdmissionWithScale& row : localRows(run, nue2024()))
        admitted.push_back({.rutvale = row.rutvale.trimmed(),
                            .nombre = row.nombre.trimmed(),
                            .escala = row.escala.trimmed(),
                            .correos = row.correos.trimmed()});
    // Each pair names the column written and then the local column it came from. `loadable` gets
    // these origins along with the rows, so a column added to the copy above needs its pair here.
    school.insertAll(listanuevos(), loadable(school, listanuevos(), std::move(admitted),
                                             takenFrom(nue2024(), {{"rutvale", "rutvale"},
                                                                   {"nombre", "nombre"},
                                                                   {"escala", "escala"},
                                                                   {"correos", "correos"}})));
}

} // namespace

BatchProgram aaaaaaecomamaria() {
    return {"aaaaaaecomamaria", insertsAgain("Inserta en listanuevos a los admitidos de nue2024"), admit};
}

} // namespace fichero
