/*
 * Shows and collects a student's health sheet and survey answers. The constructor creates the tick
 * boxes by number and stacks measures, questions and surveys; openSurveysOf() enables rows by
 * course group and remembers the group. exchange() passes the sheet through the tie and leaves the
 * survey to exchangeSurvey(), which uses the remembered group to choose between two rows that
 * share columns.
 */
#include "enrollment/forms/health_panel.h"

#include "ui/parts.h"

namespace fichero {
namespace {

// Check boxes whose established names are numbered from `first` on.
std::vector<QCheckBox*> numberedChoice(size_t first, const QStringList& captions) {
    // The size is read before each push, so the first box gets `first` itself: 19 with two
    // captions gives Check19 and Check20.
    std::vector<QCheckBox*> boxes;
    for (const QString& caption : captions)
        boxes.push_back(checkBox(QString("Check%1").arg(first + boxes.size()), caption));
    // A lone box, such as the one for lunch, is left out of this and stays a plain tick box.
    if (boxes.size() > 1) makeOneChoice(boxes);
    return boxes;
}

} // namespace

// The number ranges must not overlap: lunch takes 24, the gap between the religion rows at 21 to
// 23 and 25 to 27.
HealthPanel::HealthPanel()
    : RecordPanel("Container7", "FICHA DE SALUD ALUMNO"),
      art_(numberedChoice(19, {"Visuales ", "Musicales"})),
      basicReligion_(numberedChoice(21, {"Católica", "Evangèlica", "No Opto"})),
      middleReligion_(numberedChoice(25, {"Católica", "Evangèlica", "Desarrollo personal"})),
      thirdYearReligion_(numberedChoice(28, {"Católica", "Evangèlica", "Historia"})),
      lunch_(numberedChoice(24, {"Postula a almuerzo"})) {
    setLayout(column({
        fields({{field("Peso Alumno", row({weights_, weight_})), 1},
                {field("Tallla Alumno", row({heights_, height_})), 1}}),
        Stretch{},
        questions_,
        field("ALERGICO A :", allergicTo_),
        field("INFORMACIO ADICIONAL A MENCIONAR :", moreInformation_),
        Stretch{},
        subheading("ENCUESTAS"),
        surveyBlock(),
        Stretch{},
    }));
}

// The rows have no captions: the course leaves open only the rows that its students answer.
QLayout* HealthPanel::surveyBlock() {
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(3);
    grid->setColumnStretch(3, 1);
    for (const Choice& boxes : {art_, basicReligion_, middleReligion_, thirdYearReligion_})
        addRow(grid, {boxes.begin(), boxes.end()});
    // rowCount() is read after the rows above are in, so lunch lands on a line of its own below
    // them.
    grid->addWidget(lunch_.front(), grid->rowCount(), 0, 1, 3);
    return grid;
}

void HealthPanel::setMeasures(const Measures& measures) {
    setEntries(weights_, measures.weights);
    setEntries(heights_, measures.heights);
}

void HealthPanel::openSurveysOf(std::optional<CourseGroup> group) {
    group_ = group;
    // Without a group, all the rows are open. With Basic, only basicReligion_ and lunch_ are.
    // Disabling a box does not clear its tick.
    const auto openTo = [&](const Choice& boxes, std::initializer_list<CourseGroup> groups) {
        for (QCheckBox* box : boxes)
            box->setEnabled(!group || std::ranges::count(groups, *group) > 0);
    };
    using enum CourseGroup;
    openTo(art_, {Middle, ThirdMiddle});
    openTo(basicReligion_, {Basic});
    openTo(middleReligion_, {Middle});
    openTo(thirdYearReligion_, {ThirdMiddle});
    openTo(lunch_, {Basic, Middle, ThirdMiddle});
}

void HealthPanel::exchange(const Exchange& tie, StudentRecord& record) {
    HealthSheet& sheet = record.health;
    // The health sheet form stores what it is given, leading blanks too.
    if (tie.toScreen())
        for (QString* text : {&sheet.peso, &sheet.talla, &sheet.obsalum1, &sheet.obsalum2})
            *text = text->trimmed();
    tie(weight_, sheet.peso);
    tie(height_, sheet.talla);
    tie(allergicTo_, sheet.obsalum1);
    tie(moreInformation_, sheet.obsalum2);
    questions_->exchange(tie, sheet);
    exchangeSurvey(tie, record.survey);
}

void HealthPanel::exchangeSurvey(const Exchange& tie, Survey& survey) {
    const QString mark = "X";
    tie(art_[0], survey.artisvisua, mark);
    tie(art_[1], survey.artismusic, mark);
    tie(basicReligion_[0], survey.relcato, mark);
    tie(basicReligion_[1], survey.relevan, mark);
    tie(basicReligion_[2], survey.relnova, mark);
    tie(lunch_[0], survey.almuerz, mark);

    // The two rows of middle school share their columns. A stored answer goes where the student can change
    // it.
    const bool thirdYear = group_ == CourseGroup::ThirdMiddle;
    const Choice& own = thirdYear ? thirdYearReligion_ : middleReligion_;
    const Choice& twin = thirdYear ? middleReligion_ : thirdYearReligion_;
    const std::array shared{&survey.relcatoanu, &survey.relevananu, &survey.relnovaanu};
    for (size_t i = 0; i < shared.size(); ++i) {
        // On reading, the student's own row is written first and a tick in the twin row then
        // overrides it, so either row can supply the answer; the reverse order would let an empty
        // own box replace the twin's mark. On showing, the twin is cleared so that no earlier tick
        // remains: with ThirdMiddle, "X" in relcatoanu ticks Check28 and clears Check25.
        tie(own[i], *shared[i], mark);
        if (tie.toScreen())
            twin[i]->setChecked(false);
        else if (twin[i]->isChecked())
            *shared[i] = mark;
    }
}

} // namespace fichero
