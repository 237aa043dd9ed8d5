// The four steps that re-print the centre's reports and queue them for mailing, and the two printing
// programs.
#pragma once

#include "data/folders.h"
#include "platform/desktop.h"
#include "platform/win32.h"
#include "temp/batch.h"

namespace fichero {

namespace folders {
inline const Setting preparacion = setting("preparacion", "z:\\preparacion",
                                           "Informes por reimprimir, sus archivos DORV*.BAT y CIERRE.BAT.");
inline const Setting enviados =
    setting("enviados", "Z:\\enviados", "Informes reimpresos, listos para el correo.");
} // namespace folders

inline const QString readerOnWindows = R"(c:\archivos de programa\adobe\reader 9.0\reader\acroRd32.exe)";
inline const QString reportPlace = "{informe}";
inline const QString outputPlace = "{salida}";

inline const Setting printCommand{
    "impresion", "orden",
    win32::present ? '"' + readerOnWindows + "\" /t {informe}"
                   : QString("pdftocairo -pdf {informe} {salida}"),
    "La línea que reimprime un informe. {informe} es su ruta y {salida} la del PDF que se espera;\n"
    "ambas se escriben ya entre comillas."};
inline const Setting printVerbTarget{"impresion", "imprime2",
                                     win32::present ? readerOnWindows : QString("pruebas_pdf/prueba.pdf"),
                                     "El archivo que imprime2 manda a imprimir."};

inline const QString closingBatchFile = "CIERRE.BAT";

BatchProgram paso1_pdf();
BatchProgram paso2_pdf();
BatchProgram paso3_pdf();
BatchProgram paso4_pdf();
BatchProgram imprimepdf();
BatchProgram imprime2();

// The work of `imprimepdf` after its dialog. With no printer `chosen`, the default one prints.
void printOpenDocument(Desktop& desktop, const QString& chosen, Messages& messages);

} // namespace fichero
