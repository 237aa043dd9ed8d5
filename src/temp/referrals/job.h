// The steps that the referral job runs alone or together, and its log.
#pragma once

#include "referrals/centre_tables.h"
#include "temp/batch.h"

namespace fichero {

void updateCentreStates(Database& centre);
void updateWebStates(Database& portal, Database& centre);

// Makes `controlobs11` equal to the centre's `controlobs`, in one transaction.
void replaceObservations(Database& portal, Database& centre);

// A row of the log, dated now.
StepRun stepRun(const Clock& clock, const QString& step = {});

// Runs step 1 to 4 as a program of its own: shows its caption and, if it succeeds, logs it at the centre.
void runStep(BatchRun& run, int number, const QString& caption,
             const std::function<void(Database& portal, Database& centre)>& step);

} // namespace fichero
