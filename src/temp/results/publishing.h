// The publishing of the laboratory's results, and its settings.
#pragma once

#include "data/folders.h"
#include "temp/batch.h"

namespace fichero {

namespace folders {
inline const Setting entrada =
    setting("entrada", "Y:\\", "Donde llegan los resultados del laboratorio, en PDF.");
inline const Setting velkor = setting("velkor", "c:\\velkor", "Copia local de los resultados publicados.");
inline const Setting pruebasPdf =
    setting("pruebas_pdf", "c:\\pruebas_pdf", "Guarda el documento que magico_pdf imprime al comenzar.");
} // namespace folders

// A bare file name, looked for in the folder of `pruebas_pdf`: with both defaults the document is
// c:\pruebas_pdf\prueba.pdf. Changing either setting moves where it has to be.
inline const Setting openingDocument{"impresion", "documento", "prueba.pdf",
                                     "El documento de «pruebas_pdf» que magico_pdf imprime al comenzar."};

// Inline, so that the sources that include this header share one string.
inline const QString publishingBatchFile = "prueba1.bat";

BatchProgram magico_pdf();

} // namespace fichero
