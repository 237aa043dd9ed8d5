/*
 * Copies the schooling of each father's row of last year onto his row of this year, both read from
 * the local zmatpadre, and updates matpadre in the school database by year and RUT.
 */
#include "core/years.h"
#include "temp/school/loading.h"
#include "temp/school/programs.h"
#include "temp/school/tables.h"

namespace fichero {
namespace {

void carryFathersSchooling(BatchRun& run) {
    Database& school = run.connect(Db::colegio);
    const auto lastYear =
        firstOfEachRut(localRows(run, zmatpadre(), ofYear(years::rollOverFrom)), &FamilyMember::rut);

    std::vector<FamilyMember> fathers;
    for (FamilyMember& father : localRows(run, zmatpadre(), ofYear(years::rollOverTo))) {
        const FamilyMember* found = lastYear.find(father.rut);
        // An empty RUT identifies no father, and one without a row last year has nothing to carry:
        // neither is updated.
        if (isEmptyRut(father.rut) || !found) continue;
        father.education = found->education;
        fathers.push_back(std::move(father));
    }

    const QStringList key{"ano", "rutpad"};
    // The run of neighbouring columns from `basicacon` to `tecobs`: upTo cuts what follows, mid
    // what precedes, so the order of matpadre's columns matters.
    const QStringList schooling =
        matpadre().upTo("tecobs").columnNames().mid(matpadre().position("basicacon"));
    const Table<FamilyMember> written = matpadre().only(key + schooling);
    school.updateAll(written,
                     loadable(school, written, std::move(fathers), originsIn(matpadre(), zmatpadre())), key);
}

} // namespace

BatchProgram carga_todos() {
    return {"carga_todos",
            QString("Pone en las filas %1 de matpadre los estudios que cada padre tenía en %2")
                .arg(years::rollOverTo, years::rollOverFrom),
            carryFathersSchooling};
}

} // namespace fichero
