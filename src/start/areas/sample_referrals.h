// The made-up referrals of the sample installation: one set of cases, as each of three databases holds it.
#pragma once

#include "platform/services.h"

namespace fichero {

// The portal lags behind the centre in some of the cases, so that the referral job has something to do.
void fillPortalSample(Database& portal, const Services& services);
void fillCentreSample(Database& centre, const Services& services);
void fillFusionSample(Database& patients, const Services& services);

} // namespace fichero
