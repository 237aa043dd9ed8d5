/*
 * Tries the school's connection by writing to pruebas and reading it back, all in one transaction,
 * then shows every row found there, those of earlier runs included.
 */
#include "temp/school/programs.h"
#include "temp/school/tables.h"

namespace fichero {
namespace {

void tryConnection(BatchRun& run) {
    Database& school = run.connect(Db::colegio);
    run.messages.plain("siiiiiiiiiii se conecto");

    Listing listing{pruebas().name, pruebas().columnNames()};
    school.transaction([&] {
        // A transaction that waited for another program's lock runs again from its start.
        listing.rows.clear();
        // Four copies of one row, with dato1 "12" and dato2 "23".
        school.insertAll(pruebas(), std::vector<TrialRow>(4, {"12", "23"}));
        for (const TrialRow& row : school.select(pruebas()))
            listing.rows.push_back({row.dato1, row.dato2});
    });
    // Shown after the transaction has ended, so that no lock waits on an open window.
    run.messages.browse(listing);
}

} // namespace

BatchProgram acceso_odbc() {
    return {"acceso_odbc",
            "Prueba la conexión del colegio: cada vez agrega cuatro filas a pruebas y la muestra",
            tryConnection};
}

} // namespace fichero
