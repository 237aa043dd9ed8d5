// The five illnesses and four kinds of allergy of the health sheet, each a pair of "NO" and "SI".
#pragma once

#include "enrollment/record.h"
#include "ui/exchange.h"

#include <QBoxLayout>

namespace fichero {

class HealthQuestions : public QHBoxLayout {
public:
    HealthQuestions();

    // Only "SI" is exchanged: any other answer shows neither box ticked, and is read back as blank.
    void exchange(const Exchange& tie, HealthSheet& sheet);

    void tickNoWhereUnanswered();

private:
    struct Question {
        QCheckBox* no;
        QCheckBox* yes;
    };

    void addBlock(const QString& title, const QStringList& captions);

    std::vector<Question> questions_; // the illnesses, then the allergies
};

} // namespace fichero
