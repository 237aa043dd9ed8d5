/*
 * Runs the staff window, a stack of three pages: access, student browser and record pages. A login
 * loads the sections and leads to the browser, whose buttons act on the student selected at that
 * moment. They show the record, print it or open an annex window. Database work goes through
 * attempt(), so a failure ends the action and not the window.
 */
#include "consultation/forms/menuvalido.h"

#include "consultation/browser.h"
#include "consultation/forms/annexes.h"
#include "core/years.h"
#include "enrollment/forms/access_page.h"
#include "enrollment/school.h"
#include "ui/parts.h"

namespace fichero {
namespace {

const QString nobodySelectedMessage = "DEBE SELECCIONAR AL ALUMNO A CONSULTA............";

} // namespace

// actions() runs while browser_ is still being initialised. This works because its buttons only
// capture `this` and read browser_ when clicked.
MenuValido::MenuValido(const Services& services)
    : Form(services, "menuvalido", "FICHA MATRICULA " + years::staffCaption, MinimizeBox | MaximizeBox),
      browser_(new StudentBrowser(actions(),
                                  [this](const CourseSection& section) {
                                      // The result tells the browser whether the section's
                                      // students could be listed.
                                      return attempt(
                                          [&] { browser_->showStudents(studentsOf(school(), section)); });
                                  })),
      pages_(new RecordPages({.courseYear = years::staffCourse, .back = [this] { showBrowser(); }})) {
    key_->setPlaceholderText("Clave");
    stack_->addWidget(accessPage(
        services.installation, "FICHA MATRICULA " + years::staff, {rut_, key_}, [this] { logIn(); },
        [this] { leave(); }));
    stack_->addWidget(browser_);
    stack_->addWidget(pages_);
    setLayout(column({banner(logo(services.installation, schoolLogo), "FICHA MATRICULA ANO " + years::staff,
                             schoolName + " - " + schoolTown),
                      stack_}));
    // The usual size of the record pages, or more where the contents need it.
    resize(RecordPages::windowSize.expandedTo(minimumSizeHint()));

    // A failure here doesn't escape the constructor, so the window still opens, with whatever was
    // loaded before it.
    attempt([&] {
        browser_->showStudents(studentsWithoutSection(school()));
        pages_->setMeasures(loadMeasures(school()));
    });
    rut_->setFocus();
}

QLayout* MenuValido::actions() {
    const auto printExit = [this](const Enrollee& who) {
        print({exitAuthorisation(who, who.guardianPhone(), services().clock.today())});
    };
    QVBoxLayout* printouts = column({
        button({}, "Ficha Matricula", [this] { attempt([&] { printRecord(); }); }),
        enrolleeButton("Ficha Salud",
                       [this](const Enrollee& who) { openHealthSheet(services(), who, this); }),
        enrolleeButton("Encuestas Beneficios y Constancias",
                       [this](const Enrollee& who) { openSurveys(services(), who, this); }),
        enrolleeButton("Autorización Salida", printExit),
        enrolleeButton("Autorización cambio de Muda Ropa",
                       [this](const Enrollee& who) { print({clothesAuthorisation(who)}); }),
    });
    return column({
        button("Command4", "Consulta por pantalla Ficha del Alumno", [this] { attempt([&] { consult(); }); }),
        panel({}, "Imprime o Guarda en PDF", printouts),
        Stretch{},
        row({Stretch{}, button({}, "SALIR", [this] { leave(); })}),
    });
}

// The selection is read at each click, not when the button is made. With nobody selected the
// action still runs, with an enrollee that has only the year.
QPushButton* MenuValido::enrolleeButton(const QString& caption,
                                        const std::function<void(const Enrollee&)>& action) {
    return button({}, caption,
                  [this, action] { attempt([&] { action(enrolleeOf(school(), browser_->selected())); }); });
}

Database& MenuValido::school() const {
    return ConectaColegio(services());
}

void MenuValido::print(const std::vector<Report>& reports) const {
    services().printer.printAfterDialog(reports);
}

void MenuValido::logIn() {
    // Two flags, because a query that fails is not a refusal: `answered` is false when the check
    // or the loading of sections threw, and `admitted` holds the verdict.
    bool admitted = false;
    const bool answered = attempt([&] {
        admitted = admitsStaff(school(), rut_->value(), key_->value());
        if (admitted) browser_->showSections(courseSections(school()));
    });
    // After a failure the typed values stay in their boxes for another try, and no verdict is
    // shown.
    if (!answered) return;

    messages().inform(notice, admitted ? "Acceso Correcto................"
                                       : "Dtos Accesos incorrectos................");
    // Both boxes are emptied after either verdict, so the key doesn't stay on the access page
    // behind the browser.
    rut_->setValue({});
    key_->clear();
    admitted ? showBrowser() : rut_->setFocus();
}

void MenuValido::showBrowser() {
    stack_->setCurrentWidget(browser_);
    focusFirstControl(browser_);
}

void MenuValido::consult() {
    const auto found = consultRecord(school(), browser_->selected());
    // This also covers a selected student who has no row of the staff year, so the message can
    // appear with somebody selected.
    if (!found) return messages().inform(notice, nobodySelectedMessage);
    stack_->setCurrentWidget(pages_);
    pages_->open(*found);
}

// Throws on a database failure, as consult() does; the buttons that call them wrap both in
// attempt(). The course printed is that of the list row.
void MenuValido::printRecord() {
    const auto record = recordToPrint(school(), browser_->selected());
    if (!record) return messages().inform(notice, nobodySelectedMessage);
    print(recordReports(*record, browser_->selected().cursole.trimmed(), {}));
}

} // namespace fichero
