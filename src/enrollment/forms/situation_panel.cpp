#include "enrollment/forms/situation_panel.h"

#include "ui/choices.h"
#include "ui/parts.h"

namespace fichero {

SituationPanel::SituationPanel(const QString& courseYear, bool courseEditable, int firstCheck)
    : RecordPanel("Container8", {}) {
    course_->setLocked(!courseEditable);

    auto* grid = new QGridLayout;
    grid->setSpacing(12);
    grid->setColumnStretch(3, 1);
    const auto ask = [&](const QString& caption, int check, QString FamilySituation::*answer) {
        const Question question{checkBox(QString("Check%1").arg(check), "Si"),
                                checkBox(QString("Check%1").arg(check + 1), "No"), answer};
        makeOneChoice({question.yes, question.no});
        addRow(grid, {label(caption), question.yes, question.no});
        questions_.push_back(question);
    };
    ask("Padres Separados", firstCheck, &FamilySituation::separados);
    ask("Tuición Compartida", 4, &FamilySituation::tuicompartida);
    ask("Relación directa y regular determinada Juficialmente", 6, &FamilySituation::reladirecta);
    ask("Restricciones o Prohibición acercamiento de Padre o Madre que no ejerce Tuición", 8,
        &FamilySituation::restriccion);

    QVBoxLayout* layout = column({
        row({field("CURSO DEL ALUMNO ANO " + courseYear, course_), Stretch{}}),
        subheading("Antecedentes Familiares"),
        grid,
    });
    layout->setSpacing(14);
    layout->setAlignment(Qt::AlignTop);
    setLayout(layout);
}

void SituationPanel::exchange(const Exchange& tie, StudentRecord& record) {
    for (const Question& question : questions_) {
        QString& answer = record.family.*question.answer;
        if (tie.toScreen()) {
            tie(question.yes, answer, "SI");
            tie(question.no, answer, "NO");
        } else {
            answer = question.yes->isChecked()  ? "SI"
                     : question.no->isChecked() ? "NO"
                                                : FamilySituation::unanswered;
        }
    }
}

} // namespace fichero
