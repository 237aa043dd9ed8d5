// The states of the centre's copy of the referrals, `controlcorpo`.
#pragma once

#include "temp/referrals/exams.h"

namespace fichero {

enum class AppointmentsFrom { DayOfReferral, DayAfterReferral };

// Each row entered from `since` on follows its latest appointment in the last agenda that has one.
void followAgendas(Database& centre, QDate since, AppointmentsFrom from);

// The rows follow the exams of `where`, each on its own date; an exam that matches none makes one. `trace`
// is told the name of each branch taken.
void followExams(
    Database& centre, const Sql& where,
    const std::function<void(const QString&)>& trace = [](const QString&) {});

} // namespace fichero
