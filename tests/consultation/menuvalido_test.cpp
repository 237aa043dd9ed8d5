#include "consultation/forms/menuvalido.h"
#include "enrollment/record_store.h"
#include "start/areas/sample_people.h"
#include "support/installation_test.h"
#include "support/user.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTableView>

namespace fichero {
namespace {

using testing::AllOf;
using testing::ElementsAre;

const QString consult = "Consulta por pantalla Ficha del Alumno";
const QString surveys = "Encuestas Beneficios y Constancias";
const QString previous = "PAGINA ANTERIOR";
const QString nobody = "AVISO: DEBE SELECCIONAR AL ALUMNO A CONSULTA............";

class MenuValidoTest : public InstallationTest {
protected:
    MenuValidoTest() {
        db().insertAll(accesos(), {{"44.172.635-K", 1234}, {"", 0}});
        db().insertAll(listacursos(), {{"TERCERO MEDIO", "A", 2}, {"KINDER", "B", 1}});

        record.student.letra = "A";
        record.health = {.peso = "55 KG", .doc = {"SI"}};
        record.survey.relnovaanu = "X";
        record.family.separados = "SI";
        saveRecord(db(), record);

        const auto add = [&](Student student, const char* course, const char* letter, const char* real = "") {
            student.cursole = course, student.letra = letter, student.real2024 = real;
            db().insert(matalumno(), student);
        };
        add({2, "2026", "ZAPIOLA", "B", "SIN FAMILIA", "40.000.002-2"}, "KINDER", "B");
        add({3, "2026", "ÁLAMOS", "B", "LUZ", "40.000.003-3"}, "KINDER", "B");
        add({4, "2026", "ÁLAMOS", "A", "PAZ", "40.000.004-4"}, "KINDER", "B");
        add({5, "2025", "DE OTRO", "AÑO", "EVA", "40.000.005-5"}, "KINDER", "B");
        add({6, "2026", "SIN", "LETRA", "ANA", "40.000.006-6"}, "KINDER", "Z", "S");
        add({7, "2026", "NO", "REAL", "LÍA", "40.000.007-7"}, "KINDER", "Z");
        user.emplace(form.emplace(services));
    }

    void logIn() {
        user->type("44172635k\n001234\n\n");
        EXPECT_THAT(messages.take(), ElementsAre("AVISO: Acceso Correcto................"));
    }

    void select(int section, int student) {
        user->doubleClickCell("Grid1", section, 0);
        user->doubleClickCell("Grid2", student, 0);
    }

    // What every box of the four pages shows.
    QStringList pages() const {
        const auto* stack =
            dynamic_cast<RecordPages*>(user->find("Container1")->parentWidget()->parentWidget());
        QStringList shown;
        for (const auto* box : stack->findChildren<QLineEdit*>())
            shown << box->displayText();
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
    for (const char* typed : {"44172635K\n123\n\n", "111111111\n1234\n\n", "\n\n\n"}) {
        user->type(typed);
        EXPECT_THAT(messages.take(), ElementsAre("AVISO: Dtos Accesos incorrectos................"));
        EXPECT_EQ(user->text("Container9.Text1") + user->text("Container9.Text2"), "__.___.___-_");
        EXPECT_FALSE(user->visible("Container6"));
    }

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
    std::vector<int> rows;
    for (const QModelIndex& cell : user.find<QAbstractItemView>(grid)->selectionModel()->selectedRows())
        rows.push_back(cell.row());
    return rows;
}

TEST_P(MenuValidoTest, OnlyTheFirstColumnOfEachGridChoosesAndTheHighlightMarksWhatWasChosen) {
    logIn();
    EXPECT_TRUE(highlighted(*user, "Grid1").empty() && highlighted(*user, "Grid2").empty());
    user->doubleClickCell("Grid1", 0, 1);
    user->doubleClickCell("Grid2", 0, 2);
    EXPECT_EQ(user->text("Container6.Text1") + user->text("Container6.Text2"), "1");
    EXPECT_TRUE(highlighted(*user, "Grid1").empty() && highlighted(*user, "Grid2").empty());

    user->doubleClickCell("Grid1", 0, 0);
    EXPECT_THAT(user->gridRows("Grid2"), ElementsAre(HasText("PAZ"), HasText("LUZ"), HasText("ZAPIOLA")));
    EXPECT_THAT(highlighted(*user, "Grid1"), ElementsAre(0));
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

    user->doubleClickCell("Grid1", 1, 0);
    EXPECT_EQ(user->text("Container6.Text3"), "");
    EXPECT_THAT(highlighted(*user, "Grid1"), ElementsAre(1));
    EXPECT_TRUE(highlighted(*user, "Grid2").empty());
}

TEST_P(MenuValidoTest, TheLongestNameIsShownWholeInTheGridAndInTheSelection) {
    const auto longest = [](int length) {
        return QString("MONTSERRAT WAGNER ÁLVAREZ ").repeated(3).left(length);
    };
    Student student{8, "2026", longest(20), longest(20), longest(30), "40.000.008-8"};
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
    user->fill("Container1.Text2", "CAMBIADO");
    user->click("Container2.Ninguna");
    for (int page = 0; page < 3; ++page)
        user->click("PAGINA SIGUIENTE");
    user->expectFitsScreen("menuvalido-pagina4");
    EXPECT_TRUE(user->sees("CURSO DEL ALUMNO ANO 2025"));
    EXPECT_FALSE(user->sees("ENVIAR Y FINALIZAR") || user->sees("SALIR"));
    for (int page = 0; page < 4; ++page)
        user->click(previous);
    EXPECT_EQ(user->text("Container6.Text2"), record.student.rutalum);

    select(0, 2);
    user->click(consult);
    EXPECT_EQ(pages(), withoutFamily);
    EXPECT_EQ(snapshot(), before);
}

TEST_P(MenuValidoTest, TheButtonsActOnTheSelectedStudent) {
    clock.time.setDate({2026, 3, 5});
    logIn();
    select(1, 0);
    for (const char* button : {"Ficha Matricula", "Autorización Salida", "Autorización cambio de Muda Ropa"})
        user->click(button);

    const QString student = "EMILIA PAZ BRENDAL HUERZAL";
    const QString guardian = "HUERZAL JOVERAL ISIDORA";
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
    db().insert(matapoderado(), {.unico = 0, .paterno = "SIN NUMERO"});
    logIn();
    for (const QString& button :
         QStringList{consult, "Ficha Matricula", "Ficha Salud", surveys, "Autorización Salida"})
        user->click(button);

    const QString noCourse = "Aviso: Debe seleccionar curso del alumno...";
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

} // namespace
} // namespace fichero
