// The installation's working folders. `fichero instalar` creates every folder that start/ lists.
#pragma once

#include "data/installation.h"

namespace fichero::folders {

inline const QString section = "carpetas";

// A folder inside the installation or, on Windows, at its customary path.
inline Setting setting(const QString& name, [[maybe_unused]] const QString& onWindows,
                       const QString& comment) {
#ifdef Q_OS_WIN
    return {section, name, onWindows, comment};
#else
    return {section, name, name, comment};
#endif
}

inline const Setting informes = setting("informes", "c:\\informes", "Planillas Excel exportadas.");

} // namespace fichero::folders
