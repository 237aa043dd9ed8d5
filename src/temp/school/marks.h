// The mark `va` in the local copies of the students.
#pragma once

#include "temp/batch.h"
#include "temp/school/tables.h"

namespace fichero {

// Sets it to "SI" in every row of these students, whatever its year.
void markStudents(const BatchRun& run, const Table<MarkedStudent>& copy, const QStringList& ruts);

} // namespace fichero
