/*
 * Compares the columns that a load is about to write with those of the school's table, and throws
 * a Failure naming the ones it lacks.
 */
#include "temp/school/loading.h"

namespace fichero {

void refuseMissingColumns(Database& school, const TableLayout& table) {
    QStringList present = school.columnNames(table.name);
    const qsizetype shortfall = static_cast<qsizetype>(table.columns.size()) - present.size();
    if (!table.byName && shortfall <= 0) return;

    // Both sides are compared in lower case, so a name that differs only in its capitals is not
    // missing.
    for (QString& name : present)
        name = name.toLower();
    // By position, with five columns to write and four present, the shortfall is 1: a single
    // unmatched name is reported as it is, but with three unmatched the fifth column is reported
    // instead.
    QStringList missing;
    for (const QString& name : table.columnNames())
        if (!present.contains(name.toLower())) missing << name;
    // Of a table written by position whose names are not ours, those beyond its last column.
    if (!table.byName && missing.size() != shortfall) missing = table.columnNames().mid(present.size());
    if (missing.isEmpty()) return;

    const QString lacks = missing.size() == 1 ? "le falta la columna " : "le faltan las columnas ";
    throw Failure(QString("No se cargó nada: a la tabla «%1» de «%2» %3%4.")
                      .arg(table.name, nameOf(school.db()), lacks, missing.join(", ")),
                  "La carga escribe en ella " + table.columnNames().join(", ") +
                      ". Agréguele lo que le falta y repita la carga.");
}

} // namespace fichero
