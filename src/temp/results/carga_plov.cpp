#include "temp/results/price_list_copy.h"
#include "temp/results/price_programs.h"

namespace fichero {

BatchProgram carga_plov() {
    return priceListCopy("carga plov", "COM4", "C271",
                         {&Price::plans, &Price::codigo, &Price::fonasa, &Price::consalud, &Price::descrip,
                          &Price::cual, &Price::tipval});
}

} // namespace fichero
