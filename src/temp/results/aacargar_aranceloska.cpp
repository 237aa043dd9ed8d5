#include "temp/local_tables.h"
#include "temp/results/price_programs.h"
#include "temp/results/price_tables.h"

namespace fichero {
namespace {

void copyFees(BatchRun& run) {
    run.connect(Db::local).insertAll(rprecios(), localRows(run, rexapar()));
}

} // namespace

BatchProgram aacargar_aranceloska() {
    return {"aacargar aranceloska", insertsAgain("Agrega a rprecios el arancel de rexapar (ambas locales)"),
            copyFees};
}

} // namespace fichero
