/*
 * Describes one part of the installation as an Area: the settings, tables, made-up contents and
 * batch program for laboratory results. The two fill functions put rows in the laboratory's and
 * the institute's databases, and addResult puts matching PDFs in the folders. samplePetition ties
 * rows and files together, since the same small number gives the same petition wherever it is
 * used.
 */
#include "temp/results/publishing.h"

#include "start/areas/area.h"
#include "start/areas/sample_files.h"
#include "start/areas/sample_people.h"
#include "temp/results/lab_tables.h"

namespace fichero {
namespace {

Petition samplePetition(int number) {
    return {7'000'000 + number, sampleRut(42'000'000 + number)};
}

void addResult(const Services& services, const Setting& folder, int number, QDate day) {
    const auto [omega, rut] = samplePetition(number);
    // For petition 1 the name is LAB_, the RUT 42.000.001 with its check character but without
    // dots, _7000001-, the day as eight digits, and .PDF. Because the day is part of the name,
    // filling again on a later day adds new files.
    const QString name = QString("LAB_%1_%2-%3.PDF")
                             .arg(QString(rut).remove('.'), QString::number(omega), day.toString("yyyyMMdd"));
    addSampleFile(services.installation.path(folder), name, samplePdf("Resultado de ejemplo de " + rut));
}

// Only today's files are picked up, so two results are already in the local folder for any other day.
void fillLaboratory(Database& laboratory, const Services& services) {
    const QDate today = services.clock.today();
    const QDate yesterday = today.addDays(-1);
    laboratory.insertAll(lab::tipexa(), {{samplePetition(1), "HEMOGRAMA", "03-01-045", today},
                                         {samplePetition(1), "GLUCOSA EN SANGRE", "03-02-047", today},
                                         {samplePetition(2), "PERFIL LIPIDICO", "03-02-034", yesterday}});
    laboratory.insertAll(lab::examen(), {{samplePetition(1), "NO"}, {samplePetition(2), "NO"}});
    addResult(services, folders::entrada, 1, today);
    addResult(services, folders::velkor, 2, yesterday);
    // Petition 3 has a file here but no exam in the laboratory's tables; fillInstitute holds its
    // exam.
    addResult(services, folders::velkor, 3, yesterday);

    const Installation& installation = services.installation;
    addSampleFile(installation.path(folders::pruebasPdf), installation.text(openingDocument),
                  samplePdf("Página de prueba"));
    addSampleFile(installation.path("."), publishingBatchFile, sampleBatchFile);
}

void fillInstitute(Database& institute, const Services& /*services*/) {
    institute.insert(lab::instituteTipexa(), {samplePetition(3), "ORINA COMPLETA"});
}

} // namespace

Area publishingArea() {
    return {
        .settings = {folders::entrada, folders::velkor, folders::pruebasPdf, openingDocument},
        .tables = {{Db::laboratorio, {lab::pdfresul(), lab::tipexa(), lab::examen()}},
                   {Db::instituto, {lab::instituteTipexa()}},
                   {Db::resultados, {lab::webPdfresul(), lab::filtro()}}},
        .samples = {{Db::laboratorio, fillLaboratory}, {Db::instituto, fillInstitute}},
        .programs = {magico_pdf()},
    };
}

} // namespace fichero
