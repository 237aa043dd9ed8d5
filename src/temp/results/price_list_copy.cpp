#include "temp/results/price_list_copy.h"

namespace fichero {

BatchProgram priceListCopy(const QString& name, const QString& source, const QString& target,
                           const std::vector<QString Price::*>& trimmed) {
    const auto copy = [=](BatchRun& run) {
        Database& centre = run.connect(Db::centro);
        std::vector<Price> prices = centre.select(precios(), Sql("WHERE tipo = ?", source));
        for (Price& price : prices) {
            price.tipo = target;
            for (const auto text : trimmed)
                price.*text = (price.*text).trimmed();
        }
        centre.insertAll(precios(), prices);
    };
    return {name, insertsAgain("Copia la lista de precios " + source + " como " + target), copy};
}

} // namespace fichero
