// Page 4: the student's course, and the four questions on the family's situation.
#pragma once

#include "enrollment/forms/record_panel.h"
#include "ui/boxes.h"

namespace fichero {

class SituationPanel : public RecordPanel {
public:
    // `firstCheck` is the number in the established name of the first check box.
    SituationPanel(const QString& courseYear, bool courseEditable, int firstCheck);

    // The course is only shown: it is no part of the record.
    void setCourse(const QString& course) { course_->setValue(course); }

private:
    struct Question {
        QCheckBox* yes;
        QCheckBox* no;
        QString FamilySituation::*answer;
    };

    void exchange(const Exchange& tie, StudentRecord& record) override;

    TextBox* course_ = new TextBox("Text1", 20);
    std::vector<Question> questions_;
};

} // namespace fichero
