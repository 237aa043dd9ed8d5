#include "temp/results/price_list_copy.h"
#include "temp/results/price_programs.h"

namespace fichero {

BatchProgram actuavarune() {
    return priceListCopy("actuavarune", "CORI", "C257", {&Price::descrip});
}

} // namespace fichero
