// The web viewer of the centre's image archive.
#pragma once

#include "data/installation.h"

namespace fichero {

namespace viewerSettings {
inline const Setting host{"visor", "servidor", "",
                          "El visor web de imágenes: su servidor (sin «http://»), su usuario y su clave."};
inline const Setting user{"visor", "usuario"};
inline const Setting password{"visor", "clave"};
inline const Setting folder{"visor", "carpeta", "c:/sistemas/hospitalcorimbeta",
                            "La carpeta de trabajo de «fichero listalink», que solo se usa si existe."};
} // namespace viewerSettings

// The address holds the viewer's password: never show or log it. Throws when a setting is unset.
QString viewerAddress(const Installation& installation, qint64 accessionNumber);

// Makes the viewer's folder the program's working folder, if it exists.
void enterViewerFolder(const Installation& installation);

} // namespace fichero
