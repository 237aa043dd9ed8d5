// The states of the agreement's exams, written back into the clinics' referrals in `polis`.
#pragma once

#include "temp/referrals/exams.h"

namespace fichero {

// The first date that counts in each table; the empty date leaves no row out.
struct NumberingRules {
    QDate exams, appointments, referrals;
    bool makesMissingReferrals = false;
};

// A patient's newest requests for an exam at a clinic follow its latest appointment, and are numbered "G1" to
// "G5"; those with a lower number keep the state they had.
void numberRequests(Database& portal, Database& centre, const NumberingRules& rules);

// The referrals follow the exams from `since` on, each on its own date; an exam that matches none makes one.
void dateRequests(Database& portal, Database& centre, QDate since);

} // namespace fichero
