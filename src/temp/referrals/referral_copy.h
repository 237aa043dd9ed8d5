// The copy of the clinics' new referrals into the centre's `controlcorpo`.
#pragma once

#include "referrals/web_tables.h"
#include "temp/referrals/exams.h"

namespace fichero {

// The condition on the referrals that the centre has no copy of.
Sql notCopied();

// The key of a referral that was read: its request number names it, whatever its RUT. The RUT keeps off the
// rows that the older programs made from exams, which share one number.
Table<Referral> requestNumbered();

// True for a request that a clinic entered again, with a reason.
bool isRepeatedRequest(const Referral& referral);

// Copies the waiting referrals entered from `since` on, and marks them. The centre commits first: should the
// marks then fail, the next run finds the copies and only marks.
void copyNewReferrals(Database& portal, Database& centre, QDate since,
                      const std::function<QString(const QString& examText)>& codeOf);

} // namespace fichero
