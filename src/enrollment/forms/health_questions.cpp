/*
 * Builds two blocks of NO/SI pairs side by side and keeps them in one running list, whose order
 * links each pair to its place in the health sheet.
 */
#include "enrollment/forms/health_questions.h"

#include "ui/choices.h"
#include "ui/parts.h"

namespace fichero {

HealthQuestions::HealthQuestions() {
    addBlock("Enfermedades",
             {"ASMA", "DIABETES MELLITUS", "EPILEPSIA", "HIPERTENSION ARTERIAL", "ENFERMEDAD CARDIACA"});
    addBlock("Alergias", {"A MEDICAMENTOS", "AMBIENTALES", "ALIMENTOS", "OTROS"});
}

void HealthQuestions::addBlock(const QString& title, const QStringList& captions) {
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(3);
    grid->setColumnStretch(3, 1);
    grid->setAlignment(Qt::AlignTop);
    grid->addWidget(subheading(title), 0, 0);
    for (const QString& caption : captions) {
        // Counts across both blocks: the second starts with five questions in the list, so its
        // first pair is Check11 and Check12.
        const size_t first = 2 * questions_.size() + 1;
        const Question question{checkBox(QString("Check%1").arg(first), "NO"),
                                checkBox(QString("Check%1").arg(first + 1), "SI")};
        makeOneChoice({question.no, question.yes});
        addRow(grid, {label(caption), question.no, question.yes});
        questions_.push_back(question);
    }
    addLayout(grid, 1);
}

void HealthQuestions::exchange(const Exchange& tie, HealthSheet& sheet) {
    for (size_t i = 0; i < questions_.size(); ++i) {
        // The list runs on from doc into aler: with five entries in doc, i = 5 reaches aler[0].
        tie(questions_[i].yes, i < sheet.doc.size() ? sheet.doc[i] : sheet.aler[i - sheet.doc.size()], "SI");
        if (tie.toScreen()) questions_[i].no->setChecked(false);
    }
}

void HealthQuestions::tickNoWhereUnanswered() {
    // Has to follow the showing of a record, because exchange() clears the NO boxes.
    for (const Question& question : questions_)
        question.no->setChecked(!question.yes->isChecked());
}

} // namespace fichero
