// The student and the guardian as the payment form shows them: to be read, not changed.
#pragma once

#include "enrollment/record.h"

#include <QGroupBox>

namespace fichero {

QGroupBox* studentSummary(const Student& student);
QGroupBox* guardianSummary(const FamilyMember& guardian);

} // namespace fichero
