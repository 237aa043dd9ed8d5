// The student and the guardian as the payment form shows them: to be read, not changed.
#pragma once

#include "enrollment/record.h"

#include <QTabWidget>

namespace fichero {

// The student, the guardian and the guardian's schooling, each on a page of its own, so that every box is as
// wide as its column holds.
QTabWidget* peopleSummary(const Student& student, const FamilyMember& guardian);

} // namespace fichero
