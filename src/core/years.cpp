// Captions, messages and statements are built from these, so next year's edition is a change to this file
// alone.
#include "core/years.h"

namespace fichero::years {

// The family wizard, in both editions.
const QString wizard = "2024";

// The office's record form `detalle2022`, and the year that it carries a returning student over from.
const QString office = "2022";
const QString beforeOffice = "2021";

// The payment form `ficha2017` takes a student's course from the fee plan of this year.
const QString lastCourse = "2023";

// The staff form `menuvalido`, and the rows that its annexes make.
const QString staff = "2026";
// The years that it shows in its title bar, and over the course on page 4.
const QString staffCaption = "2024";
const QString staffCourse = "2025";

// The school's roll-over carries the first of these years into the second.
const QString rollOverFrom = "2021";
const QString rollOverTo = "2022";

// The reload of the school's tables from the working copies.
const QString reload = "2026";

// The first and the last year of the statistics by insurer.
const int statisticsFrom = 2019;
const int statisticsTo = 2021;

// The confirmation form `menuconfirma`.
const QString confirmation = "2024";

// Referrals and exams count from this day on, for the intake's repeat test and for the referral job.
const QDate referralCutOver(2022, 1, 1);

// What the delinquency summary `morosidad` opens with.
const QString delinquency = "2023";

// The referral programs from before the cut-over: the first exam of `carga_polis_2` and `carga_polis_web`,
// and of `prueba1`; the first exam and appointment of `nuevo_citados_2`; the date of the referrals they make.
const QDate earlierDatedExams(2020, 11, 1);
const QDate trialExams(2020, 10, 1);
const QDate earlierNumberedExams(2021, 4, 1);
const QDate earlierNumberedAppointments(2021, 1, 1);
const QDate referralsMadeFromExams(2020, 12, 31);

// The first exam that `acadoctora2` looks at.
const QDate chestXRayFollowUp(2021, 1, 12);

} // namespace fichero::years
