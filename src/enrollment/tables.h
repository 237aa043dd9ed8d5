// The school database's tables of the student record, and their companions.
#pragma once

#include "data/database.h"
#include "enrollment/record.h"

namespace fichero {

const Table<Student>& matalumno();
const Table<FamilyMember>& matapoderado();
const Table<FamilyMember>& matmadre();
const Table<FamilyMember>& matpadre();
const Table<RecordExtras>& matextras();
const Table<OtherData>& matotros();
const Table<HealthSheet>& masalum();
const Table<Survey>& encuestas();
const Table<FamilySituation>& familiares();

struct StudentCourse {
    QString rut;
    QString ano;
    QString cursoactual, cursonuevo;
    QString nuevo; // "SI" for a new student
    QString letra;
};
const Table<StudentCourse>& cursoalumno();

struct AdmittedStudent {
    QString rutvale;
    QString patalum, matalum, nomalum;
    QString lohizo; // "SI" once the family has sent the wizard
    QString cursos;
    QString nombre, escala, correos; // from the list that has the full name in one piece
};
const Table<AdmittedStudent>& listanuevos();

struct Process {
    QString cerrado; // "SI" closes the wizard
};
const Table<Process>& proceso();

// The last enrollment id that the wizard gave.
const Table<Counter>& correl();

struct ListEntry {
    QString text;
    qint64 correl = 0; // display order
};
const Table<ListEntry>& tablapeso();
const Table<ListEntry>& tablatalla();

// Of a student's rows in one table, the one that belongs to the record of `year` and enrollment id `id`: the
// row of the year, or else of the greatest year; of several, the one under the record's own id, or else the
// greatest id, so that a row with an id comes before one without. Rows that tie even then are told apart by
// what they hold, since the engines give them in no order. The wizard's save writes over this row, so every
// reader takes this one too, on every engine.
template <class Row>
std::optional<Row> rowOfYear(const Table<Row>& table, const std::vector<Row>& rows, const QString& year,
                             qint64 id) {
    const auto rank = [&](const Row& row) {
        if constexpr (requires { row.unico; })
            return std::tuple(row.ano == year, row.ano, id != 0 && row.unico == id, row.unico);
        else
            return std::pair(row.ano == year, row.ano);
    };
    const auto best = std::ranges::max_element(rows, [&](const Row& a, const Row& b) {
        const auto first = rank(a);
        const auto second = rank(b);
        return first != second ? first < second : table.values(&a) < table.values(&b);
    });
    return best == rows.end() ? std::nullopt : std::optional(*best);
}

// The rows of the record whose enrollment id is `id`: "unico = ?". An id that is NULL, 0 or empty names no
// record and finds no row, so that a record without one never reaches the rows of others without one.
Sql idIs(qint64 id);

// The rows that hold an enrollment id.
Sql hasId();

// "AND" the rows whose enrollment id reads as `id`: those under it, or for 0 those that hold none. A row that
// older writers left without one holds NULL, or on the embedded engine empty text, and reads as 0 like them:
// with this a save finds again the very row that it read, id or none. Not a way to find a record's rows.
Sql idReadAs(qint64 id);

// Who a record is, to find its rows: its student's enrollment id and RUT, and the record's year.
struct RecordKey {
    qint64 id = 0;
    QString rut;
    QString year;
};

// The student's own rows of `table` that hold no enrollment id, found by the RUT: those that a save of the
// record gives its id (giveId()), which are every year's of `matalumno` and the record's year's of the other
// tables that hold the student's RUT. A row of another year without an id is another record's. Nothing in a
// table that does not hold the RUT, and nothing for an empty RUT.
Sql ownRowsWithoutId(const TableLayout& table, const RecordKey& record);

// The rows of `table` that belong to `record`: those under its id, and ownRowsWithoutId(). A record without
// an id finds those alone, one without a RUT those under its id alone.
Sql ofRecord(const TableLayout& table, const RecordKey& record);

// The one that rowOfYear() takes of the rows that `where` finds.
template <class Row>
std::optional<Row> rowOfRecord(Database& school, const Table<Row>& table, const Sql& where,
                               const QString& year, qint64 id) {
    return rowOfYear(table, school.select(table, where), year, id);
}

// The same of the rows of the record of `year` of `student`, by ofRecord(). An empty row where there is none.
template <class Row>
Row companionOf(Database& school, const Table<Row>& table, const Student& student, const QString& year) {
    return rowOfRecord(school, table, Sql("WHERE") + ofRecord(table, {student.unico, student.rutalum, year}),
                       year, student.unico)
        .value_or(Row{});
}

} // namespace fichero
