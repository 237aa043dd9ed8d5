// The window in which staff complete, save and print a student's health sheet.
#pragma once

#include "consultation/forms/annex_form.h"
#include "enrollment/forms/health_questions.h"
#include "ui/boxes.h"

namespace fichero {

class Enfer10 : public AnnexForm {
public:
    Enfer10(const Services& services, const Enrollee& enrollee, HealthSheet stored, QWidget* parent);

private:
    void saveAndPrint();

    TextBox* weight_ = new TextBox("peso", 15);
    TextBox* height_ = new TextBox("talla", 15);
    HealthQuestions* questions_ = new HealthQuestions;
    TextBox* allergicTo_ = new TextBox("obsalum1", 150);
    TextBox* moreInformation_ = new TextBox("obsalum2", 150);
};

} // namespace fichero
