/*
 * Drives several office forms from the keyboard and compares the stops of the cursor with
 * hand-written orders. A case names a form, an optional click that brings up one of its pages, and
 * the expected sequence of controls. The test first checks that the sequence leaves out no
 * changeable control, then walks the form with Tab and again with Enter. The walk reports listed
 * controls under their short names and unlisted changeable ones by description, so an extra stop,
 * a skipped one or a swapped pair breaks the comparison.
 */
#include "office/forms/detalle2022.h"
#include "office/forms/ficha2017.h"
#include "office/forms/ingche.h"
#include "office/forms/menuconfirma.h"
#include "office/forms/morosidad.h"
#include "office/forms/morosidad2.h"
#include "office/forms/rapido50.h"
#include "support/installation_test.h"
#include "support/user.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

namespace fichero {
namespace {

using testing::IsEmpty;

// What a clerk can change: a box that takes typing, a list, a spinner or a tick, wherever it is usable.
bool changeable(const QWidget* control) {
    // Visibility is asked relative to the window, so a control on a hidden page does not count,
    // while one on the current page does whether or not the window itself is on screen.
    if (!control->isEnabled() || !control->isVisibleTo(control->window())) return false;
    // A spinner holds a line edit of its own as a child; counting that as well would report the
    // same control twice.
    if (const auto* box = qobject_cast<const QLineEdit*>(control))
        return !box->isReadOnly() && !qobject_cast<const QAbstractSpinBox*>(control->parentWidget());
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(control)) return !memo->isReadOnly();
    return qobject_cast<const QComboBox*>(control) || qobject_cast<const QAbstractSpinBox*>(control) ||
           qobject_cast<const QCheckBox*>(control);
}

// The last part falls back to the text property when there is no accessible name, and stays empty
// for a class that has no such property.
QString describe(const QWidget* control) {
    return QString("%1 %2 «%3»")
        .arg(control->metaObject()->className(), control->objectName(),
             control->accessibleName().isEmpty() ? control->property("text").toString()
                                                 : control->accessibleName());
}

// The family's three panels are laid out alike.
QStringList familyMember(const QString& panel) {
    // The sequence is the expected cursor order, not the numeric one: Text9 comes after Text11.
    // Passing "Container2" gives "Container2.Text1" and so on, 29 names per panel.
    QStringList names;
    for (const char* control :
         {"Text1",  "Text2",  "Text3",  "Text4",  "Text5",  "Text6",  "Text7",  "Text8",   "Text10", "Text11",
          "Text9",  "Text12", "Combo1", "Text18", "Check1", "Check2", "Text15", "Check3",  "Check4", "Text13",
          "Check5", "Check6", "Text14", "Check7", "Check8", "Text16", "Check9", "Check10", "Check11"})
        names << panel + '.' + control;
    return names;
}

const QStringList student{"Container1.Text2",  "Container1.Text3",  "Container1.Text4",  "Container1.Text5",
                          "Container1.Text6",  "Container1.Check1", "Container1.Check2", "Container1.Text8",
                          "Container1.Text9",  "Container1.Text10", "Container1.Text12", "Container1.Text11",
                          "Container1.Text13", "Container1.Check3", "Container1.Check4"};
const QStringList otherData{
    "Container5.Check1", "Container5.Check2", "Container5.Check3", "Container5.Text4",  "Container5.Check4",
    "Container5.Check5", "Container5.Check6", "Container5.Text5",  "Container5.Text7",  "Container5.Text12",
    "Container5.Text10", "Container5.Text15", "Container5.Text13", "Container5.Text14", "Container5.Text1",
    "Container5.Text2",  "Container5.Text3",  "Container5.Text6",  "Container5.Text8",  "Container5.Text9",
    "Container5.Text11", "Container5.Text16", "Container5.Text17", "Container5.Text18", "Container5.Text19",
    "Container5.Text20", "Container5.Text21", "Container5.Text22", "Container5.Text23"};
// The summary's pages hold nothing to change, and the discount is read-only but recomputes the fee when left.
const QStringList payment{"nuevo",    "antiguo", "valmatricula", "fecufdia",     "ufdia",
                          "cursos",   "motivo",  "menporcen",    "MAT.efectivo", "ANU.efectivo",
                          "tcredito", "tdebito", "concup",       "cantcuotas"};

// The order must hold at least one name, because its front is where the walk starts and where it
// has to come back.
struct Case {
    QString form;
    QString first; // a button or a tab to click before the keys, if any
    QStringList order;
};

class KeyboardTest : public InstallationTest {
protected:
    // Any name not matched above the last line opens Morosidad2, so a new form needs its own test
    // before that line.
    std::unique_ptr<Form> open(const QString& form) {
        if (form == "detalle2022") return std::make_unique<Detalle2022>(services, "11.111.111-1");
        if (form == "ficha2017") return std::make_unique<Ficha2017>(services, 7, "2022", "", "");
        if (form == "ingche") return std::make_unique<IngChe>(services, "MAT", sheet, nullptr);
        if (form == "rapido50") return std::make_unique<Rapido50>(services, nullptr);
        if (form == "menuconfirma") return std::make_unique<MenuConfirma>(services);
        if (form == "morosidad") return std::make_unique<Morosidad>(services);
        return std::make_unique<Morosidad2>(services, SectionDebt{}, nullptr);
    }

    // Being a fixture member, it outlives the forms that the test body opens with it.
    PaymentSheet sheet{.plan = {7, "2022"}};
};
ON_SQLITE(KeyboardTest);

// Puts the cursor into the first control of `order`, then presses `key` until it comes back there, and
// answers with the stops of the cursor: all of them, and by name those of `order` and the other changeable
// ones. Enter presses a button, as it should: over a button the walk goes on with Tab.
std::pair<QStringList, QWidgetList> walk(const User& user, const std::map<const QWidget*, QString>& names,
                                         QWidget* first, Qt::Key key) {
    first->setFocus(Qt::OtherFocusReason);
    QStringList passed;
    QWidgetList stops;
    // The limit ends a walk whose key never leads back to the start. It must stay above the
    // longest cycle: the first detalle2022 case alone has 15 + 3 × 29 = 102 listed controls,
    // besides any buttons.
    for (int presses = 0; presses < 300; ++presses) {
        QWidget* at = user.window().focusWidget();
        // On the first pass the cursor is still on the starting control, so without the check on
        // presses the walk would end with nothing recorded.
        if (presses > 0 && at == first) break;
        stops << at;
        // A listed control is recorded even if it is not changeable, which lets a case include a
        // read-only box. Other unchangeable stops, such as buttons, go into the stops alone.
        if (const auto named = names.find(at); named != names.end())
            passed << named->second;
        else if (changeable(at))
            passed << describe(at);
        user.press(key == Qt::Key_Return && qobject_cast<QPushButton*>(at) ? Qt::Key_Tab : key);
    }
    return {passed, stops};
}

TEST_P(KeyboardTest, TabAndEnterReachEveryControlThatAClerkCanChangeInReadingOrder) {
    const std::vector<Case> cases{
        {"detalle2022",
         {},
         student + familyMember("Container2") + familyMember("Container3") + familyMember("Container4")},
        {"detalle2022", "OTROS ANTECEDENTES DEL ALUMNO", student + otherData},
        {"ficha2017", {}, payment},
        {"ficha2017", "Datos del Apoderado", payment},
        {"ficha2017", "Antecedentes Academicos", payment},
        {"ingche", {}, {"nroche", "fecche", "tipche", "banche", "valche", "plache"}},
        {"rapido50", {}, {"buscar"}},
        {"menuconfirma", {}, {"Text1"}},
        {"morosidad", {}, {"fecha", "ano"}},
        {"morosidad2", {}, {"emision"}},
    };
    for (const Case& c : cases) {
        // A fresh form for each case keeps the page chosen and the state left by one case out of
        // the next.
        const std::unique_ptr<Form> form = open(c.form);
        const User user(*form);
        // The click has to come before the checks below, since they go by what is visible at that
        // moment.
        if (!c.first.isEmpty()) user.click(c.first);
        const QString which = c.form + (c.first.isEmpty() ? "" : " after " + c.first);
        std::map<const QWidget*, QString> names;
        for (const QString& name : c.order)
            names[user.find(name)] = name;

        QStringList missing;
        // This search does not depend on focus, so it also finds a changeable control that no key
        // reaches. Comparing windows leaves out children that are windows of their own.
        for (const QWidget* control : form->findChildren<QWidget*>())
            if (control->window() == form.get() && changeable(control) && !names.contains(control))
                missing << describe(control);
        EXPECT_THAT(missing, IsEmpty()) << which << " has controls that the case leaves out";

        QWidget* first = user.find(c.order.front());
        const auto [tabbed, stops] = walk(user, names, first, Qt::Key_Tab);
        EXPECT_EQ(tabbed, c.order) << which << " with Tab";
        QStringList unreached;
        // Unlisted buttons do not show up in the names passed, so they are looked for among the
        // raw stops of the Tab walk.
        for (QPushButton* button : form->findChildren<QPushButton*>())
            if (button->isEnabled() && button->isVisible() && !stops.contains(button))
                unreached << describe(button);
        EXPECT_THAT(unreached, IsEmpty()) << which << " has buttons that Tab does not reach";
        EXPECT_EQ(walk(user, names, first, Qt::Key_Return).first, c.order) << which << " with Enter";
        // Leaving a control can run the form's own code, and neither walk may have raised a
        // message by doing so.
        EXPECT_THAT(messages.take(), IsEmpty()) << which;
    }
}

} // namespace
} // namespace fichero
