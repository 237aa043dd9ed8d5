// A later edition. The linker takes these in place of the library's, so the tests beside this file show that
// changing core/years.cpp is enough.
#include "core/years.h"

namespace fichero::years {

const QString wizard = "2031", office = "2031", staff = "2031", staffCaption = "2031", staffCourse = "2031",
              rollOverTo = "2031", reload = "2031", confirmation = "2031", delinquency = "2031";
const QString beforeOffice = "2030", lastCourse = "2030", rollOverFrom = "2030";
const int statisticsFrom = 2030, statisticsTo = 2031;

const QDate referralCutOver(2031, 1, 1);
const QDate earlierDatedExams(2030, 1, 1), trialExams(2030, 1, 1), earlierNumberedExams(2030, 1, 1),
    earlierNumberedAppointments(2030, 1, 1), referralsMadeFromExams(2030, 1, 1),
    chestXRayFollowUp(2030, 1, 1);

} // namespace fichero::years
