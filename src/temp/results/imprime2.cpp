#include "platform/shell.h"
#include "temp/results/reprinting.h"

namespace fichero {

BatchProgram imprime2() {
    return {"imprime2", "Manda a imprimir el archivo del ajuste " + printVerbTarget.label(),
            [](BatchRun& run) { printDocument(run.installation, run.installation.path(printVerbTarget)); }};
}

} // namespace fichero
