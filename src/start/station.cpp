/*
 * Members are built in the order the class declares them, so services_ must stay last: it takes
 * the others.
 */
#include "start/station.h"

#include "start/areas/area.h"

namespace fichero {

Station::Station(Messages& messages)
    : installation_(Installation::defaultHome(), everyArea().settings),
      printer_(installation_, messages, clock_), services_{installation_, databases_, messages, clock_,
                                                           printer_} {}

} // namespace fichero
