#include "temp/local_tables.h"
#include "temp/results/price_programs.h"
#include "temp/results/price_tables.h"

namespace fichero {
namespace {

void loadTariff(BatchRun& run) {
    Database& centre = run.connect(Db::centro);
    std::vector<Price> prices;
    for (const TariffPrice& row : localRows(run, fonasa2022()))
        if (!row.val2022.isZero())
            prices.push_back(
                {.tipo = "FONA", .codigo = row.codigo.trimmed(), .valor = row.val2022, .tipval = "W"});
    refuseTooLong(precios(), prices, takenFrom(fonasa2022(), {{"codigo", "codigo"}}));
    centre.updateAll(precios().only({"tipo", "codigo", "valor", "tipval"}), prices, {"tipo", "codigo"});
}

} // namespace

BatchProgram carga_fonasa2022() {
    return {"carga_fonasa2022", "Pone en la lista de precios FONA los valores de fonasa2022 (local)",
            loadTariff};
}

} // namespace fichero
