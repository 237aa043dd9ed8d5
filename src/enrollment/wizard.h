// The rules of the family wizard: who gets in, what is pre-filled, what is checked and what is sent.
#pragma once

#include "core/courses.h"
#include "data/database.h"
#include "enrollment/record.h"

namespace fichero {

enum class WizardEdition { NewStudents, ReturningStudents };

inline const Setting schoolWebAddress{"liceo", "web", "el sitio web del establecimiento",
                                      "La dirección web con que termina la declaración del paso 1."};

// What the four pages open with.
struct Prefill {
    StudentRecord record;
    QString course;
    std::optional<CourseGroup> surveyGroup; // without one every survey is open
};

struct Access {
    QStringList refusals; // in the order they are shown
    bool endsProgram = false;
    std::optional<Prefill> prefill; // set when there is no refusal
};

// In the new-students edition every request uses up an enrollment id.
Access requestAccess(Database& school, WizardEdition edition, const QString& rut);

// What a new student's first page lacks, a message for each box.
QStringList checkFirstPage(const StudentRecord& record);

// A parent as a person who may collect the student.
PickUpPerson asPickUpPerson(const FamilyMember& parent, const QString& relationship);

// Saves the record, and closes the wizard to a student who was new, in one transaction.
void sendRecord(Database& school, WizardEdition edition, StudentRecord record);

// The choices of the health sheet's two lists.
struct Measures {
    QStringList weights, heights;
};

Measures loadMeasures(Database& school);

} // namespace fichero
