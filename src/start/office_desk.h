// The way into the enrollment office.
#pragma once

#include "platform/services.h"

namespace fichero {

// The staff login, and then the choice among the office's windows until the operator leaves.
void openOffice(const Services& services);

} // namespace fichero
