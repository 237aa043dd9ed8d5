/*
 * Runs the enrollment window, where one student's record is edited in five panels: the student
 * above, and below either the family or the other data. A record enters through showRecord and
 * leaves through gather, both of which go over panels(). loadedRut_ tells whose record is on show
 * and otherDataReviewed_ whether its other data were opened and closed; showRecord resets both. A
 * successful save opens Ficha2017 and then empties the window for the next student.
 */
#include "office/forms/detalle2022.h"

#include "core/rut.h"
#include "core/years.h"
#include "enrollment/forms/family_panel.h"
#include "enrollment/forms/other_data_panel.h"
#include "enrollment/forms/student_panel.h"
#include "office/forms/ficha2017.h"
#include "office/forms/rapido50.h"
#include "office/notices.h"
#include "office/office_record.h"
#include "ui/leave_guard.h"
#include "ui/parts.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>

namespace fichero {
namespace {

// The values are also the page indexes of below_, so they must follow the order in which the pages
// are inserted.
enum Below { Family, OtherDataOverFamily };

// So that the student and the whole family fit a 1366×768 screen at once.
void tighten(RecordPanel* panel) {
    panel->setStyleSheet("* { font-size: 9pt; }");
    // Applies the style sheet now instead of at the first showing, so that the smaller font
    // already counts when sizes are worked out.
    panel->ensurePolished();
    panel->layout()->setContentsMargins(5, 4, 5, 4);
    panel->layout()->setSpacing(3);
}

} // namespace

// Members are initialised in the order of their declaration, so openOther_ and closeOther_ must be
// declared before student_, whose row of buttons takes them in.
Detalle2022::Detalle2022(const Services& services, const QString& operatorRut)
    : Form(services, "detalle2022", "MENU DE OPCIONES", Fixed), operatorRut_(operatorRut),
      exit_(button({}, "Salir", [this] { leave(); })),
      openOther_(button({}, "OTROS ANTECEDENTES DEL ALUMNO", [this] { showOtherData(); })),
      closeOther_(button({}, "Cierra Ventana", [this] { closeOtherData(); })),
      // The other data are closed where they were opened, so that they have the height of the family.
      student_(new StudentPanel(row(
          {button({}, "Busca Alumnos Antiguos", [this] { searchReturningStudent(); }),
           button({}, "Alumno Nuevo", [this] { startNewStudent(); }), Stretch{}, openOther_, closeOther_}))),
      family_{new FamilyPanel(FamilyPanel::Guardian, FamilyPanel::Width::Whole),
              new FamilyPanel(FamilyPanel::Mother, FamilyPanel::Width::Whole),
              new FamilyPanel(FamilyPanel::Father, FamilyPanel::Width::Whole)},
      otherData_(new OtherDataPanel), below_(new QStackedWidget) {
    for (RecordPanel* each : panels())
        tighten(each);
    // One above the other, each as wide as the window: side by side their boxes would not show whole.
    QVBoxLayout* members = column({});
    for (FamilyPanel* member : family_)
        members->addWidget(member);
    familyArea_ = scrolled(container({}, members));
    below_->insertWidget(Family, familyArea_);
    below_->insertWidget(OtherDataOverFamily, otherData_);
    setLayout(column({header(), student_, below_, footer()}));
    layout()->setContentsMargins(8, 4, 8, 6);
    layout()->setSpacing(4);
    resize(1344, 680);

    // A locked box lets the cursor go unchecked; takeTypedRut runs only after startNewStudent has
    // unlocked it.
    guardLeaving(student_->rutBox(), [this] { return student_->rutBox()->isReadOnly() || takeTypedRut(); });
    // Besides emptying the panels this reaches showFamily, which hides the closing button until
    // the other data are opened.
    clear();
    focusFirstControl(student_);
}

QLayout* Detalle2022::header() {
    auto* year = new TextBox("ano", 4);
    year->setValue(years::office);
    year->setLocked();
    return row({banner(logo(services().installation, "logomaschicomasmas.jpg", 32), "FICHA MATRICULA"),
                Stretch{}, label("Año Academico "), year});
}

QLayout* Detalle2022::footer() {
    return row({button({}, "GRABA", [this] { save(); }), button({}, "OTRO ALUMNO", [this] { clear(); }),
                Stretch{}, exit_});
}

// A panel missing from this list would be neither filled nor emptied, and its data would not reach
// a save.
std::array<RecordPanel*, 5> Detalle2022::panels() const {
    return {student_, family_[0], family_[1], family_[2], otherData_};
}

void Detalle2022::searchReturningStudent() {
    attempt([&] {
        Database& school = database(Db::colegio);
        if (const auto chosen = Rapido50(services(), this).pick()) {
            // Leaves before anything of the student is shown. The return ends only the lambda,
            // which also skips the move to the birth date.
            if (hasBouncedCheques(school, chosen->rutalum)) return leave();
            // A RUT of another length is not loaded, and the window keeps what it had. A student
            // without an office record is shown with the data of the search alone.
            if (chosen->rutalum.size() == rutLength)
                showRecord(loadOfficeRecord(school, *chosen).value_or(StudentRecord{*chosen}));
        }
        student_->birthDateBox()->setFocus();
    });
}

void Detalle2022::startNewStudent() {
    clear();
    // Must follow clear(), which does not change the lock. save() locks the box again.
    student_->rutBox()->setLocked(false);
    student_->rutBox()->setFocus();
}

// Answers whether the cursor may leave the RUT box.
bool Detalle2022::takeTypedRut() {
    // A RUT of the wrong length ends the enrollment, whereas one that fails its check only empties
    // the window for another try.
    const QString rut = student_->rutBox()->value();
    if (rut.size() != rutLength) {
        messages().inform(officeNotice, "Alumno Nuevo no esta en la lista para matricula " + years::office +
                                            "..............");
        leave();
        return false;
    }
    if (!passesRutCheck(rut)) {
        refuseRut(messages());
        clear();
        return false;
    }
    // Passing through the box again must not undo the corrections made since.
    if (rut == loadedRut_) return true;

    // With no record loaded, what is already typed belongs to this student and goes along.
    // Otherwise the boxes hold another student's data, so only the RUT is passed.
    const Student known = loadedRut_.isEmpty() ? gather().student : Student{.rutalum = rut};
    std::optional<StudentRecord> stored;
    // Going on after a failed read would save empty boxes over the student's record; giving up is harmless.
    if (!attempt([&] { stored = loadOfficeRecord(database(Db::colegio), known); }))
        return focusWidget() == exit_;

    // If nothing is stored, boxes filled from another student are emptied, and the RUT is put back
    // because clear() wipes it too. If no record was loaded, what was typed stays.
    if (stored) {
        showRecord(*stored);
    } else if (!loadedRut_.isEmpty()) {
        clear();
        student_->rutBox()->setValue(rut);
    }
    return true;
}

void Detalle2022::showOtherData() {
    below_->setCurrentIndex(OtherDataOverFamily);
    openOther_->hide();
    closeOther_->show();
    focusFirstControl(otherData_);
}

void Detalle2022::closeOtherData() {
    // Closing the other data counts as reviewing them; opening them does not.
    otherDataReviewed_ = true;
    showFamily();
    focusFirstControl(family_.front());
}

void Detalle2022::showFamily() {
    below_->setCurrentIndex(Family);
    closeOther_->hide();
    openOther_->show();
}

void Detalle2022::save() {
    const StudentRecord record = gather();
    // Refers into the local `record`, so it stays valid after the panels are emptied.
    const QString& rut = record.student.rutalum;
    std::optional<qint64> id;
    attempt([&] {
        Database& school = database(Db::colegio);
        // The review is asked for only when it was not done in this window and the student has no
        // other data stored.
        const bool reviewed = otherDataReviewed_ || hasOtherData(school, rut);
        if (!messages().refuse(officeNotice, checkOfficeRecord(record, reviewed)))
            id = saveOfficeRecord(school, record);
    });
    // Empty when the record was refused or the attempt failed. The window then keeps what was
    // typed, so it can be corrected and saved again.
    if (!id) return;

    messages().inform(officeNotice, officeSavedMessage);
    // exec() returns only when that window is closed, so the student stays on show behind it until
    // then.
    Ficha2017(services(), *id, years::office, rut, operatorRut_, this).exec();
    clear();
    student_->rutBox()->setLocked();
    focusFirstControl(student_);
}

void Detalle2022::clear() {
    // An empty record also empties loadedRut_, so the next typed RUT counts as a new one.
    showRecord({});
    // The next student begins at the top, with the guardian, whatever member the last one ended at.
    familyArea_->verticalScrollBar()->setValue(0);
}

void Detalle2022::showRecord(const StudentRecord& record) {
    for (RecordPanel* each : panels())
        each->showRecord(record);
    student_->lockNationality();
    for (FamilyPanel* member : family_)
        member->lockNationality();
    showFamily();
    loadedRut_ = record.student.rutalum;
    // Without this reset, a review made for one student would count for the next.
    otherDataReviewed_ = false;
}

StudentRecord Detalle2022::gather() const {
    // Starts empty and each panel adds its part, so a field that no panel writes is saved with its
    // default.
    StudentRecord record;
    for (RecordPanel* each : panels())
        each->gather(record);
    return record;
}

} // namespace fichero
