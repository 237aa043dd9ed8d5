#include "start/station.h"

#include "start/areas/area.h"

namespace fichero {

Station::Station(Messages& messages)
    : installation_(Installation::defaultHome(), everyArea().settings), services_{installation_, databases_,
                                                                                  messages, clock_} {}

} // namespace fichero
