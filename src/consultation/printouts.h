// The printouts of a student's record and the two authorisations, for the staff form and the office alike.
#pragma once

#include "enrollment/record.h"
#include "platform/report.h"

namespace fichero {

inline const QString courseMissingMessage = "Debe seleccionar curso del alumno...";

// Whom an authorisation or an annex is for.
struct Enrollee {
    Student student; // its id, year, RUT and three names count
    FamilyMember guardian;
    QString name; // the student's full name, in the order in which the caller shows it
    QString course;

    QString guardianName() const;  // surnames first
    QString guardianPhone() const; // blank without a guardian
};

// "fichaalum" and "fichaalum2". `standing` is "Alumno Nuevo", "Alumno Antiguo" or blank.
std::vector<Report> recordReports(const StudentRecord& record, const QString& course,
                                  const QString& standing);

// "kinder1"
Report exitAuthorisation(const Enrollee& enrollee, const QString& guardianPhones, QDate today);

// "kinder2"
Report clothesAuthorisation(const Enrollee& enrollee);

// The variables that say, on every annex, whom it is for.
Variables annexVariables(const Enrollee& enrollee, const QString& year);

// The blood group and the two emergency contacts, each name beginning with `prefix`.
Variables emergencyVariables(const OtherData& other, const QString& prefix);

// "constancia"
Report certificate(const Enrollee& enrollee);

// A ticked box as the layouts get it.
inline QString tick(bool on) {
    return on ? "X" : " ";
}

} // namespace fichero
