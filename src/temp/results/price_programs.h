// The programs that keep the centre's price lists and draw figures from its exams, each in a file of its
// name.
#pragma once

#include "temp/batch.h"

namespace fichero {

BatchProgram actuavarune();
BatchProgram carga_plov();
BatchProgram carga_fonasa2022();
BatchProgram conticarga();
BatchProgram aacargar_aranceloska();
BatchProgram brenziProgram(); // its table has the plain name
BatchProgram informe_top_zorvela();

} // namespace fichero
