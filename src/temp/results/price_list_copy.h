// A program that copies one price list into a new one.
#pragma once

#include "temp/batch.h"
#include "temp/results/price_tables.h"

namespace fichero {

BatchProgram priceListCopy(const QString& name, const QString& source, const QString& target,
                           const std::vector<QString Price::*>& trimmed);

} // namespace fichero
