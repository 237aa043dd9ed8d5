// Carrying one of a student's tables over from last year to this one.
#pragma once

#include "core/years.h"
#include "temp/school/loading.h"
#include "temp/school/tables.h"

namespace fichero {

// What becomes of a student whom the archive copy already has in this year.
enum class ThisYearsRow { Overwrite, Keep };

// Each of this year's students gets the values of their first row of last year in `archive`. The archive
// decides between an update and an insert; the school's table is not asked. `rut` is its `rutColumn`.
template <class Row>
void rollOver(const BatchRun& run, const Table<Row>& table, const Table<Row>& archive,
              const QString& rutColumn, QString Row::*rut, ThisYearsRow existing) {
    Database& school = run.connect(Db::colegio);
    const auto lastYear = firstOfEachRut(localRows(run, archive, ofYear(years::rollOverFrom)), rut);
    const auto thisYear = firstOfEachRut(localRows(run, archive, ofYear(years::rollOverTo)), rut);

    std::vector<Row> updated;
    std::vector<Row> inserted;
    for (const Student& student : localRows(run, zmatalumno(), ofYear(years::rollOverTo))) {
        const Row* found = lastYear.find(student.rutalum);
        if (!found) continue;
        Row row = *found;
        row.unico = student.unico;
        row.ano = years::rollOverTo;
        if (!thisYear.contains(student.rutalum))
            inserted.push_back(std::move(row));
        else if (existing == ThisYearsRow::Overwrite)
            updated.push_back(std::move(row));
    }

    const Origins origins = originsIn(table, archive);
    const Table<Row> overwritten = table.without({"unico", "nulo"});
    updated = loadable(school, overwritten, std::move(updated), origins);
    inserted = loadable(school, table, std::move(inserted), origins);
    school.transaction([&] {
        school.updateAll(overwritten, updated, {"ano", rutColumn});
        school.insertAll(table, inserted);
    });
}

inline QString rollOverSummary(const TableLayout& table) {
    return insertsAgain(
        QString("Lleva a %1 las filas %2 de %3").arg(years::rollOverTo, years::rollOverFrom, table.name));
}

} // namespace fichero
