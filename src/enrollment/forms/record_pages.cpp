#include "enrollment/forms/record_pages.h"

#include "core/years.h"
#include "enrollment/forms/family_panel.h"
#include "enrollment/forms/health_panel.h"
#include "enrollment/forms/other_data_panel.h"
#include "enrollment/forms/situation_panel.h"
#include "enrollment/forms/student_panel.h"
#include "ui/form.h"
#include "ui/parts.h"

namespace fichero {
namespace {

constexpr int pageCount = 4;
const QString previousCaption = "PAGINA ANTERIOR";
const QString sendCaption = "ENVIAR Y FINALIZAR";

// The address has a line of its own: a check box does not wrap its caption, and an address as long as the
// first line would otherwise widen the window.
QCheckBox* declarationBox(QString webAddress, QPushButton* send) {
    QCheckBox* box =
        checkBox("Check1", "Declaro que he leído y acepto el Reglamento Interno escolar y Reglamento de "
                           "Evaluación.\nAmbos documentos vigentes y disponibles en\n" +
                               webAddress.replace('&', "&&"));
    send->setEnabled(false);
    QObject::connect(box, &QCheckBox::clicked, send, [send] { send->setEnabled(true); });
    return box;
}

// The button is not in the footer, where a double-click on page 3's "PAGINA SIGUIENTE" would press it.
QWidget* sendingPanel(const RecordPages::Edition& edition) {
    QPushButton* send = button("Command1", sendCaption, edition.send);
    QVBoxLayout* lines = column({
        label("Estimado Alumno y Apoderado a llegado a la finalización del ingreso del paso"),
        label("1  de  la   matricula  " + years::wizard +
              ",   ahora  solamente debera pinchar sobre  el  boton"),
        label("que dice \"" + sendCaption + '"'),
        subheading("Antes de pinchar este boton revise si los datos ingresados son los correctos"),
        subheading("ya que una vez grabados los datos no podra volver a ingresar ni modifcar datos."),
    });
    if (edition.webAddress) {
        lines->addSpacing(14);
        lines->addWidget(declarationBox(*edition.webAddress, send));
    }
    lines->addSpacing(14);
    lines->addWidget(send, 0, Qt::AlignLeft);
    lines->addStretch();
    return panel({}, {}, lines);
}

} // namespace

RecordPages::RecordPages(const Edition& edition)
    : health_(new HealthPanel),
      situation_(new SituationPanel(edition.courseYear, edition.courseEditable, edition.webAddress ? 2 : 1)) {
    addPage({new StudentPanel, new FamilyPanel(FamilyPanel::Guardian)},
            edition.back ? button({}, previousCaption, edition.back) : nullptr,
            pageButton(+1, edition.mayLeaveFirstPage));
    addPage({new FamilyPanel(FamilyPanel::Mother), new FamilyPanel(FamilyPanel::Father)}, pageButton(-1),
            pageButton(+1));
    addPage({new OtherDataPanel([this] { return gather(); }, OtherDataPanel::Width::Half), health_},
            pageButton(-1), pageButton(+1));
    addPage({situation_}, pageButton(-1), nullptr, edition.send ? sendingPanel(edition) : nullptr);
}

void RecordPages::addPage(const std::vector<RecordPanel*>& panels, QPushButton* back, QPushButton* next,
                          QWidget* beside) {
    QHBoxLayout* sideBySide = row({});
    for (RecordPanel* each : panels) {
        sideBySide->addWidget(each, 1);
        panels_.push_back(each);
    }

    if (beside) sideBySide->addWidget(beside, 1);

    auto* footer = new QHBoxLayout;
    const auto end = [footer](QPushButton* button, Qt::Alignment side) {
        auto* place = new QHBoxLayout;
        if (button) place->addWidget(button, 0, side);
        footer->addLayout(place, 1);
    };
    if (back) markWayBack(back);
    end(back, Qt::AlignLeft);
    footer->addWidget(label(QString("Página %1 de %2").arg(count() + 1).arg(pageCount)));
    end(next, Qt::AlignRight);

    QVBoxLayout* layout = column({});
    layout->addLayout(sideBySide, 1);
    layout->addLayout(footer);
    addWidget(container({}, layout));
}

QPushButton* RecordPages::pageButton(int step, const std::function<bool()>& mayTurn) {
    return button(step < 0 ? "Command2" : "", step < 0 ? previousCaption : "PAGINA SIGUIENTE",
                  [this, step, mayTurn] {
                      if (!mayTurn || mayTurn()) turnTo(currentIndex() + step);
                  });
}

void RecordPages::turnTo(int page) {
    setCurrentIndex(page);
    focusFirstControl(currentWidget());
}

void RecordPages::setMeasures(const Measures& measures) {
    health_->setMeasures(measures);
}

void RecordPages::open(const Prefill& prefill) {
    // The lists and the "Ninguna" boxes have no column that would reset them.
    for (QComboBox* list : findChildren<QComboBox*>())
        list->setCurrentIndex(-1);
    for (QCheckBox* box : findChildren<QCheckBox*>())
        box->setChecked(false);

    enrollmentId_ = prefill.record.student.unico;
    situation_->setCourse(prefill.course);
    health_->openSurveysOf(prefill.surveyGroup);
    for (RecordPanel* each : panels_)
        each->showRecord(prefill.record);
    turnTo(0);
}

StudentRecord RecordPages::gather() const {
    StudentRecord record{{.unico = enrollmentId_}};
    for (RecordPanel* each : panels_)
        each->gather(record);
    return record;
}

} // namespace fichero
