/*
 * Sets `va` to "SI" in the local wmatalumno for the RUT of every row read from wcursoformados; no
 * year is asked for here, while carga_masiva_kaveno2026 reads that table for years::reload alone.
 */
#include "temp/local_tables.h"
#include "temp/school/marks.h"
#include "temp/school/programs.h"

namespace fichero {
namespace {

void markThoseWithACourse(BatchRun& run) {
    QStringList ruts;
    for (const SectionMember& member : localRows(run, wcursoformados()))
        ruts << member.rutalum;
    markStudents(run, wmatalumno(), ruts);
}

} // namespace

BatchProgram carga_masiva_2025_hacerpimero() {
    return {"carga_masiva_2025_hacerpimero",
            "Recarga 1/3: marca en wmatalumno (local) a los alumnos que tienen curso", markThoseWithACourse};
}

} // namespace fichero
