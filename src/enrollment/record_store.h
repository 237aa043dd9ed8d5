// The one load and the one save of a student's record.
#pragma once

#include "enrollment/tables.h"

namespace fichero {

// Wherever a student has rows of several years, these take the row of `year`, or else of the greatest year.

std::optional<Student> findStudent(Database& school, const QString& rut, const QString& year);

// The course that the student enters; empty when `cursoalumno` does not know the student.
QString nextCourseOf(Database& school, const QString& rut, const QString& year);

RecordExtras loadExtras(Database& school, const QString& rut, const QString& year);

// The family hangs on the student's enrollment id, the other tables on the RUT.
StudentRecord loadRecord(Database& school, const Student& student, const QString& year);

// Copies the student's id, year, marker, RUT and names, and the guardian's, into the rows that repeat them.
StudentRecord withSharedColumns(StudentRecord record);

// Writes the record under its student's RUT, year and marker, in one transaction. In each table it updates
// the row that loadRecord() reads, which becomes a row of that year, or else inserts one. A student who is
// already stored keeps the stored id, status and course. True if the student was not stored before.
bool saveRecord(Database& school, StudentRecord record);

} // namespace fichero
