// The elective surveys that staff record and print for one student.
#pragma once

#include "consultation/printouts.h"
#include "data/database.h"

namespace fichero {

struct SurveyQuestion {
    struct Answer {
        QString caption;
        QString column;
        QString Survey::*member;
    };

    QString title;
    QString button;
    QString layout;
    QString refusal; // when no answer is ticked
    std::vector<Answer> answers;
    bool asked; // of this course
};

// "TERCERO MEDIO" has an edition of its own, which keeps the surveys of each year apart.
bool hasThirdYearSurveys(const QString& course);

// The art area, religion in basic school, the lunch benefit and religion in middle school.
std::vector<SurveyQuestion> surveyQuestions(const QString& course);

// Without answers when the student has no row.
Survey loadSurvey(Database& school, const Enrollee& enrollee);

bool isTicked(const Survey& survey, const SurveyQuestion::Answer& answer);
bool isAnswered(const Survey& survey, const SurveyQuestion& question);

// Stores the answers to `question`, and no others, in each of the student's rows, or in a new one.
void saveSurvey(Database& school, const Enrollee& enrollee, const SurveyQuestion& question,
                const Survey& answers);

Report surveyReport(const Enrollee& enrollee, const SurveyQuestion& question, const Survey& answers);

} // namespace fichero
