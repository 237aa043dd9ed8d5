// The Chilean identity number, held everywhere as the 12-character text "99.999.999-X".
#pragma once

#include <QString>

namespace fichero {

inline constexpr int rutLength = 12;

// The modulo-11 check character of a RUT. A position that holds no digit counts as 0.
QChar DigitoRut(const QString& rut);

// False only for a complete RUT with a wrong check character: an incomplete one is not tested.
bool passesRutCheck(const QString& rut);

// In capitals, and in the 12-character form if it was written without dots, with or without its dash.
QString normalisedRut(const QString& written);

} // namespace fichero
