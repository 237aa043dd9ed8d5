// The texts of `--help` and of the batch listing.
#pragma once

#include "temp/batch.h"

namespace fichero {

QString generalHelp();
QString batchListing();
QString batchHelp(const BatchProgram& program);

} // namespace fichero
