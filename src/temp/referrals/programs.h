// The batch programs of the referral portal, each in the file of its name.
#pragma once

#include "temp/batch.h"

namespace fichero {

// The referral job.
BatchProgram carga_cesfam_1();
BatchProgram carga_cesfam_2();
BatchProgram carga_cesfam_3();
BatchProgram carga_cesfam_a();
BatchProgram carga_cesfam_a_valido();
BatchProgram carga_cesfam_b();
BatchProgram carga_cesfam_juntos();

// Copies and repairs.
BatchProgram carga_pacientes();
BatchProgram grabrisclinica_numris();
BatchProgram carga_numris();
BatchProgram carga_obs();
BatchProgram arregla_rut();
BatchProgram graba_usuarios();
BatchProgram cargapersonas();
BatchProgram acadoctora2();

// What did the work of the job before the cut-over date.
BatchProgram carga_polis();
BatchProgram nuevo_citados();
BatchProgram nuevo_citados_2();
BatchProgram carga_polis_2();
BatchProgram carga_polis_web();
BatchProgram prueba1();

} // namespace fichero
