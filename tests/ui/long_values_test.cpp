#include "consultation/forms/enfer10.h"
#include "consultation/forms/menuvalido.h"
#include "consultation/tables.h"
#include "core/years.h"
#include "enrollment/forms/record_pages.h"
#include "enrollment/forms/wizard_form.h"
#include "enrollment/tables.h"
#include "office/forms/detalle2022.h"
#include "office/forms/menuconfirma.h"
#include "office/forms/morosidad2.h"
#include "support/installation_test.h"
#include "support/user.h"

#include <QLineEdit>
#include <QTableView>

namespace fichero {
namespace {

// As long as its column holds, and in wide capitals.
QString longest(int length) {
    return QString("MONTSERRAT WAGNER ÁLVAREZ ").repeated(3).left(length);
}
const QString longestName = longest(20) + ' ' + longest(20) + ' ' + longest(30);

// A box, or with `column` a grid's column, that shows the longest value of its column.
struct Shown {
    QString path;
    int length;
    int column = -1;
};

struct Window {
    QString picture;
    std::function<std::unique_ptr<QWidget>(const Services&)> open;
    // Brings the boxes on screen, as a user would find them.
    std::function<void(User&)> reach;
    std::vector<Shown> shown;
};

// Turns the record pages of a window to `page`, counted from 0.
std::function<void(User&)> recordPage(int page) {
    return [page](User& user) {
        auto* pages = dynamic_cast<RecordPages*>(user.find("Container1")->parentWidget()->parentWidget());
        dynamic_cast<QStackedWidget&>(*pages->parentWidget()).setCurrentWidget(pages);
        pages->setCurrentIndex(page);
    };
}

SectionDebt longestDebt() {
    return {"KINDER",
            "A",
            {"2023", QDate(2024, 3, 15)},
            {{longestName, "40.000.001-K", "1/10", QDate(2023, 3, 5), Decimal(10000), longestName}},
            Decimal(10000)};
}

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
     {{"Container2.Text17", 15}, {"Container3.Text17", 15}, {"Container4.Text17", 15}}},
    {"largo-menuvalido",
     [](const Services& services) { return std::make_unique<MenuValido>(services); },
     [](User& user) { user.type("44172635k\n001234\n\n"); },
     {{"Container6.Text3", 72}, {"Grid2", 20, 0}, {"Grid2", 20, 1}, {"Grid2", 30, 2}, {"Grid2", 12, 3}}},
    {"largo-menuconfirma",
     [](const Services& services) { return std::make_unique<MenuConfirma>(services); },
     {},
     {{"Text2", 72}}},
    {"largo-enfer10",
     [](const Services& services) {
         return std::make_unique<Enfer10>(services, Enrollee{.name = longestName}, HealthSheet{}, nullptr);
     },
     {},
     {{"peso", 15}}},
    {"largo-morosidad2",
     [](const Services& services) { return std::make_unique<Morosidad2>(services, longestDebt()); },
     {},
     {{"alumno", 72}, {"apoderado", 72}, {"muestraxx", 72, 0}}},
};

class LongValuesTest : public InstallationTest {
protected:
    LongValuesTest() {
        db().insert(accesos(), {"44.172.635-K", 1234});
        // Of no section of the list, so that the browser opens on it.
        Student student{8, years::staff, longest(20), longest(20), longest(30), "40.000.008-8"};
        student.cursole = "KINDER", student.letra = "Z", student.real2024 = "S";
        db().insert(matalumno(), student);
    }
};
ON_SQLITE(LongValuesTest);

TEST_P(LongValuesTest, EachBoxShowsTheLongestValueOfItsColumnWholeAtTheWindowsOpeningSize) {
    for (const Window& window : windows) {
        SCOPED_TRACE(window.picture.toStdString());
        const std::unique_ptr<QWidget> form = window.open(services);
        User user(*form);
        if (window.reach) window.reach(user);
        messages.take();
        QApplication::processEvents();

        for (const Shown& each : window.shown) {
            const QString value = each.length == 72 ? longestName : longest(each.length);
            if (each.column >= 0) {
                const auto* grid = user.find<QTableView>(each.path);
                const int width = grid->fontMetrics().horizontalAdvance(value);
                // The text, and the margins that the style leaves on either side.
                EXPECT_GE(grid->columnWidth(each.column), width + 6) << each.path << ' ' << each.column;
                EXPECT_LE(grid->columnViewportPosition(each.column) + grid->columnWidth(each.column),
                          grid->viewport()->width())
                    << each.path << ' ' << each.column;
                continue;
            }
            auto* box = user.find<QLineEdit>(each.path);
            box->setText(value);
            box->setCursorPosition(0);
            // The text, the frame and the margins inside it.
            EXPECT_GE(box->width(), box->fontMetrics().horizontalAdvance(value) + 8) << each.path;
        }
        user.expectFitsScreen(window.picture);
    }
}

} // namespace
} // namespace fichero
