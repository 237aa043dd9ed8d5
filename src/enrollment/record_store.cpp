#include "enrollment/record_store.h"

namespace fichero {
namespace {

// What a student's rows in one table are found by.
struct Key {
    QString column;
    Value value;

    // A RUT is found under either spelling, so that the save writes over the row that the pages showed.
    Sql where() const {
        if (const auto* rut = std::get_if<QString>(&value)) return Sql("WHERE") + rutIs(column, *rut);
        return Sql("WHERE") + idIs(std::get<qint64>(value));
    }
};

// Which of a student's rows in one table belong to the record of a year.
enum class Reach {
    Year,         // the row of the year alone
    YearOrLatest, // or else that of the greatest year
};

// The load and the save ask this alike, so that a save writes over the very row that the pages showed and
// no other: a row of another year that they did not show is left to its own record.
struct Reaches {
    Reach rows;   // of every table but the two below
    Reach extras; // `matextras`
    Reach family; // `familiares`

    Reaches(bool stored, EarlierFamily earlierFamily)
        : rows(stored ? Reach::YearOrLatest : Reach::Year), extras(Reach::YearOrLatest),
          family(earlierFamily == EarlierFamily::Shown ? rows : Reach::Year) {}
};

// The row that rowOfYear() gives, so that the save writes over the one that the pages showed.
template <class Row>
std::optional<Row> findRow(Database& school, const Table<Row>& table, const Key& key, const QString& year,
                           Reach reach = Reach::YearOrLatest, qint64 id = 0) {
    const Sql ofYear = reach == Reach::Year ? Sql("AND ano = ?", year) : Sql();
    return rowOfRecord(school, table, key.where() + ofYear, year, id);
}

// A row taken from an earlier record joins this one, enrollment id and all. It is the row that the pages
// showed, so that it no longer being there is a failure.
template <class Row>
void updateRow(Database& school, const Table<Row>& table, const Key& key, const Row& stored, const Row& row) {
    Sql ofItsRecord =
        stored.ano.isEmpty() ? Sql("AND (ano = '' OR ano IS NULL)") : Sql("AND ano = ?", stored.ano);
    if (key.column != "unico") ofItsRecord += idReadAs(stored.unico);
    school.rewrite(
        table.without({key.column}), row, key.where() + ofItsRecord,
        {"La ficha del alumno cambió en otra estación mientras se llenaba.",
         "Lo escrito sigue en pantalla: al enviar otra vez, se graba sobre la ficha como está ahora."});
}

template <class Row>
void saveRow(Database& school, const Table<Row>& table, const Key& key, const Row& row, Reach reach) {
    if (const auto stored = findRow(school, table, key, row.ano, reach, row.unico))
        updateRow(school, table, key, *stored, row);
    else
        school.insert(table, row);
}

// Calls `visit` with the table, the key, the row and the reach of each table but `matalumno`.
template <class Visit>
void forEachCompanion(StudentRecord& record, const Reaches& reaches, Visit visit) {
    const Key id{"unico", record.student.unico};
    const Key rut{"rutalum", record.student.rutalum};
    visit(matapoderado(), id, record.guardian, reaches.rows);
    visit(matextras(), rut, record.extras, reaches.extras);
    visit(matmadre(), id, record.mother, reaches.rows);
    visit(matpadre(), id, record.father, reaches.rows);
    visit(matotros(), rut, record.other, reaches.rows);
    visit(masalum(), rut, record.health, reaches.rows);
    visit(encuestas(), Key{"rut", rut.value}, record.survey, reaches.rows);
    visit(familiares(), rut, record.family, reaches.family);
}

StudentRecord loadRows(Database& school, const Student& student, const QString& year,
                       const Reaches& reaches) {
    StudentRecord record{student};
    // The id that the save gives a record without one, so that the pages show what the save writes over.
    record.student.unico = idOfRecord(school, student);
    forEachCompanion(record, reaches, [&](const auto& table, const Key& key, auto& row, Reach reach) {
        row = findRow(school, table, key, year, reach, record.student.unico).value_or(row);
    });
    return record;
}

} // namespace

std::optional<Student> findStudent(Database& school, const QString& rut, const QString& year) {
    if (rut.isEmpty()) return std::nullopt;
    return findRow(school, matalumno(), {"rutalum", rut}, year);
}

qint64 idOfRecord(Database& school, const Student& student) {
    if (student.unico != 0 || student.rutalum.isEmpty()) return student.unico;
    const auto rows =
        school.select(matalumno().only({"unico", "ano"}), Sql("WHERE") + rutIs("rutalum", student.rutalum));
    const auto latest = std::ranges::max_element(
        rows, {}, [](const Student& row) { return std::tuple(row.unico != 0, row.ano, row.unico); });
    return latest == rows.end() ? 0 : latest->unico;
}

qint64 giveId(Database& school, const QString& rut, const QString& year, const TableLayout& counter) {
    const qint64 held = idOfRecord(school, {.rutalum = rut});
    const qint64 id = held != 0 ? held : school.draw(counter);
    giveOwnRowsId(school, {id, rut, year});
    return id;
}

void giveOwnRowsId(Database& school, const RecordKey& record) {
    const auto give = [&]<class Row>(const Table<Row>& table) {
        Row row{};
        row.unico = record.id;
        school.update(table.only({"unico"}), row, Sql("WHERE") + ownRowsWithoutId(table, record));
    };
    give(matalumno());
    give(matotros());
    give(matextras());
    give(masalum());
    give(encuestas());
    give(familiares());
}

QString nextCourseOf(Database& school, const QString& rut, const QString& year) {
    return findRow(school, cursoalumno(), {"rut", rut}, year).value_or(StudentCourse{}).cursonuevo.trimmed();
}

StudentRecord loadRecord(Database& school, const Student& student, const QString& year,
                         EarlierFamily family) {
    return loadRows(school, student, year, {true, family});
}

StudentRecord loadNewRecord(Database& school, const Student& student, const QString& year) {
    return loadRows(school, student, year, {false, EarlierFamily::AskedAnew});
}

StudentRecord withSharedColumns(StudentRecord record) {
    const Student& student = record.student;
    forEachCompanion(record, {true, EarlierFamily::Shown}, [&](const auto&, const Key&, auto& row, Reach) {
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

bool saveRecord(Database& school, StudentRecord record, EarlierFamily family) {
    return school.transaction([&] {
        // Of two stations sending one new student, the second must find the first one's rows.
        school.lock(matalumno());

        Student& student = record.student;
        auto stored = findStudent(school, student.rutalum, student.ano);
        if (stored) {
            // One that older writers left without an id gets one, and with it the rows that are its own.
            if (stored->unico == 0) stored->unico = giveId(school, student.rutalum, student.ano, correl());
            student.unico = stored->unico;
            updateRow(school, matalumno().upTo("nulo").without({"unico"}), {"rutalum", student.rutalum},
                      *stored, student);
        } else {
            school.insert(matalumno(), student);
        }

        record = withSharedColumns(record);
        forEachCompanion(record, {stored.has_value(), family},
                         [&](const auto& table, const Key& key, const auto& row, Reach reach) {
                             saveRow(school, table, key, row, reach);
                         });
        return !stored;
    });
}

} // namespace fichero
