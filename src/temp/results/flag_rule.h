// The rule that keeps the four re-print steps from working at the same time.
#pragma once

#include "temp/batch.h"
#include "temp/results/reprint_tables.h"

namespace fichero {

// Runs `work` with the step's flag raised, unless another step's is or this step is already running. A step
// that is killed leaves its flag raised until it is run again.
void runUnderFlag(BatchRun& run, const QString& flag, const std::function<void()>& work);

} // namespace fichero
