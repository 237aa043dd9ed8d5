// The health sheet and the surveys of page 3.
#pragma once

#include "enrollment/forms/health_questions.h"
#include "enrollment/forms/record_panel.h"
#include "enrollment/wizard.h"
#include "ui/boxes.h"
#include "ui/choices.h"

namespace fichero {

class HealthPanel : public RecordPanel {
public:
    HealthPanel();

    void setMeasures(const Measures& measures);

    // Opens the surveys of one group of courses, or all of them. It decides in which row a stored answer is
    // ticked, so it comes before showRecord().
    void openSurveysOf(std::optional<CourseGroup> group);

private:
    using Choice = std::vector<QCheckBox*>;

    QLayout* surveyBlock();
    void exchange(const Exchange& tie, StudentRecord& record) override;
    void exchangeSurvey(const Exchange& tie, Survey& survey);

    TextBox* weight_ = new TextBox("Text9", 15);
    TextBox* height_ = new TextBox("Text10", 15);
    QComboBox* weights_ = dropDown("Combo1", {}, [this](const QString& entry) { weight_->setValue(entry); });
    QComboBox* heights_ = dropDown("Combo2", {}, [this](const QString& entry) { height_->setValue(entry); });
    HealthQuestions* questions_ = new HealthQuestions;
    TextBox* allergicTo_ = new TextBox("Text6", 150);
    TextBox* moreInformation_ = new TextBox("Text8", 150);

    Choice art_, basicReligion_, middleReligion_, thirdYearReligion_, lunch_;
    std::optional<CourseGroup> group_;
};

} // namespace fichero
