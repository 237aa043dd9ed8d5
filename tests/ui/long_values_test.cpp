/*
 * Opens window after window of the program and checks that each listed box or grid column is wide
 * enough for the longest value of its database column. A table describes the windows: how to open
 * one, how to bring its boxes on screen, and which boxes to measure with what kind of value. Most
 * lengths are read from the table layouts, so a column that grows makes its box fail here. The
 * single test at the end walks the table, fills or measures each box, and finally checks that the
 * window fits the screen.
 */
#include "consultation/forms/enfer10.h"
#include "consultation/forms/menuvalido.h"
#include "consultation/tables.h"
#include "core/amounts.h"
#include "core/dates.h"
#include "core/years.h"
#include "enrollment/forms/record_pages.h"
#include "enrollment/forms/wizard_form.h"
#include "enrollment/tables.h"
#include "office/forms/detalle2022.h"
#include "office/forms/ficha2017.h"
#include "office/forms/ingche.h"
#include "office/forms/menuconfirma.h"
#include "office/forms/morosidad.h"
#include "office/forms/morosidad2.h"
#include "office/forms/rapido50.h"
#include "office/tables.h"
#include "support/installation_test.h"
#include "support/user.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>

namespace fichero {
namespace {

// As long as its column holds, and in wide capitals.
QString longest(int length) {
    // The pattern has 26 characters, so three repeats give exact lengths up to 78; for a greater
    // length left() returns all 78.
    return QString("MONTSERRAT WAGNER ÁLVAREZ ").repeated(3).left(length);
}
// Two surnames of 20 and a name of 30 with a blank between them: 20 + 1 + 20 + 1 + 30 = 72. The
// test takes a length of 72 in capitals to mean this full name.
const QString longestName = longest(20) + ' ' + longest(20) + ' ' + longest(30);

// What a column holds: text in capitals, or `length` digits shown as they are, with commas between the
// thousands, or a date, whose length is its own.
enum class Shape { Capitals, Digits, Amount, Date };

// A box, or with `column` a grid's column, that shows the longest value of its column.
struct Shown {
    // Object names from the outside in, joined by points, as the user's find() takes them:
    // Container2.Text17 is the Text17 inside Container2. The container is needed because the same
    // box names return in several of them.
    QString path;
    // Counts characters for capitals and digits for the two number shapes, without the commas. A
    // date ignores it, so the table gives 0 there.
    int length;
    // Must be set when the path names a grid, as it picks the column to measure; a box leaves it
    // at -1.
    int column = -1;
    // A grid's column that a grid too wide for the screen shows once it is scrolled to.
    bool scrolled = false;
    // Capitals are the widest case for text, but would ask too much of a box that takes only
    // digits or a date.
    Shape shape = Shape::Capitals;
};

// A telephone, which the boxes take up to the longest international number.
Shown phone(const QString& path) {
    return {path, 15, -1, false, Shape::Digits};
}

// A cheque's number and amount have 12 digits each; the cheque window takes an amount of 9, as the payment
// form does.
constexpr int chequeDigits = 12, typedAmountDigits = 9;

// One entry of the table. The window is made anew by open, and reach may be left empty when the
// boxes are on screen from the start. The picture's name also labels failures, so it should differ
// between entries, even those that open the same window on another page.
struct Window {
    QString picture;
    std::function<std::unique_ptr<QWidget>(const Services&)> open;
    // Brings the boxes on screen, as a user would find them.
    std::function<void(User&)> reach;
    std::vector<Shown> shown;
};

// Turns the record pages of a window to `page`, counted from 0.
std::function<void(User&)> recordPage(int page) {
    // The page is captured by value because the returned function is called long after
    // recordPage() has ended.
    return [page](User& user) {
        // The pages are found from a box container that lies two levels below them. They are
        // themselves one page of an outer stack, so that stack must turn to them first; otherwise
        // the chosen page would stay hidden and its boxes fail the visibility check.
        auto* pages = dynamic_cast<RecordPages*>(user.find("Container1")->parentWidget()->parentWidget());
        dynamic_cast<QStackedWidget&>(*pages->parentWidget()).setCurrentWidget(pages);
        pages->setCurrentIndex(page);
    };
}

// The boxes that a panel of the office record shows of a member of the family: of `table`, whose own columns
// end in `suffix`, and of the columns of `matextras` that begin with `inExtras`.
std::vector<Shown> familyBoxes(const QString& panel, const TableLayout& table, const QString& suffix,
                               const QString& inExtras) {
    // The suffix completes the column names: with apo, "pat" becomes patapo; with mad, patmad.
    // Columns without a suffix have the same name in the three tables. The prefix for matextras is
    // passed separately because it can differ, as with mad and mama.
    std::vector<Shown> boxes{{panel + ".Text1", table.width("pat" + suffix)},
                             {panel + ".Text2", table.width("mat" + suffix)},
                             {panel + ".Text3", table.width("nom" + suffix)},
                             {panel + ".Text7", table.width("dirpar")},
                             {panel + ".Text9", table.width("correo")},
                             {panel + ".Text10", table.width(suffix == "apo" ? "lugtrab" : "lugtrabajo")},
                             {panel + ".Text12", table.width("correotrab")},
                             {panel + ".Text15", table.width("basicaobs")},
                             {panel + ".Text13", table.width("mediaobs")},
                             {panel + ".Text14", table.width("univobs")},
                             {panel + ".Text16", table.width("tecobs")},
                             {panel + ".Text17", matextras().width(inExtras + "nacio")},
                             {panel + ".Text18", matextras().width(inExtras + "civil")},
                             phone(panel + ".Text8"),
                             phone(panel + ".Text11")};
    // Only the panel with the suffix apo has this box; asking the other panels for it would look
    // for a box and a column they are not listed with.
    if (suffix == "apo") boxes.push_back({panel + ".Text6", table.width("parentezco")});
    return boxes;
}

template <class... Lists>
std::vector<Shown> joined(const Lists&... lists) {
    // The fold over the comma appends the lists from left to right, so the boxes are checked in
    // the order they are written.
    std::vector<Shown> all;
    (all.insert(all.end(), lists.begin(), lists.end()), ...);
    return all;
}

std::unique_ptr<QWidget> paymentForm(const Services& services) {
    // The number and the first RUT are those of the student that the fixture inserts, so the form
    // has a record to open on.
    return std::make_unique<Ficha2017>(services, 8, years::office, "40.000.008-8", "22.222.222-2");
}

// Shows the page of a window's tabs that has this caption.
std::function<void(User&)> tab(const QString& caption) {
    // A tab is reached by clicking its caption, so the caption must match the window's text
    // exactly.
    return [caption](User& user) { user.click(caption); };
}

SectionDebt longestDebt() {
    // One overdue instalment with full names of 72 characters for student and guardian. The row
    // gives the window something to show; the column widths are measured against values the test
    // makes itself, not against these.
    return {"KINDER",
            "A",
            {"2023", QDate(2024, 3, 15)},
            {{longestName, "40.000.001-K", "1/10", QDate(2023, 3, 5), Decimal(10000), longestName}},
            Decimal(10000)};
}

// This table is built before main() runs, when there is no QApplication yet and no widget may be
// made. That is why each window is given as a function and opened only inside the test. The widths
// are looked up at once, so a column name used here must exist in its layout. When a window gains
// a box for a stored text, add a line with its path and column.
const std::vector<Window> windows{
    {"largo-asistente-1",
     [](const Services& services) {
         return std::make_unique<WizardForm>(services, WizardEdition::NewStudents);
     },
     recordPage(0),
     {{"Container2.Text17", 15}}},
    {"largo-asistente-2",
     [](const Services& services) {
         return std::make_unique<WizardForm>(services, WizardEdition::NewStudents);
     },
     recordPage(1),
     {{"Container3.Text17", 15}, {"Container4.Text17", 15}}},
    {"largo-asistente-3",
     [](const Services& services) {
         return std::make_unique<WizardForm>(services, WizardEdition::NewStudents);
     },
     recordPage(2),
     {{"Container5.Text8", 72}, {"Container5.Text17", 72}, {"Container5.Text21", 50}}},
    {"largo-detalle2022",
     [](const Services& services) { return std::make_unique<Detalle2022>(services, "11.111.111-1"); },
     {},
     joined(std::vector<Shown>{{"Container1.Text2", matalumno().width("patalum")},
                               {"Container1.Text3", matalumno().width("matalum")},
                               {"Container1.Text4", matalumno().width("nomalum")},
                               {"Container1.Text8", matalumno().width("dirpar")},
                               {"Container1.Text11", matalumno().width("currep")},
                               {"Container1.Text12", matalumno().width("vivecon")},
                               {"Container1.Text13", matalumno().width("coleproced")},
                               {"Container1.Text14", matextras().width("alumnacio")},
                               phone("Container1.Text9"),
                               phone("Container1.Text10")},
            familyBoxes("Container2", matapoderado(), "apo", "apo"),
            familyBoxes("Container3", matmadre(), "mad", "mama"),
            familyBoxes("Container4", matpadre(), "pad", "papa"))},
    {"largo-detalle2022-otros",
     [](const Services& services) { return std::make_unique<Detalle2022>(services, "11.111.111-1"); },
     [](User& user) { user.click("OTROS ANTECEDENTES DEL ALUMNO"); },
     {{"Container5.Text4", matotros().width("obsapo")},
      {"Container5.Text5", matotros().width("obsalum")},
      {"Container5.Text7", matotros().width("patoalum")},
      {"Container5.Text12", matotros().width("grupoalum")},
      {"Container5.Text10", matotros().width("aleralum")},
      {"Container5.Text13", matotros().width("emernom1")},
      {"Container5.Text14", matotros().width("emerparen1")},
      {"Container5.Text2", matotros().width("emernom2")},
      {"Container5.Text3", matotros().width("emerparen2")},
      {"Container5.Text8", matextras().width("retnom1")},
      {"Container5.Text9", matextras().width("retfam1")},
      {"Container5.Text17", matextras().width("retnom2")},
      {"Container5.Text18", matextras().width("retfam2")},
      {"Container5.Text21", matextras().width("retnom3")},
      {"Container5.Text22", matextras().width("retfam3")},
      phone("Container5.Text11")}},
    {"largo-ficha2017",
     paymentForm,
     {},
     {{"alumno.rutalum", matalumno().width("rutalum")},
      {"alumno.patalum", matalumno().width("patalum")},
      {"alumno.matalum", matalumno().width("matalum")},
      {"alumno.nomalum", matalumno().width("nomalum")},
      {"alumno.sexo", matalumno().width("sexo")},
      {"alumno.dirpar", matalumno().width("dirpar")},
      {"alumno.currep", matalumno().width("currep")},
      {"alumno.vivecon", matalumno().width("vivecon")},
      {"alumno.coleproced", matalumno().width("coleproced")},
      phone("alumno.telpar"),
      phone("alumno.celular"),
      {"curso", extras().width("curso")},
      {"motivo", becados().width("nombeca")},
      {"muescheque", cheques().width("paga"), 0},
      {"muescheque", chequeDigits, 1, false, Shape::Digits},
      {"muescheque", 0, 2, false, Shape::Date},
      {"muescheque", cheques().width("tipche"), 3},
      {"muescheque", cheques().width("banche"), 4},
      {"muescheque", chequeDigits, 5, false, Shape::Amount},
      {"muescheque", cheques().width("plache"), 6, true}}},
    {"largo-ficha2017-apoderado",
     paymentForm,
     tab("Datos del Apoderado"),
     {{"apoderado.patapo", matapoderado().width("patapo")},
      {"apoderado.matapo", matapoderado().width("matapo")},
      {"apoderado.nomapo", matapoderado().width("nomapo")},
      {"apoderado.rutapo", matapoderado().width("rutapo")},
      {"apoderado.parentezco", matapoderado().width("parentezco")},
      {"apoderado.dirpar", matapoderado().width("dirpar")},
      {"apoderado.correo", matapoderado().width("correo")},
      {"apoderado.lugtrab", matapoderado().width("lugtrab")},
      {"apoderado.correotrab", matapoderado().width("correotrab")},
      phone("apoderado.telpar"),
      phone("apoderado.teltrab")}},
    {"largo-ficha2017-academicos",
     paymentForm,
     tab("Antecedentes Academicos"),
     {{"basicaobs", matapoderado().width("basicaobs")},
      {"mediaobs", matapoderado().width("mediaobs")},
      {"univobs", matapoderado().width("univobs")},
      {"tecobs", matapoderado().width("tecobs")}}},
    {"largo-ingche",
     [](const Services& services) {
         // Static, so that the sheet still exists after this function has returned the window made
         // with it.
         static PaymentSheet sheet;
         return std::make_unique<IngChe>(services, kind::annualFee, sheet, nullptr);
     },
     {},
     {{"nroche", chequeDigits, -1, false, Shape::Digits},
      {"fecche", 0, -1, false, Shape::Date},
      {"tipche", cheques().width("tipche")},
      {"banche", cheques().width("banche")},
      {"valche", typedAmountDigits, -1, false, Shape::Amount},
      {"plache", cheques().width("plache")}}},
    {"largo-rapido50",
     [](const Services& services) { return std::make_unique<Rapido50>(services, nullptr); },
     {},
     {{"alumnos", matalumno().width("rutalum"), 0},
      {"alumnos", matalumno().width("patalum"), 1},
      {"alumnos", matalumno().width("matalum"), 2},
      {"alumnos", matalumno().width("nomalum"), 3}}},
    {"largo-morosidad",
     [](const Services& services) { return std::make_unique<Morosidad>(services); },
     {},
     {{"muestra", cursoformados().width("cursos"), 0}}},
    {"largo-menuvalido",
     [](const Services& services) { return std::make_unique<MenuValido>(services); },
     [](User& user) { user.type("44172635k\n001234\n\n"); },
     {{"Container6.Text3", 72}, {"Grid2", 20, 0}, {"Grid2", 20, 1}, {"Grid2", 30, 2}, {"Grid2", 12, 3}}},
    {"largo-menuconfirma",
     [](const Services& services) { return std::make_unique<MenuConfirma>(services); },
     {},
     {{"Text2", 72}, {"Text3", cursoalumno().width("cursonuevo")}}},
    {"largo-enfer10",
     [](const Services& services) {
         // Only the name is given, at its full 72 characters; the remaining fields keep their
         // defaults.
         return std::make_unique<Enfer10>(services, Enrollee{.name = longestName}, HealthSheet{}, nullptr);
     },
     {},
     {{"peso", 15}}},
    {"largo-morosidad2",
     [](const Services& services) { return std::make_unique<Morosidad2>(services, longestDebt()); },
     {},
     {{"curso", cursoformados().width("cursos")},
      {"rut", credito().width("rut")},
      {"alumno", 72},
      {"apoderado", 72},
      {"muestraxx", 72, 0},
      {"muestraxx", credito().width("rut"), 1},
      {"muestraxx", credito().width("cuotade"), 2},
      {"muestraxx", 0, 3, false, Shape::Date},
      {"muestraxx", 12, 4, false, Shape::Amount}}},
};

// What the containers of `widget` leave of it on screen, once it is scrolled into view as a user would.
QRect shownPart(QWidget* widget) {
    // Every scroll area around the widget is asked to show it, from the innermost outwards, since
    // one area may itself lie in another.
    for (QWidget* above = widget->parentWidget(); above; above = above->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(above)) area->ensureWidgetVisible(widget, 0, 0);
    // Lets pending layout and scrolling take effect before positions are read.
    QApplication::processEvents();
    QRect shown = widget->rect();
    // Each container up to and including the window is mapped into the widget's coordinates and
    // cuts the rectangle. A box 200 wide at x = 150 of a container 300 wide sees that container
    // from -150 to 150, so 150 of its width remains.
    for (const QWidget* above = widget; !above->isWindow();) {
        above = above->parentWidget();
        shown &= QRect(widget->mapFrom(above, QPoint(0, 0)), above->size());
    }
    return shown;
}

class LongValuesTest : public InstallationTest {
protected:
    LongValuesTest() {
        // The entry largo-menuvalido types this RUT in lower case and the number with leading
        // zeros, and needs the row to get as far as its boxes.
        db().insert(accesos(), {"44.172.635-K", 1234});
        // Of no section of the list, so that the browser opens on it.
        Student student{8, years::staff, longest(20), longest(20), longest(30), "40.000.008-8"};
        student.cursole = "KINDER", student.letra = "Z", student.real2024 = "S";
        db().insert(matalumno(), student);
    }
};
ON_SQLITE(LongValuesTest);

TEST_P(LongValuesTest, EachBoxShowsTheLongestValueOfItsColumnWholeAtTheWindowsOpeningSize) {
    // All windows share one test and one database. Each window is destroyed at the end of its
    // turn, and the trace adds its name to a failure.
    for (const Window& window : windows) {
        SCOPED_TRACE(window.picture.toStdString());
        const std::unique_ptr<QWidget> form = window.open(services);
        User user(*form);
        // Calling an empty std::function would throw, and many entries have nothing to reach.
        if (window.reach) window.reach(user);
        // Whatever a window says while it opens is not the matter here, so it is discarded
        // unchecked.
        messages.take();
        QApplication::processEvents();

        for (const Shown& each : window.shown) {
            // As an amount, twelve nines become 999,999,999,999, so the commas count towards the
            // width. The number still fits the 64 bits of toLongLong().
            const QString digits(each.length, '9');
            const QString value = each.shape == Shape::Digits   ? digits
                                  : each.shape == Shape::Amount ? amountText(Decimal(digits.toLongLong()))
                                  : each.shape == Shape::Date   ? dateText(QDate(2028, 12, 28))
                                  : each.length == 72           ? longestName
                                                                : longest(each.length);
            QWidget* found = user.find(each.path);
            // A box on a page not turned to could still be measured, but the result would say
            // nothing about what a user sees.
            EXPECT_TRUE(found->isVisible()) << each.path;
            if (auto* grid = qobject_cast<QTableView*>(found)) {
                // Nothing is written into the grid: the text is measured in the grid's own font
                // and compared with the column.
                const int width = grid->fontMetrics().horizontalAdvance(value);
                // The text, and the margins that the style leaves on either side.
                EXPECT_GE(grid->columnWidth(each.column), width + 6) << each.path << ' ' << each.column;
                QScrollBar* across = grid->horizontalScrollBar();
                // A column marked as scrolled is judged with the bar at its right end, the others
                // at its left, where the window opens. In both cases the whole column must lie
                // inside the viewport, from 0 to its width.
                across->setValue(each.scrolled ? across->maximum() : 0);
                EXPECT_GE(grid->columnViewportPosition(each.column), 0) << each.path << ' ' << each.column;
                EXPECT_LE(grid->columnViewportPosition(each.column) + grid->columnWidth(each.column),
                          grid->viewport()->width())
                    << each.path << ' ' << each.column;
                // Back to the start, so that the next check does not depend on this one.
                across->setValue(0);
            } else if (auto* memo = qobject_cast<QPlainTextEdit*>(found)) {
                memo->setPlainText(value);
                // The wrapped lines and the range of the scroll bar must be up to date before they
                // are read. A maximum of 0 then means that there is nothing to scroll and every
                // line is in sight.
                QApplication::processEvents();
                EXPECT_EQ(shownPart(memo), memo->rect()) << each.path;
                EXPECT_EQ(memo->verticalScrollBar()->maximum(), 0) << each.path << " needs more lines";
            } else {
                auto* box = user.find<QLineEdit>(each.path);
                box->setText(value);
                // After setText() the cursor stands at the end, which scrolls a long text; from 0
                // its beginning shows. The check below measures the full value against the part of
                // the box on screen, so a box cut off by its container fails even if it is wide
                // enough in itself.
                box->setCursorPosition(0);
                // The text, the frame and the margins inside it.
                EXPECT_GE(shownPart(box).width(), box->fontMetrics().horizontalAdvance(value) + 8)
                    << each.path;
            }
        }
        // Comes last, when the boxes hold their longest values.
        user.expectFitsScreen(window.picture);
    }
}

} // namespace
} // namespace fichero
