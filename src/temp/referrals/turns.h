// Keeps two runs that overlap from changing referrals at the same time.
#pragma once

#include "data/database.h"
#include "referrals/web_tables.h"

namespace fichero {

// Runs `write` in a transaction, once no other run is changing `polis`: two that took its rows in different
// orders would end in a deadlock. The turn is a lock on the image index, which the clinics never write, so
// they go on entering referrals.
inline void inTurn(Database& portal, const std::function<void()>& write) {
    portal.transaction([&] {
        portal.lock(imagenes22());
        write();
    });
}

} // namespace fichero
