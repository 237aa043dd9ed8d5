// The ways into the clinics' windows: the portal's login and menu, and the viewer form on its own.
#pragma once

#include "platform/browser.h"
#include "platform/services.h"

namespace fichero {

// Both wait until the user is done, and throw before any window opens if a database cannot be reached.
void runPortal(const Services& services, Browser& browser);
void runListaLink(const Services& services, Browser& browser, const QString& rowid);

} // namespace fichero
