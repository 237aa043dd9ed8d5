// The office's load, checks and save of a student's record. Unlike the wizard, which moves a student's rows
// into its year, the office leaves earlier years as they are and gives its own year a new record.
#pragma once

#include "data/database.h"
#include "enrollment/record.h"

namespace fichero {

bool hasBouncedCheques(Database& school, const QString& rut);

// The record of the office's year, or else that of the year before; nationalities, civil states and pick-up
// persons are never taken from the year before. Nothing when neither year knows the RUT. Where only
// `matextras` does, the record's student is `known`.
std::optional<StudentRecord> loadOfficeRecord(Database& school, const Student& known);

// Whether the student's record of the office's year already has its `matotros` row.
bool hasOtherData(Database& school, const QString& rut);

// Why the record may not be saved, in the order shown.
QStringList checkOfficeRecord(const StudentRecord& record, bool otherDataReviewed);

// Writes the six tables that the office edits, in one transaction, and answers with the enrollment id.
qint64 saveOfficeRecord(Database& school, StudentRecord record);

} // namespace fichero
