// The health sheet that staff complete and print for one student.
#pragma once

#include "consultation/printouts.h"
#include "data/database.h"

namespace fichero {

// Blank when the student has no row.
HealthSheet loadHealthSheet(Database& school, const Enrollee& enrollee);

// Stores what `sheet` says in each of the student's rows, or in a new one; a blank answer is "NO". Answers
// with its two pages, "enfer11" and "enfer12".
std::vector<Report> saveHealthSheet(Database& school, const Enrollee& enrollee, HealthSheet sheet);

} // namespace fichero
