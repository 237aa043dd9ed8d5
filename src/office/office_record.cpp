#include "office/office_record.h"

#include "core/rut.h"
#include "core/years.h"
#include "enrollment/record_store.h"
#include "office/tables.h"

namespace fichero {
namespace {

Sql ofStudent(const QString& rut, const QString& year) {
    return Sql("WHERE") + rutIs("rutalum", rut) + Sql("AND ano = ?", year);
}

std::optional<Student> studentOfYear(Database& school, const QString& rut, const QString& year) {
    return rowOfRecord(school, matalumno(), ofStudent(rut, year), year, 0);
}

// A row left under another id must not hide the record's own, which is the one that the save writes.
std::optional<RecordExtras> extrasOf(Database& school, const Student& student) {
    return rowOfRecord(school, matextras(), ofStudent(student.rutalum, years::office), years::office,
                       student.unico);
}

// The row of `table` that the office's record of `student` shows, and that its save writes into the office's
// year: the record's own of that year, or else the latest of the record of the year that the student comes
// from. Of either record, the rows without an id are the student's own by the RUT (ownRowsWithoutId()), so
// that a student whom older writers left without an id brings them as one under an id does.
template <class Row>
Row rowShown(Database& school, const Table<Row>& table, const Student& student) {
    const auto ofYear = [&](const QString& year) {
        return ofRecord(table, {student.unico, student.rutalum, year});
    };
    return rowOfRecord(school, table, Sql("WHERE") + ofYear(years::office) + "OR" + ofYear(student.ano),
                       years::office, student.unico)
        .value_or(Row{});
}

// Flags that exclude one another say nothing when several are set: each is then a blank.
void clearIfContradictory(std::initializer_list<QString*> flags) {
    if (std::ranges::count_if(flags, [](const QString* flag) { return !flag->trimmed().isEmpty(); }) < 2)
        return;
    for (QString* flag : flags)
        *flag = " ";
}

void clearContradictions(StudentRecord& record) {
    for (FamilyMember* member : {&record.guardian, &record.mother, &record.father})
        for (EducationLevel& level : member->education)
            clearIfContradictory({&level.complete, &level.incomplete});
    for (Insurance* insurance : {&record.other.studentInsurance, &record.other.guardianInsurance})
        clearIfContradictory({&insurance->fonasa, &insurance->isapre, &insurance->other});
}

// Updates the `edited` columns of the record's row, whose marker stays, or inserts the row if it is missing.
template <class Row>
void saveRow(Database& school, const Table<Row>& table, const Table<Row>& edited, const Row& row) {
    const Sql ofRecord = Sql("WHERE") + idIs(row.unico) + Sql("AND ano = ?", row.ano);
    if (school.count(table, ofRecord) == 0)
        school.insert(table, row);
    else
        school.rewrite(edited.without({"unico", "ano", "nulo"}), row, ofRecord,
                       {"La ficha del alumno cambió en otra estación mientras se editaba aquí.",
                        "Lo escrito sigue en pantalla: al grabar otra vez, se graba sobre la ficha como está "
                        "ahora."});
}

template <class Row>
void saveRow(Database& school, const Table<Row>& table, const Row& row) {
    saveRow(school, table, table, row);
}

} // namespace

bool hasBouncedCheques(Database& school, const QString& rut) {
    return school.count(protestos(), Sql("WHERE") + rutIs("rut", rut)) > 0;
}

std::optional<StudentRecord> loadOfficeRecord(Database& school, const Student& known) {
    auto student = studentOfYear(school, known.rutalum, years::office);
    if (!student) student = studentOfYear(school, known.rutalum, years::beforeOffice);

    StudentRecord record{student.value_or(known)};
    const auto extras = extrasOf(school, record.student);
    if (!student && !extras) return std::nullopt;

    record.extras = extras.value_or(RecordExtras{});
    if (student) {
        // Under the id that the save gives a record without one; one who holds none has no family yet.
        student->unico = idOfRecord(school, *student);
        record.guardian = rowShown(school, matapoderado(), *student);
        record.mother = rowShown(school, matmadre(), *student);
        record.father = rowShown(school, matpadre(), *student);
        record.other = rowShown(school, matotros(), *student);
    }
    return record;
}

bool hasOtherData(Database& school, const QString& rut) {
    const auto student = studentOfYear(school, rut, years::office);
    if (!student) return false;
    const RecordKey record{idOfRecord(school, *student), rut, years::office};
    return school.count(matotros(), ofStudent(rut, years::office) + "AND" + ofRecord(matotros(), record)) > 0;
}

QStringList checkOfficeRecord(const StudentRecord& record, bool otherDataReviewed) {
    const auto lacks = [](const FamilyMember& member, const QString& answer) {
        return !member.nombres.isEmpty() && answer.isEmpty();
    };
    const RecordExtras& extras = record.extras;
    const std::pair<bool, const char*> checks[]{
        {record.student.rutalum.size() < rutLength, "Debe ingresar los datos del Alumno...."},
        {record.student.nomalum.isEmpty(), "Debe ingresar el nombre del alumno..."},
        {!otherDataReviewed,
         "Debe ingresar a los otros antecedentes de alumno y revisar los datos si estan correctos..."},
        {extras.alumnacio.isEmpty(), "Debe ingresar obligatoriamente la Nacionalidad del Alumno..."},
        {lacks(record.guardian, extras.aponacio),
         "Debe ingresar obligatoriamente la Nacionalidad del Apoderado..."},
        {lacks(record.mother, extras.mamanacio),
         "Debe ingresar obligatoriamente la Nacionalidad de la Mama..."},
        {lacks(record.father, extras.papanacio),
         "Debe ingresar obligatoriamente la Nacionalidad del Papa..."},
        {lacks(record.guardian, extras.apocivil),
         "Debe ingresar obligatoriamente Estado Civil del Apoderado..."},
        {lacks(record.mother, extras.mamacivil), "Debe ingresar obligatoriamente Estado Civil de la Mama..."},
        {lacks(record.father, extras.papacivil), "Debe ingresar obligatoriamente Estado Cvil del Papa..."},
    };
    QStringList refusals;
    for (const auto& [fails, message] : checks)
        if (fails) refusals << message;
    return refusals;
}

qint64 saveOfficeRecord(Database& school, StudentRecord record) {
    clearContradictions(record);
    record.student.ano = years::office;
    record.student.nulo = marker::live;

    return school.transaction([&] {
        // Of two stations saving one new student, the second must find the first one's record.
        school.lock(matalumno());
        const QString& rut = record.student.rutalum;
        const auto stored = studentOfYear(school, rut, years::office);
        // A new record, and one that older writers left without an id, take an id, and with it the student's
        // own rows that have none, which the save below writes over, so that the student does not stand twice
        // in the year.
        if (!stored) {
            record.student.unico = school.draw(correlavanza());
            giveOwnRowsId(school, {record.student.unico, rut, years::office});
        } else {
            record.student.unico =
                stored->unico != 0 ? stored->unico : giveId(school, rut, years::office, correlavanza());
        }
        record = withSharedColumns(record);

        saveRow(school, matalumno(), matalumno().upTo("nulo"), record.student);
        saveRow(school, matapoderado(), record.guardian);
        saveRow(school, matmadre(), record.mother);
        saveRow(school, matpadre(), record.father);
        saveRow(school, matotros(), record.other);
        saveRow(school, matextras(), matextras().without({"patalum", "matalum", "nomalum", "rutalum"}),
                record.extras);
        return record.student.unico;
    });
}

} // namespace fichero
