// The window in which staff record and print a student's elective surveys, and print the certificate.
#pragma once

#include "consultation/forms/annex_form.h"
#include "consultation/surveys.h"

namespace fichero {

class IngEncuestas : public AnnexForm {
public:
    IngEncuestas(const Services& services, const Enrollee& enrollee, const Survey& stored, QWidget* parent);

private:
    QWidget* questionPanel(const SurveyQuestion& question);
    void saveAndPrint(const SurveyQuestion& question);
    void printCertificate();

    Survey answers_; // follows the boxes
};

} // namespace fichero
