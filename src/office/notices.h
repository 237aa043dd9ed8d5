// What several of the office's windows say alike.
#pragma once

#include <QString>

namespace fichero {

// The title of the office's messages.
inline const QString officeNotice = "Aviso";
inline const QString officeSavedMessage = "Datos grabados correctamente....";

} // namespace fichero
