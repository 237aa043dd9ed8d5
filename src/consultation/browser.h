// What the staff form lists, and what it reads of the student selected there. Nothing here writes.
#pragma once

#include "consultation/printouts.h"
#include "consultation/tables.h"
#include "enrollment/wizard.h"

namespace fichero {

std::vector<CourseSection> courseSections(Database& school);

// Both lists go by surnames and names. Their rows hold only the id, year, names, RUT, course and letter.
std::vector<Student> studentsWithoutSection(Database& school);
std::vector<Student> studentsOf(Database& school, const CourseSection& section);

// Given names first.
QString shownName(const Student& student);

// `selected` is a row of those lists, or an empty one while nobody is selected.

Enrollee enrolleeOf(Database& school, const Student& selected);

// These two answer with nothing when the student has no row of the year.
std::optional<Prefill> consultRecord(Database& school, const Student& selected);
std::optional<StudentRecord> recordToPrint(Database& school, const Student& selected);

} // namespace fichero
