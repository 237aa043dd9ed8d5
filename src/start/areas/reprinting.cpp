/*
 * Describes the reprinting part of the installation: its folders and print settings, tables and
 * batch programs. The sample gives two reports to work on, and only the centre's database gets
 * rows; the local tables get none here.
 */
#include "temp/results/reprinting.h"

#include "start/areas/area.h"
#include "start/areas/sample_files.h"
#include "temp/results/reprint_tables.h"

namespace fichero {
namespace {

void fillSample(Database& centre, const Services& services) {
    const QString folder = services.installation.path(folders::preparacion);
    for (const qint64 number : {880'001, 880'002}) {
        // Row and file share the number: 880001 in the table goes with 880001.pdf in the folder.
        centre.insert(vacorreo(), {number});
        addSampleFile(folder, QString("%1.pdf").arg(number),
                      samplePdf(QString("Informe de ejemplo %1").arg(number)));
    }
    addSampleFile(folder, closingBatchFile, sampleBatchFile);
}

} // namespace

Area reprintingArea() {
    return {
        .settings = {folders::preparacion, folders::enviados, printCommand, printVerbTarget},
        .tables = {{Db::local, {bandera(), controlpdf(), tabla1()}}, {Db::centro, {vacorreo()}}},
        .samples = {{Db::centro, fillSample}},
        .programs = {paso1_pdf(), paso2_pdf(), paso3_pdf(), paso4_pdf(), imprimepdf(), imprime2()},
    };
}

} // namespace fichero
