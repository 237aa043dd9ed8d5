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

// The rows of the record in a table that holds the student's RUT in `rutColumn`: those under its id, and the
// student's own that have none, which the record takes when a form saves it. For a record without an id,
// those alone.
Sql ofRecord(qint64 id, const QString& rutColumn, const QString& rut);

// "AND" the rows that hold the enrollment id `id`. A row that older writers left without one holds NULL, or
// on the embedded engine empty text, and reads as 0 like them: a save must find it again as it was read.
Sql withId(qint64 id);

// The rows that hold an enrollment id.
Sql hasId();

// The one that rowOfYear() takes of the rows that `where` finds.
template <class Row>
std::optional<Row> rowOfRecord(Database& school, const Table<Row>& table, const Sql& where,
                               const QString& year, qint64 id) {
    return rowOfYear(table, school.select(table, where), year, id);
}

// The same of the rows of the record of `student`: by its id, or in a table that holds the student's RUT in
// `rutColumn`, by ofRecord(). An empty row where there is none.
template <class Row>
Row companionOf(Database& school, const Table<Row>& table, const Student& student, const QString& year,
                const QString& rutColumn = {}) {
    const Sql rows =
        rutColumn.isEmpty() ? idIs(student.unico) : ofRecord(student.unico, rutColumn, student.rutalum);
    return rowOfRecord(school, table, Sql("WHERE") + rows, year, student.unico).value_or(Row{});
}

} // namespace fichero
