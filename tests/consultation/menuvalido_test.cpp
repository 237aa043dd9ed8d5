/*
 * Drives the staff's consultation window by simulated typing and clicks, and checks what its
 * grids, pages, annex windows, messages and prints then show. The fixture stores a small set of
 * people before it builds the window. A test then usually logs in, chooses a section in Grid1 and
 * a student in Grid2, and presses a button that works on that choice. Several later tests put rows
 * of other families beside the student's own and compare stored rows before and after, to show
 * that none of them was changed.
 */
#include "consultation/forms/menuvalido.h"
#include "enrollment/forms/wizard_form.h"
#include "enrollment/record_store.h"
#include "start/areas/sample_people.h"
#include "support/installation_test.h"
#include "support/user.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace fichero {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

const QString consult = "Consulta por pantalla Ficha del Alumno";
const QString surveys = "Encuestas Beneficios y Constancias";
const QString previous = "PAGINA ANTERIOR";
const QString nobody = "AVISO: DEBE SELECCIONAR AL ALUMNO A CONSULTA............";

class MenuValidoTest : public InstallationTest {
protected:
    // The second accesos row has an empty RUT and key 0, so that submitting an untouched login
    // form is put to a real test. The courses are stored against the order of their third value, 2
    // before 1, and Grid1 is expected to show KINDER first.
    MenuValidoTest() {
        db().insertAll(accesos(), {{"44.172.635-K", 1234}, {"", 0}});
        db().insertAll(listacursos(), {{"TERCERO MEDIO", "A", 2}, {"KINDER", "B", 1}});

        // Letter A places this student in TERCERO MEDIO A, row 1 of Grid1, so select(1, 0) reaches
        // the one student of the fixture who has a full record.
        record.student.letra = "A";
        record.health = {.peso = "55 KG", .doc = {"SI"}};
        record.survey.relnovaanu = "X";
        record.family.separados = "SI";
        saveRecord(db(), record);

        const auto add = [&](Student student, const char* course, const char* letter, const char* real = "") {
            student.cursole = course, student.letra = letter, student.real2024 = real;
            db().insert(matalumno(), student);
        };
        // Students 2 to 4 are stored in the reverse of the expected list order, which goes by
        // surnames and puts Á before Z. Student 5 belongs to 2025 and must stay out of the list.
        // Students 6 and 7 have a letter Z that listacursos lacks; 6, marked S in real2024, is the
        // one listed before a section is chosen.
        add({2, "2026", "ZAPIOLA", "B", "SIN FAMILIA", "40.000.002-2"}, "KINDER", "B");
        add({3, "2026", "ÁLAMOS", "B", "LUZ", "40.000.003-3"}, "KINDER", "B");
        add({4, "2026", "ÁLAMOS", "A", "PAZ", "40.000.004-4"}, "KINDER", "B");
        add({5, "2025", "DE OTRO", "AÑO", "EVA", "40.000.005-5"}, "KINDER", "B");
        add({6, "2026", "SIN", "LETRA", "ANA", "40.000.006-6"}, "KINDER", "Z", "S");
        add({7, "2026", "NO", "REAL", "LÍA", "40.000.007-7"}, "KINDER", "Z");
        // The inner emplace builds the window first and hands it to the User that drives it. Tests
        // that repeat this line must log in again, as the new window starts at the access form.
        user.emplace(form.emplace(services));
    }

    void logIn() {
        // The lower-case k and the leading zeros must still match the stored 44.172.635-K and
        // 1234. Taking the message here also leaves none behind for the checks that follow.
        user->type("44172635k\n001234\n\n");
        EXPECT_THAT(messages.take(), ElementsAre("AVISO: Acceso Correcto................"));
    }

    // Rows count from 0 in the order shown, and column 0 is used because a double-click on another
    // column chooses nothing. The section comes first, since choosing one refills Grid2 and drops
    // the student chosen before.
    void select(int section, int student) {
        user->doubleClickCell("Grid1", section, 0);
        user->doubleClickCell("Grid2", student, 0);
    }

    // The health sheet and the surveys of a student "SIN RUT ABARCA" who has neither an id nor a RUT open
    // empty, and their saves refuse.
    void annexesOpenEmptyAndRefuse() {
        const QString noRut = "La ficha del alumno no tiene RUT";
        user->inModal([&] { user->click("Ficha Salud"); },
                      [&](User& annex) {
                          EXPECT_EQ(annex.text("Nombre Alumno"), "SIN RUT ABARCA");
                          for (const char* box : {"peso", "talla", "obsalum1"})
                              EXPECT_EQ(annex.text(box), "") << box;
                          EXPECT_FALSE(annex.ticked("Check6"));
                          // The typed weight gives the save something to write, so a refusal that
                          // came too late would show in the snapshot that the callers compare
                          // afterwards.
                          annex.fill("peso", "30 KG");
                          annex.click("IMPRIME");
                          EXPECT_THAT(messages.take(), ElementsAre(HasText(noRut)));
                          annex.click("Salir");
                      });
        user->inModal([&] { user->click(surveys); },
                      [&](User& annex) {
                          EXPECT_FALSE(annex.ticked("relcato"));
                          annex.click("relnova");
                          annex.click("IMPRIME ENCUESTAS OPTAR CLASES DE RELIGION BASICA");
                          EXPECT_THAT(messages.take(), ElementsAre(HasText(noRut)));
                          annex.click("Salir");
                      });
    }

    // What every box of the four pages shows.
    QStringList pages() const {
        // Container1 lies two levels below the RecordPages that holds the four pages, so a search
        // from there also reaches the pages that are not showing.
        const auto* stack =
            dynamic_cast<RecordPages*>(user->find("Container1")->parentWidget()->parentWidget());
        QStringList shown;
        for (const auto* box : stack->findChildren<QLineEdit*>())
            shown << box->displayText();
        // Each button adds two entries, empty ones included: a ticked and enabled one gives
        // "ticked" and "". The list keeps its length whatever the state, so two calls can be
        // compared entry by entry.
        for (const auto* box : stack->findChildren<QAbstractButton*>())
            shown << (box->isChecked() ? "ticked" : "") << (box->isEnabled() ? "" : "disabled");
        return shown;
    }

    StudentRecord record = sampleRecord(1, "2026", "TERCERO MEDIO");
    std::optional<MenuValido> form;
    std::optional<User> user;
};
ON_BOTH_ENGINES(MenuValidoTest);

TEST_P(MenuValidoTest, OnlyARutWithItsKeyOpensTheBrowser) {
    user->expectFitsScreen("menuvalido-acceso");
    // The refused attempts are the right RUT with a wrong key, a wrong RUT with the right key, and
    // nothing at all, which must not match the blank accesos row.
    for (const char* typed : {"44172635K\n123\n\n", "111111111\n1234\n\n", "\n\n\n"}) {
        user->type(typed);
        EXPECT_THAT(messages.take(), ElementsAre("AVISO: Dtos Accesos incorrectos................"));
        EXPECT_EQ(user->text("Container9.Text1") + user->text("Container9.Text2"), "__.___.___-_");
        EXPECT_FALSE(user->visible("Container6"));
    }

    // A lost connection is told apart from a wrong key: the typed data stay, the six digits of
    // 001234 showing as six asterisks, so once the database is back the button alone gets in
    // without retyping.
    setReachable(Db::colegio, false);
    user->type("44172635k\n001234\n\n");
    EXPECT_THAT(messages.take(), ElementsAre("no se conecta"));
    EXPECT_FALSE(user->visible("Container6"));
    EXPECT_EQ(user->text("Container9.Text2"), "******");

    setReachable(Db::colegio, true);
    user->click("Genera Acceso");
    EXPECT_THAT(user->gridRows("Grid1"), ElementsAre("KINDER|B", "TERCERO MEDIO|A"));
    EXPECT_THAT(user->gridRows("Grid2"), ElementsAre("SIN|LETRA|ANA|40.000.006-6"));
    EXPECT_EQ(user->text("Container6.Text1"), "1");
    user->click("SALIR");
    EXPECT_FALSE(form->isVisible());
}

// The rows that a grid shows highlighted.
std::vector<int> highlighted(const User& user, const QString& grid) {
    // selectedRows returns a row only when all its columns are selected, so a lone highlighted
    // cell does not count here.
    std::vector<int> rows;
    for (const QModelIndex& cell : user.find<QAbstractItemView>(grid)->selectionModel()->selectedRows())
        rows.push_back(cell.row());
    return rows;
}

TEST_P(MenuValidoTest, OnlyTheFirstColumnOfEachGridChoosesAndTheHighlightMarksWhatWasChosen) {
    logIn();
    EXPECT_TRUE(highlighted(*user, "Grid1").empty() && highlighted(*user, "Grid2").empty());
    // Neither double-click is on a first column, so Text1 keeps the 1 it opened with and Text2
    // stays empty; joined, they read "1".
    user->doubleClickCell("Grid1", 0, 1);
    user->doubleClickCell("Grid2", 0, 2);
    EXPECT_EQ(user->text("Container6.Text1") + user->text("Container6.Text2"), "1");
    EXPECT_TRUE(highlighted(*user, "Grid1").empty() && highlighted(*user, "Grid2").empty());

    user->doubleClickCell("Grid1", 0, 0);
    EXPECT_THAT(user->gridRows("Grid2"), ElementsAre(HasText("PAZ"), HasText("LUZ"), HasText("ZAPIOLA")));
    EXPECT_THAT(highlighted(*user, "Grid1"), ElementsAre(0));
    // The same choice by keyboard: Tab goes from Grid1 into Grid2, Down moves from the first
    // student to the second, and Enter chooses the current row. The second row is LUZ, student 3,
    // whose boxes are read next.
    user->type("\t");
    user->press(Qt::Key_Down);
    user->type("\n");
    QStringList boxes;
    for (int i = 1; i <= 5; ++i)
        boxes << user->text(QString("Container6.Text%1").arg(i));
    EXPECT_THAT(boxes, ElementsAre("3", "40.000.003-3", "LUZ ÁLAMOS B", "KINDER", "B"));
    EXPECT_THAT(highlighted(*user, "Grid2"), ElementsAre(1));

    // Clicks, double-clicks and keys elsewhere move neither the choice nor its highlight.
    user->clickCell("Grid2", 2, 1);
    user->doubleClickCell("Grid2", 0, 3);
    user->press(Qt::Key_Down);
    user->press(Qt::Key_End);
    user->clickCell("Grid1", 1, 0);
    user->doubleClickCell("Grid1", 1, 1);
    EXPECT_EQ(user->text("Container6.Text3"), "LUZ ÁLAMOS B");
    EXPECT_EQ(user->text("Container6.Text2"), "40.000.003-3");
    EXPECT_THAT(highlighted(*user, "Grid1"), ElementsAre(0));
    EXPECT_THAT(highlighted(*user, "Grid2"), ElementsAre(1));
    user->expectFitsScreen("menuvalido-lista");

    user->doubleClickCell("Grid2", 2, 0);
    EXPECT_EQ(user->text("Container6.Text3"), "SIN FAMILIA ZAPIOLA B");
    EXPECT_THAT(highlighted(*user, "Grid2"), ElementsAre(2));

    // A new section empties the name box and the Grid2 highlight, so the earlier student does not
    // stay chosen beside a list that lacks him.
    user->doubleClickCell("Grid1", 1, 0);
    EXPECT_EQ(user->text("Container6.Text3"), "");
    EXPECT_THAT(highlighted(*user, "Grid1"), ElementsAre(1));
    EXPECT_TRUE(highlighted(*user, "Grid2").empty());
}

TEST_P(MenuValidoTest, TheLongestNameIsShownWholeInTheGridAndInTheSelection) {
    // The pattern has 26 characters, so three of them cover the lengths cut here. The name shown,
    // given names first, comes to 30 + 1 + 20 + 1 + 20 = 72 characters, the size checked below.
    const auto longest = [](int length) {
        return QString("MONTSERRAT WAGNER ÁLVAREZ ").repeated(3).left(length);
    };
    Student student{8, "2026", longest(20), longest(20), longest(30), "40.000.008-8"};
    // Letter Z and the S in real2024 put the student beside student 6 in the list shown before a
    // section is chosen. MONTSERRAT sorts before SIN, so the new row is row 0.
    student.cursole = "KINDER", student.letra = "Z", student.real2024 = "S";
    db().insert(matalumno(), student);
    form.reset();
    user.emplace(form.emplace(services));
    logIn();
    user->doubleClickCell("Grid2", 0, 0);

    const auto* name = user->find<QLineEdit>("Container6.Text3");
    EXPECT_EQ(name->text().size(), 72);
    EXPECT_GE(name->width(), name->fontMetrics().horizontalAdvance(name->text()) + 8);
    const auto* grid = user->find<QTableView>("Grid2");
    for (int column = 0; column < 3; ++column) {
        const QString cell = grid->model()->index(0, column).data().toString();
        // The cell's text, and the margins that the style leaves on either side.
        EXPECT_GE(grid->columnWidth(column), grid->fontMetrics().horizontalAdvance(cell) + 6) << column;
    }
    user->expectFitsScreen("menuvalido-largo");
}

TEST_P(MenuValidoTest, AConsultationShowsNothingOfTheLastOneAndWritesNothing) {
    const QStringList before = snapshot();
    logIn();
    // Student 2 has a matalumno row and no family rows, so these pages show a nearly empty record.
    // The same student is opened again after a full one, and a text, tick or disabled box left
    // over from it would make the two lists differ.
    select(0, 2);
    user->click(consult);
    const QStringList withoutFamily = pages();
    user->click(previous);

    select(1, 0);
    user->click(consult);
    EXPECT_EQ(user->text("Container2.Text4"), record.guardian.rut);
    EXPECT_EQ(user->text("Container7.Text9"), "55 KG");
    EXPECT_EQ(user->text("Container8.Text1"), "TERCERO MEDIO");
    EXPECT_TRUE(user->ticked("Container7.Check30") && user->ticked("Container8.Check1"));
    // These edits must neither reach the database, which the final snapshot checks, nor stay in
    // the boxes for the next student.
    user->fill("Container1.Text2", "CAMBIADO");
    user->click("Container2.Ninguna");
    for (int page = 0; page < 3; ++page)
        user->click("PAGINA SIGUIENTE");
    user->expectFitsScreen("menuvalido-pagina4");
    EXPECT_TRUE(user->sees("CURSO DEL ALUMNO ANO 2025"));
    EXPECT_FALSE(user->sees("ENVIAR Y FINALIZAR") || user->sees("SALIR"));
    // Three clicks go back from page 4 to page 1 and the fourth leaves the pages for the lists,
    // where the student is still selected.
    for (int page = 0; page < 4; ++page)
        user->click(previous);
    EXPECT_EQ(user->text("Container6.Text2"), record.student.rutalum);

    select(0, 2);
    user->click(consult);
    EXPECT_EQ(pages(), withoutFamily);
    EXPECT_EQ(snapshot(), before);
}

// Presses Tab from the control that has the focus until it comes back there: the controls that it stops at.
QWidgetList tabRound(const User& user) {
    const QWidget* first = user.window().focusWidget();
    QWidgetList stops{user.window().focusWidget()};
    // The limit ends the loop when the focus never returns to its start, for instance when Tab is
    // caught in a smaller circle. The caller then gets a long list with repeats instead of a test
    // that hangs.
    for (int presses = 0; presses < 300; ++presses) {
        user.press(Qt::Key_Tab);
        if (user.window().focusWidget() == first) break;
        stops << user.window().focusWidget();
    }
    return stops;
}

// The stops on one line that Tab reaches right to left.
QStringList againstReadingOrder(const QWidgetList& stops, const QWidget& window) {
    const auto place = [&window](const QWidget* control) {
        return QRect(control->mapTo(&window, QPoint(0, 0)), control->size());
    };
    const auto name = [](const QWidget* control) {
        const QString caption = control->property("text").toString();
        return caption.isEmpty() ? control->objectName() : caption;
    };
    QStringList found;
    for (qsizetype i = 0; i < stops.size(); ++i)
        for (qsizetype j = i + 1; j < stops.size(); ++j) {
            const QRect before = place(stops[i]), after = place(stops[j]);
            // Two controls share a line when the centre of each lies within the height of the
            // other. With heights of 20, tops at 100 and 105 give centres 109 and 114 and count as
            // one line; tops at 100 and 112 do not, as the centre 121 lies below the first one's
            // bottom, 119.
            const bool oneLine = before.top() <= after.center().y() &&
                                 after.center().y() <= before.bottom() &&
                                 after.top() <= before.center().y() && before.center().y() <= after.bottom();
            // Only a later stop that ends wholly to the left of an earlier one is reported, so
            // controls that overlap sideways pass.
            if (oneLine && after.right() < before.left())
                found << name(stops[j]) + " after " + name(stops[i]);
        }
    return found;
}

// On every page of the three windows that show the record, Tab goes along each line from the left, and Enter
// from the page's last control goes on to the next page rather than back.
TEST_P(MenuValidoTest, EveryPageOfTheRecordTabsInReadingOrderAndEnterGoesOn) {
    const QString rut = record.student.rutalum;
    db().insert(listanuevos(), {rut, record.student.patalum, record.student.matalum, record.student.nomalum});
    // A failed ASSERT returns from this lambda alone, which must therefore return void; the test
    // then goes on with the next window.
    const auto walkPages = [&](const User& at, const QString& window) {
        for (int page = 1; page <= 4; ++page) {
            SCOPED_TRACE(QString("%1, page %2").arg(window).arg(page).toStdString());
            const QWidgetList stops = tabRound(at);
            EXPECT_THAT(againstReadingOrder(stops, at.window()), IsEmpty());
            QStringList unreached;
            for (QPushButton* button : at.window().findChildren<QPushButton*>())
                if (button->isVisible() && button->isEnabled() && !stops.contains(button))
                    unreached << button->text();
            EXPECT_THAT(unreached, IsEmpty());
            if (page == 4) break;

            // Finds the first footer button that Tab reaches; the stop before it is the page's
            // last control. If the round began at a footer button, footer - 1 would point outside
            // the list, hence the ASSERT.
            const auto footer = std::ranges::find_if(stops, [](const QWidget* stop) {
                return QStringList{previous, "PAGINA SIGUIENTE"}.contains(stop->property("text").toString());
            });
            ASSERT_NE(footer, stops.begin());
            (*(footer - 1))->setFocus(Qt::TabFocusReason);
            // The first Enter moves from the last control to a footer button and the second
            // presses it. Were that button PAGINA ANTERIOR, the page number checked next would not
            // go up.
            at.type("\n\n");
            ASSERT_TRUE(at.sees(QString("Página %1 de 4").arg(page + 1)));
        }
    };

    logIn();
    select(1, 0);
    user->click(consult);
    walkPages(*user, "menuvalido");

    for (const WizardEdition edition : {WizardEdition::ReturningStudents, WizardEdition::NewStudents}) {
        WizardForm wizard(services, edition);
        const User family(wizard);
        family.type(QString(rut).remove('.').remove('-') + "\n\n");
        walkPages(family, wizard.objectName());
    }
    EXPECT_THAT(messages.take(), IsEmpty());
}

TEST_P(MenuValidoTest, TheButtonsActOnTheSelectedStudent) {
    // The date is fixed because the exit authorisation prints it, as 05 de Marzo del 2026.
    clock.time.setDate({2026, 3, 5});
    logIn();
    select(1, 0);
    for (const char* button : {"Ficha Matricula", "Autorización Salida", "Autorización cambio de Muda Ropa"})
        user->click(button);

    const QString student = "EMILIA PAZ BRENDAL HUERZAL";
    const QString guardian = "HUERZAL JOVERAL ISIDORA";
    // The enrolment sheet yields two layouts and each authorisation one, in the order clicked. The
    // indexes below rely on this, so the test stops here if the list differs.
    ASSERT_THAT(printer.layouts(), ElementsAre("fichaalum", "fichaalum2", "kinder1", "kinder2"));
    const std::vector<Print> prints = printer.take();
    EXPECT_TRUE(std::ranges::all_of(prints, &Print::afterDialog));
    EXPECT_THAT(prints[0].text(),
                AllOf(HasText("TERCERO MEDIO"), HasText(record.father.rut), HasText("CASADO")));
    EXPECT_THAT(prints[1].text(), AllOf(HasText(record.student.rutalum), HasText("O RH+")));
    EXPECT_THAT(prints[2].text(),
                AllOf(HasText(student), HasText(guardian), HasText("MADRE Teléfono 900000002"),
                      HasText("En Divor Uvozud a 05 de Marzo del 2026")));
    EXPECT_THAT(prints[3].text(), AllOf(HasText(student), HasText(guardian), HasText("Parentesco MADRE")));

    for (const auto& [button, window] : {std::pair{surveys, "ingencuestercero"}, {"Ficha Salud", "enfer10"}})
        user->inModal([&] { user->click(button); },
                      [&](User& annex) {
                          EXPECT_EQ(annex.window().objectName(), window);
                          EXPECT_EQ(annex.text("Nombre Alumno"), student);
                          EXPECT_EQ(annex.text("Nombre Apoderado"), guardian);
                          annex.click("Salir");
                      });
}

TEST_P(MenuValidoTest, WithNobodySelectedOnlyTheAuthorisationsPrintAndThoseBlank) {
    // A guardian numbered 0 is what a search with no student chosen could find by mistake; the
    // blank authorisation below must not carry this one.
    db().insert(matapoderado(), {.unico = 0, .paterno = "SIN NUMERO"});
    logIn();
    for (const QString& button :
         QStringList{consult, "Ficha Matricula", "Ficha Salud", surveys, "Autorización Salida"})
        user->click(button);

    const QString noCourse = "Aviso: Debe seleccionar curso del alumno...";
    // Five buttons give four messages: the first two ask for a student, the health sheet and the
    // surveys for a course. The exit authorisation prints instead, its labels following one
    // another with no values between them.
    EXPECT_THAT(messages.take(), ElementsAre(nobody, nobody, noCourse, noCourse));
    ASSERT_THAT(printer.layouts(), ElementsAre("kinder1"));
    EXPECT_THAT(printer.take()[0].text(), HasText("Nombre RUT Parentesco Teléfono Autorización"));

    // The student's row has moved to another year since the list was read.
    select(0, 0);
    db().execute("UPDATE matalumno SET ano = '2025'");
    user->click(consult);
    EXPECT_THAT(messages.take(), ElementsAre(nobody));
    EXPECT_TRUE(user->visible("Container6"));
}

// Older writers left rows without an enrollment id, and this program once stored some under id 0: another
// family's here, besides a student of the list whose row has none.
TEST_P(MenuValidoTest, ARecordWithoutAnIdReachesNoRowOfAnotherAndSavesOnlyItsOwn) {
    const QString other = "40.000.099-9";
    // These rows name no unico and are stored with 0, so a student whose id is NULL would reach
    // them if that NULL were read as 0 and searched for.
    db().insert(matapoderado(), {.ano = "2026", .paterno = "AJENO", .rut = "50.000.098-K"});
    db().insert(matmadre(), {.ano = "2026", .paterno = "AJENA"});
    db().insert(matextras(), {.ano = "2026", .rutalum = other, .pickUp = {{{.name = "RETIRA AJENO"}}}});
    db().insert(encuestas(), {.ano = "2026", .rut = other, .relcato = "X", .relevan = " ", .relnova = " "});
    db().execute("UPDATE matalumno SET unico = NULL WHERE rutalum = '40.000.002-2'");
    const QStringList othersRows{"0|AJENO", "0|AJENA", "0|RETIRA AJENO", "0|40.000.099-9|X|"};
    const auto storedOfOthers = [&] {
        return rows("SELECT unico, patapo FROM matapoderado WHERE unico = 0") +
               rows("SELECT unico, patmad FROM matmadre WHERE unico = 0") +
               rows("SELECT unico, retnom1 FROM matextras WHERE unico = 0") +
               rows("SELECT unico, rut, relcato, relnova FROM encuestas WHERE rut = '40.000.099-9'");
    };
    // Checked before the window is used, so that the same comparison at the end is known to be
    // about real rows and not two empty lists.
    ASSERT_EQ(storedOfOthers(), othersRows);

    logIn();
    select(0, 2);
    user->click(consult);
    EXPECT_EQ(user->text("Container2.Text2"), "");
    user->click(previous);
    user->click("Ficha Matricula");
    ASSERT_THAT(printer.layouts(), ElementsAre("fichaalum", "fichaalum2"));
    for (const Print& print : printer.take())
        EXPECT_THAT(print.text(), AllOf(HasText("ZAPIOLA"), Not(HasText("AJEN")))) << print.layout;
    user->inModal([&] { user->click("Ficha Salud"); },
                  [](User& annex) {
                      EXPECT_EQ(annex.text("Nombre Apoderado"), "");
                      annex.click("Salir");
                  });

    // The first pass finds both boxes clear, ticks relnova and saves; the second opens the surveys
    // again and must find that tick. relcato stays clear in both, as the X stored there belongs to
    // the other family.
    for (const bool again : {false, true})
        user->inModal([&] { user->click(surveys); },
                      [&](User& annex) {
                          EXPECT_FALSE(annex.ticked("relcato"));
                          EXPECT_EQ(annex.ticked("relnova"), again);
                          if (!again) {
                              annex.click("relnova");
                              annex.click("IMPRIME ENCUESTAS OPTAR CLASES DE RELIGION BASICA");
                          }
                          annex.click("Salir");
                      });
    EXPECT_EQ(storedOfOthers(), othersRows);
    EXPECT_THAT(rows("SELECT ano, relcato, relnova FROM encuestas WHERE rut = '40.000.002-2'"),
                ElementsAre("2026||X"));
}

// A student of the list whose row has neither an id nor a RUT, beside other families' rows that lack both.
TEST_P(MenuValidoTest, AStudentWithoutARutReachesNoRowOfAnotherWithoutOne) {
    db().insert(
        matalumno(),
        {.ano = "2026", .patalum = "ABARCA", .nomalum = "SIN RUT", .cursole = "KINDER", .letra = "B"});
    // A search by an empty RUT or a zero id would join these rows to the student. ABARCA sorts
    // before ÁLAMOS, so the student is row 0 of KINDER B.
    db().insertAll(masalum(), {{.ano = "2026", .peso = "31 KG", .talla = "140", .obsalum1 = "AJENA"},
                               {.ano = "2025", .peso = "29 KG", .doc = {"SI"}}});
    db().insert(encuestas(), {.ano = "2026", .relcato = "X", .relevan = " ", .relnova = " "});
    db().insert(matextras(), {.ano = "2026", .pickUp = {{{.name = "RETIRA AJENO"}}}});
    db().insert(matotros(), {.ano = "2026", .grupoalum = "AB RH-"});
    db().insert(familiares(), {.ano = "2026", .separados = "SI"});
    const QStringList before = snapshot();

    logIn();
    select(0, 0);
    user->click(consult);
    EXPECT_THAT(messages.take(), ElementsAre(nobody));
    annexesOpenEmptyAndRefuse();
    EXPECT_THAT(printer.layouts(), testing::IsEmpty());
    EXPECT_EQ(snapshot(), before);
}

// A RUT box where nothing was typed left its bare mask in older rows: it is no RUT, and finds nothing of the
// other families whose rows hold the same.
TEST_P(MenuValidoTest, AStudentWhoseRutIsTheBareMaskReachesNoRowOfAnotherWithIt) {
    const QString mask = "  .   .   -";
    db().insert(matalumno(), {.ano = "2026",
                              .patalum = "ABARCA",
                              .nomalum = "SIN RUT",
                              .rutalum = mask,
                              .cursole = "KINDER",
                              .letra = "B"});
    // A search by the mask could lead from the student to this 2025 row, from there to id 555, and
    // by that id to the guardian and the third health sheet below.
    db().insert(matalumno(), {.unico = 555, .ano = "2025", .patalum = "AJENO", .rutalum = mask});
    db().insert(matapoderado(), {.unico = 555, .paterno = "AJENO", .rut = "40.000.555-5"});
    db().insertAll(masalum(), {{.rutalum = mask, .ano = "2026", .peso = "31 KG", .obsalum1 = "AJENA"},
                               {.rutalum = mask, .ano = "2026", .peso = "32 KG"},
                               {.unico = 555, .rutalum = mask, .ano = "2026", .peso = "33 KG"}});
    db().insert(encuestas(), {.ano = "2026", .rut = mask, .relcato = "X", .relevan = " ", .relnova = " "});
    db().insert(matotros(), {.ano = "2026", .rutalum = mask, .grupoalum = "AB RH-"});
    const QStringList before = snapshot();

    logIn();
    select(0, 0);
    user->click(consult);
    // The messages are dropped unchecked: what counts is that neither the pages nor anything
    // printed shows another family's data. The loop over the prints also passes when nothing
    // prints.
    messages.take();
    EXPECT_THAT(pages().join('|'), AllOf(Not(HasText("AJEN")), Not(HasText("40.000.555-5"))));
    user->click("Ficha Matricula");
    for (const Print& print : printer.take())
        EXPECT_THAT(print.text(), AllOf(Not(HasText("555")), Not(HasText("AJEN")), Not(HasText("AB RH-"))));
    messages.take();
    annexesOpenEmptyAndRefuse();
    EXPECT_EQ(snapshot(), before);
}

// A record under its id whose RUT older writers left empty or NULL keeps its own health sheet: it is shown,
// saved and printed under the id, and reaches no other family's sheet without a RUT.
TEST_P(MenuValidoTest, AStudentWithAnIdButNoRutSeesAndSavesHisOwnHealthSheet) {
    for (const bool null : {false, true}) {
        SCOPED_TRACE(null);
        // Clears what the first pass left, so the second starts from the same rows, with NULL in
        // place of the empty RUT.
        db().remove(masalum());
        db().remove(matalumno(), Sql("WHERE unico = 9"));
        db().insert(matalumno(), {.unico = 9,
                                  .ano = "2026",
                                  .patalum = "ABARCA",
                                  .nomalum = "SIN RUT",
                                  .cursole = "KINDER",
                                  .letra = "B"});
        // The first sheet is the student's own, the second has neither id nor RUT, and the third
        // is under id 9 but carries another student's RUT. Only the first may be shown or saved,
        // so a matching id is not enough when the sheet names a different RUT.
        db().insertAll(masalum(), {{.unico = 9, .ano = "2026", .peso = "40 KG", .obsalum1 = "PROPIA"},
                                   {.ano = "2026", .peso = "31 KG", .obsalum1 = "AJENA"},
                                   {.unico = 9, .rutalum = "40.000.002-2", .ano = "2026", .peso = "29 KG"}});
        // The inserts store an absent RUT as an empty string, so NULL has to be set afterwards.
        if (null) db().execute("UPDATE matalumno SET rutalum = NULL WHERE unico = 9");
        if (null) db().execute("UPDATE masalum SET rutalum = NULL WHERE rutalum = ''");

        logIn();
        select(0, 0);
        user->inModal([&] { user->click("Ficha Salud"); },
                      [&](User& annex) {
                          EXPECT_EQ(annex.text("peso"), "40 KG");
                          EXPECT_EQ(annex.text("obsalum1"), "PROPIA");
                          annex.fill("peso", "41 KG");
                          annex.click("IMPRIME");
                      });
        EXPECT_THAT(messages.take(), testing::IsEmpty());
        EXPECT_THAT(printer.layouts(), ElementsAre("enfer11", "enfer12"));
        printer.take();
        EXPECT_THAT(rows("SELECT unico, peso, obsalum1 FROM masalum ORDER BY unico, peso"),
                    ElementsAre("0|31 KG|AJENA", "9|29 KG|", "9|41 KG|PROPIA"));
        user->click("SALIR");
        form.reset();
        user.emplace(form.emplace(services));
    }
}

// The family sends the wizard for a record of its year that older writers left without an id. The staff find
// the student by the id of the staff's year, which the record takes; a student who holds none anywhere gets
// a new one in every year.
TEST_P(MenuValidoTest, AWizardsRecordWithoutAnIdTakesItsStudentsIdAndTheStaffSeeWhatWasSaved) {
    const QString rut = record.student.rutalum;
    for (const bool held : {true, false}) {
        SCOPED_TRACE(held);
        Student lastYears = record.student;
        lastYears.ano = "2024";
        db().insert(matalumno(), lastYears);
        // When held, the 2024 row has no id while the 2026 row keeps 1, and the wizard's save must
        // bring 1 to 2024. Otherwise the ids of this RUT are cleared in five tables, and both
        // years must end with the same new one, 100001.
        db().execute(Sql("UPDATE matalumno SET unico = NULL WHERE ano = '2024' AND rutalum = ?", rut));
        if (!held)
            for (const QString table : {"matalumno", "matextras", "matotros", "masalum", "familiares"})
                db().execute(Sql("UPDATE " + table + " SET unico = NULL WHERE rutalum = ?", rut));

        {
            WizardForm wizard(services, WizardEdition::ReturningStudents);
            User family(wizard);
            family.type(QString(rut).remove('.').remove('-') + "\n\n");
            // Each line break moves on to the next box. The values are typed in small letters and
            // expected back in capitals, as APO1, R3 and 121 CM.
            family.fill("Container2.Text1", "apo1\napo2\napo3\n123456785");
            for (int page = 0; page < 2; ++page)
                family.click("PAGINA SIGUIENTE");
            family.fill("Container5.Text20", "333333333\nprima\n230\nr3");
            family.fill("Container7.Text10", "121 cm");
            family.click("PAGINA SIGUIENTE");
            family.click("ENVIAR Y FINALIZAR");
            EXPECT_THAT(messages.take(), ElementsAre(HasText("FINALIZADO")));
        }
        const QString id = held ? "1" : "100001";
        EXPECT_THAT(rows(Sql("SELECT ano, unico FROM matalumno WHERE rutalum = ? ORDER BY ano", rut)),
                    ElementsAre("2024|" + id, "2026|" + id));

        logIn();
        select(1, 0);
        user->click("Ficha Matricula");
        const std::vector<Print> prints = printer.take();
        ASSERT_EQ(prints.size(), 2u);
        EXPECT_THAT(prints[0].text(), AllOf(HasText("Matrícula N° " + id + " "), HasText("APO1")));
        EXPECT_THAT(prints[1].text(), HasText("R3"));
        user->inModal([&] { user->click("Ficha Salud"); },
                      [](User& annex) {
                          EXPECT_EQ(annex.text("talla"), "121 CM");
                          annex.click("Salir");
                      });
        user->click("SALIR");

        // Without this the second pass would add another 2024 row for the student. The 2026 rows
        // stay, with their id, for that pass to clear.
        db().remove(matalumno(), Sql("WHERE ano = '2024'"));
        form.reset();
        user.emplace(form.emplace(services));
    }
}

// Two rows of one year under one id, as another program left them under the two spellings of a "K". The
// engines give them in no order of their own, and the embedded one in another order by each index.
TEST_P(MenuValidoTest, TwoRowsOfAYearUnderOneIdAreTheSameOneOnThePagesAndOnPaper) {
    StudentRecord twice = sampleRecord(8, "2026", "KINDER");
    twice.student.rutalum = "44.172.635-K";
    twice.student.letra = "B";
    saveRecord(db(), twice);
    // The stored row is the pattern for both copies, which differ in the last letter of the RUT
    // and in the first pick-up name. It is removed and the two are inserted again, the one with
    // the small k first.
    RecordExtras stored = db().first(matextras(), "WHERE unico = 8").value();
    stored.pickUp[0].name = "PRIMERA PERSONA";
    RecordExtras second = stored;
    second.rutalum = "44.172.635-k";
    second.pickUp[0].name = "SEGUNDA PERSONA";
    db().remove(matextras(), "WHERE unico = 8");
    db().insert(matextras(), second);
    db().insert(matextras(), stored);

    logIn();
    user->doubleClickCell("Grid1", 0, 0);
    const QStringList listed = user->gridRows("Grid2");
    const auto line = std::ranges::find_if(listed, [](const QString& row) { return row.endsWith("-K"); });
    user->doubleClickCell("Grid2", static_cast<int>(line - listed.begin()), 0);
    ASSERT_EQ(user->text("Container6.Text2"), "44.172.635-K");
    user->click(consult);
    const bool secondShown = pages().contains("SEGUNDA PERSONA");
    // Exactly one of the names may show, whichever it is; equal answers would mean both or
    // neither. The printed sheet must then carry the same name as the pages.
    EXPECT_NE(secondShown, pages().contains("PRIMERA PERSONA"));
    user->click(previous);
    user->click("Ficha Matricula");
    const std::vector<Print> prints = printer.take();
    ASSERT_EQ(prints.size(), 2u);
    EXPECT_EQ(prints[1].text().contains("SEGUNDA PERSONA"), secondShown);
    EXPECT_EQ(prints[1].text().contains("PRIMERA PERSONA"), !secondShown);
}

} // namespace
} // namespace fichero
