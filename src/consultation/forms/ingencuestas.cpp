/*
 * Builds one panel for each survey question of the student's course, with its answer boxes and its
 * own print button. The boxes write each change into answers_, which is what gets checked, saved
 * and printed. The certificate needs no answers and saves nothing.
 */
#include "consultation/forms/ingencuestas.h"

#include "enrollment/school.h"
#include "ui/choices.h"

namespace fichero {

IngEncuestas::IngEncuestas(const Services& services, const Enrollee& enrollee, const Survey& stored,
                           QWidget* parent)
    : AnnexForm(services, hasThirdYearSurveys(enrollee.course) ? "ingencuestercero" : "ingencuestas",
                enrollee, parent),
      answers_(stored) {
    QVBoxLayout* questions = column({});
    for (const SurveyQuestion& question : surveyQuestions(enrollee.course))
        questions->addWidget(questionPanel(question));
    arrange("IMPRESION DE ENCUESTAS", questions,
            button({}, "IMPRIME CONSTANCIA", [this] { printCertificate(); }));
}

QWidget* IngEncuestas::questionPanel(const SurveyQuestion& question) {
    QHBoxLayout* line = row({});
    std::vector<QCheckBox*> boxes;
    for (const SurveyQuestion::Answer& answer : question.answers) {
        QCheckBox* box = checkBox(answer.column, answer.caption);
        box->setMinimumWidth(100);
        // Ticked before the signal is connected, so showing the stored answers doesn't write back
        // into answers_.
        box->setChecked(isTicked(answers_, answer));
        // The member pointer is copied into the lambda, because `answer` refers to a loop variable
        // that is gone when the box is toggled.
        connect(box, &QCheckBox::toggled, this,
                [this, member = answer.member](bool on) { answers_.*member = tick(on); });
        line->addWidget(boxes.emplace_back(box));
    }
    if (boxes.size() > 1) makeOneChoice(boxes);

    // The question is captured by value, since the button outlives the reference passed in.
    QPushButton* print = button({}, question.button, [this, question] { saveAndPrint(question); });
    print->setMinimumWidth(450);
    line->addStretch();
    line->addWidget(print);

    QWidget* frame = panel({}, question.title, line);
    // Disabling the frame disables everything in it, so a question that isn't asked can't be
    // printed or saved either.
    frame->setEnabled(question.asked);
    return frame;
}

void IngEncuestas::saveAndPrint(const SurveyQuestion& question) {
    // Refused before anything is written, so an unanswered question leaves the stored survey as it
    // was.
    if (!isAnswered(answers_, question)) return messages().inform("Aviso", question.refusal);
    attempt([&] {
        // Saving comes first: if it throws, nothing is printed.
        saveSurvey(ConectaColegio(services()), enrollee(), question, answers_);
        services().printer.printAfterDialog({surveyReport(enrollee(), question, answers_)});
    });
}

void IngEncuestas::printCertificate() {
    attempt([&] { services().printer.printAfterDialog({certificate(enrollee())}); });
}

} // namespace fichero
