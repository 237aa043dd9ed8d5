/*
 * Empties ten of the school's tables in one transaction, so that a failure at one of them leaves
 * all ten as they were. They are the same ten that carga_masiva_kaveno2026 fills, so the two lists
 * have to change together.
 */
#include "temp/school/programs.h"
#include "temp/school/tables.h"

namespace fichero {
namespace {

void eraseStudents(BatchRun& run) {
    const std::vector<TableLayout> tables{matalumno(), matapoderado(), matmadre(),  matpadre(),
                                          matotros(),  matextras(),    educacion(), masalum(),
                                          encuestas(), cursoalumno()};
    Database& school = run.connect(Db::colegio);
    school.transaction([&] {
        for (const TableLayout& table : tables)
            school.remove(table);
    });
}

} // namespace

BatchProgram carga_masiva_borra_2025() {
    return {"carga_masiva_borra_2025",
            "Recarga 2/3: BORRA SIN PREGUNTAR las fichas y cursos de todos los alumnos, de todos los años",
            eraseStudents};
}

} // namespace fichero
