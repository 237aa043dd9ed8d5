// The one load and the one save of a student's record.
#pragma once

#include "enrollment/tables.h"

namespace fichero {

// Wherever a student has rows of several years, these take the row of `year`, or else of the greatest year.

std::optional<Student> findStudent(Database& school, const QString& rut, const QString& year);

// The enrollment id of the student's record: its own, or for a record without one the id that the student
// holds in another row of `matalumno`, the latest year's, since the other forms find the student by it. 0
// where the student holds none.
qint64 idOfRecord(Database& school, const Student& student);

// Gives the student of `rut`, whose record of `year` has no enrollment id, the id of idOfRecord(), or else
// a new one drawn from `counter`, and with it the rows of giveOwnRowsId(). Inside the caller's transaction.
qint64 giveId(Database& school, const QString& rut, const QString& year, const TableLayout& counter);

// Gives the record's id to the student's own rows that have none, ownRowsWithoutId(): those of `matalumno`
// of every year, and the record's year's of the tables that hold the student's RUT. Nothing for an empty RUT.
void giveOwnRowsId(Database& school, const RecordKey& record);

// The course that the student enters; empty when `cursoalumno` does not know the student.
QString nextCourseOf(Database& school, const QString& rut, const QString& year);

// Whether the family's situation of an earlier year belongs to the record of a later one. Staff see the
// latest; the wizard asks it anew each year.
enum class EarlierFamily { Shown, AskedAnew };

// The record of a year of a stored student, one row of each table: the family hangs on the student's
// enrollment id, the other tables on the RUT. Where the student has no row of the year, it takes the row of
// the greatest year instead.
StudentRecord loadRecord(Database& school, const Student& student, const QString& year,
                         EarlierFamily family = EarlierFamily::Shown);

// The same of a student who is not stored yet, under the new id: rows of the year, and of earlier years
// only the nationalities and the pick-up persons. Other rows of earlier years stay with their own records.
StudentRecord loadNewRecord(Database& school, const Student& student, const QString& year);

// Copies the student's id, year, marker, RUT and names, and the guardian's, into the rows that repeat them.
StudentRecord withSharedColumns(StudentRecord record);

// Writes the record under its student's RUT, year and marker, in one transaction. In each table it updates
// the row that loadRecord() reads, which becomes a row of that year and of the student's enrollment id, or
// else inserts one. A student who is already stored keeps the stored id, status and course. True if the
// student was not stored before.
bool saveRecord(Database& school, StudentRecord record, EarlierFamily family = EarlierFamily::Shown);

} // namespace fichero
