// The school's yearly loads, each in a file of its name.
#pragma once

#include "temp/batch.h"

namespace fichero {

// The roll-over from the archive copies.
BatchProgram carga();
BatchProgram carga_extras();
BatchProgram carga_masotros();
BatchProgram carga_masalum();
BatchProgram carga_encuestas();
BatchProgram carga_todos();
BatchProgram carga_curso();

// The reload from the working copies, in the order in which they are run.
BatchProgram carga_masiva_2025_hacerpimero();
BatchProgram carga_masiva_borra_2025();
BatchProgram carga_masiva_kaveno2026();

// The new students.
BatchProgram cargacursonuevos();
BatchProgram carganuevos();
BatchProgram aaaaaaecomamaria();
BatchProgram aaaadalemix();

BatchProgram aaacorpo();
BatchProgram acceso_odbc();

} // namespace fichero
