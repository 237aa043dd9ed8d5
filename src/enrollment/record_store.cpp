#include "enrollment/record_store.h"

namespace fichero {
namespace {

// What a student's rows in one table are found by.
struct Key {
    QString column;
    Value value;

    Sql where() const { return Sql("WHERE " + column + " = ?", value); }
};

template <class Row>
std::optional<Row> findRow(Database& school, const Table<Row>& table, const Key& key, const QString& year) {
    return rowOfYear(school.select(table, key.where()), year);
}

template <class Row>
void updateRow(Database& school, const Table<Row>& table, const Key& key, const Row& stored, const Row& row) {
    const Sql ofItsYear =
        stored.ano.isEmpty() ? Sql("AND (ano = '' OR ano IS NULL)") : Sql("AND ano = ?", stored.ano);
    school.update(table.without({"unico", key.column}), row, key.where() + ofItsYear);
}

template <class Row>
void saveRow(Database& school, const Table<Row>& table, const Key& key, const Row& row) {
    if (const auto stored = findRow(school, table, key, row.ano))
        updateRow(school, table, key, *stored, row);
    else
        school.insert(table, row);
}

// Calls `visit` with the table, the key and the row of each table but `matalumno`.
template <class Visit>
void forEachCompanion(StudentRecord& record, Visit visit) {
    const Key id{"unico", record.student.unico};
    const Key rut{"rutalum", record.student.rutalum};
    visit(matapoderado(), id, record.guardian);
    visit(matextras(), rut, record.extras);
    visit(matmadre(), id, record.mother);
    visit(matpadre(), id, record.father);
    visit(matotros(), rut, record.other);
    visit(masalum(), rut, record.health);
    visit(encuestas(), Key{"rut", rut.value}, record.survey);
    visit(familiares(), rut, record.family);
}

} // namespace

std::optional<Student> findStudent(Database& school, const QString& rut, const QString& year) {
    if (rut.isEmpty()) return std::nullopt;
    return findRow(school, matalumno(), {"rutalum", rut}, year);
}

QString nextCourseOf(Database& school, const QString& rut, const QString& year) {
    return findRow(school, cursoalumno(), {"rut", rut}, year).value_or(StudentCourse{}).cursonuevo.trimmed();
}

RecordExtras loadExtras(Database& school, const QString& rut, const QString& year) {
    return findRow(school, matextras(), {"rutalum", rut}, year).value_or(RecordExtras{});
}

StudentRecord loadRecord(Database& school, const Student& student, const QString& year) {
    StudentRecord record{student};
    forEachCompanion(record, [&](const auto& table, const Key& key, auto& row) {
        row = findRow(school, table, key, year).value_or(row);
    });
    return record;
}

StudentRecord withSharedColumns(StudentRecord record) {
    const Student& student = record.student;
    forEachCompanion(record, [&](const auto&, const Key&, auto& row) {
        row.unico = student.unico;
        row.ano = student.ano;
        if constexpr (requires { row.nulo; }) row.nulo = student.nulo;
        if constexpr (requires { row.rutalum; }) row.rutalum = student.rutalum;
        if constexpr (requires { row.patalum; }) {
            row.patalum = student.patalum;
            row.matalum = student.matalum;
            row.nomalum = student.nomalum;
        }
    });

    record.survey.rut = student.rutalum;
    record.survey.apepat = student.patalum;
    record.survey.apemat = student.matalum;
    record.survey.nombres = student.nomalum;

    record.other.rutapo = record.guardian.rut;
    record.other.patapo = record.guardian.paterno;
    record.other.matapo = record.guardian.materno;
    record.other.nomapo = record.guardian.nombres;
    return record;
}

bool saveRecord(Database& school, StudentRecord record) {
    return school.transaction([&] {
        // Of two stations sending one new student, the second must find the first one's rows.
        school.lock(matalumno());

        Student& student = record.student;
        const auto stored = findStudent(school, student.rutalum, student.ano);
        if (stored) {
            student.unico = stored->unico;
            updateRow(school, matalumno().upTo("nulo"), {"rutalum", student.rutalum}, *stored, student);
        } else {
            school.insert(matalumno(), student);
        }

        record = withSharedColumns(record);
        forEachCompanion(record, [&](const auto& table, const Key& key, const auto& row) {
            saveRow(school, table, key, row);
        });
        return !stored;
    });
}

} // namespace fichero
