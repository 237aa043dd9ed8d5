// The year or cut-over date that each form and batch program is fixed to; years.cpp gives and explains them.
// Use them inside functions only: another file's constant may be initialised before they are.
#pragma once

#include <QDate>
#include <QString>

namespace fichero::years {

extern const QString wizard, office, beforeOffice, lastCourse, staff, staffCaption, staffCourse, rollOverFrom,
    rollOverTo, reload, confirmation, delinquency;
extern const int statisticsFrom, statisticsTo;
extern const QDate referralCutOver, earlierDatedExams, trialExams, earlierNumberedExams,
    earlierNumberedAppointments, referralsMadeFromExams, chestXRayFollowUp;

} // namespace fichero::years
