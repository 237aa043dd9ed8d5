/*
 * Works through windows as a restless user would, filling boxes and pressing buttons until each
 * window closes. explore runs an action under watch, useNewWindow picks up the form that it
 * opened, and useWindow uses the controls one by one, each again through explore, so windows
 * opened from windows are handled by recursion. inUse_ keeps a window from being entered twice on
 * the way.
 */
#include "faults/explorer.h"

#include "support/user.h"
#include "ui/boxes.h"
#include "ui/form.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace fichero {
namespace {

// The order in which the controls of a window are used.
enum class Turn { Box, Tick, List, Grid, Button, StepBack, Exit, Never };

// Judged from the present state, since a control may be hidden, disabled or emptied by the use of
// another. Buttons are told apart by their text: an exit must match whole, a step back only in
// part.
Turn turnOf(const QWidget* widget) {
    if (!widget->isVisible() || !widget->isEnabled()) return Turn::Never;
    if (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget))
        return widget->property("readOnly").toBool() ? Turn::Never : Turn::Box;
    if (qobject_cast<const QCheckBox*>(widget)) return Turn::Tick;
    if (qobject_cast<const QComboBox*>(widget)) return Turn::List;
    if (const auto* grid = qobject_cast<const QTableView*>(widget))
        return grid->model()->rowCount() > 0 ? Turn::Grid : Turn::Never;
    const auto* button = qobject_cast<const QPushButton*>(widget);
    if (!button) return Turn::Never;

    static const QRegularExpression back("PAGINA ANTERIOR|OTRO ALUMNO|Alumno Nuevo|Busca Paciente");
    static const QRegularExpression exit("^(Salir|SALIR|Cancelar)$");
    if (button->text().contains(exit)) return Turn::Exit;
    return button->text().contains(back) ? Turn::StepBack : Turn::Button;
}

QWidget* nextControl(const QWidget& window, const QSet<QWidget*>& used) {
    QWidget* next = nullptr;
    Turn earliest = Turn::Never;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // Children include the controls of dialogs that belong to this window; those are left to
        // their own turn.
        if (used.contains(widget) || widget->window() != &window) continue;
        // Check boxes go backwards, which leaves the first of each choice ticked.
        const Turn turn = turnOf(widget);
        // The strict comparison keeps the first control found of each kind, and Never can never be
        // chosen because nothing starts later than it.
        if (turn < earliest || (turn == earliest && turn == Turn::Tick))
            std::tie(next, earliest) = std::pair(widget, turn);
    }
    return next;
}

// What each control holds, to tell which of them a button has loaded or cleared.
QHash<QWidget*, QVariantList> holdings(const QSet<QWidget*>& controls) {
    QHash<QWidget*, QVariantList> held;
    for (QWidget* control : controls) {
        // A grid is compared by its number of rows only. A property that a control lacks gives the
        // same invalid value both times and so never counts as a change.
        const auto* grid = qobject_cast<QTableView*>(control);
        held[control] = {grid ? grid->model()->rowCount() : 0, control->property("displayText"),
                         control->property("checked"), control->property("currentText")};
    }
    return held;
}

// Goes through the keyboard so that the box's own limits and filters apply. With empty text it
// just clears the box.
void paste(QWidget* box, const QString& text) {
    box->setFocus();
    QApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

void typeAndLeave(QWidget* box, const QString& keys) {
    paste(box, {});
    QTest::keyClicks(box, keys);
    QTest::keyClick(box, Qt::Key_Tab);
}

// Backwards, since it is a first cell that chooses or closes.
void activateCells(QTableView* grid) {
    const QAbstractItemModel* model = grid->model();
    // Tries the last row, then the first. The visibility check stops the walk once a cell has
    // closed the window.
    for (const int row : {model->rowCount() - 1, 0})
        for (int column = model->columnCount() - 1; column >= 0 && grid->isVisible(); --column) {
            grid->setCurrentIndex(model->index(row, column));
            QTest::keyClick(grid, Qt::Key_Return);
        }
}

} // namespace

void Explorer::explore(const Action& action) {
    manner_([&] { watchForWindows(action); });
}

// A modal window is found from inside its own event loop, any other after the action.
void Explorer::watchForWindows(const Action& action) {
    // With an interval of 0 it fires whenever an event loop is idle, including the one that a
    // modal window runs while the action is still blocked in it.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [this] { useNewWindow(); });
    watch.start(0);
    EXPECT_NO_THROW(action());
    watch.stop();
    useNewWindow();
}

void Explorer::useNewWindow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!dynamic_cast<Form*>(window) || !window->isVisible() || inUse_.contains(window)) continue;
        inUse_ << window;
        useWindow(*window);
        inUse_.remove(window);
        // Stops after one window, because using it may have destroyed others in the list being
        // walked.
        return;
    }
}

void Explorer::useWindow(QWidget& window) {
    SCOPED_TRACE(window.objectName().toStdString());
    windowsSeen << window.objectName();
    // Turns null if the window is destroyed while one of its controls is used.
    const QPointer alive = &window;
    QSet<QWidget*> used;
    while (alive && window.isVisible()) {
        const User withTheKeyboard(window);
        QWidget* control = nextControl(window, used);
        // Controls that have been used are not offered again, so running out of them means that no
        // exit worked. The window is then closed by force to let the run go on.
        if (!control) {
            ADD_FAILURE() << "no button leaves the window";
            return dynamic_cast<Form&>(window).leave();
        }
        const bool loads = turnOf(control) == Turn::Grid || turnOf(control) == Turn::Button;
        const auto before = holdings(loads ? used : QSet<QWidget*>());
        explore([&] {
            if (alive) use(control);
        });
        if (alive && loads) {
            const auto after = holdings(used);
            // Boxes that the button loaded or cleared become unused again, so they are filled anew
            // before the next button. The button itself is added afterwards, which keeps it from
            // being pressed forever.
            used.removeIf([&](QWidget* each) { return before[each] != after[each]; });
        }
        used << control;
    }
}

void Explorer::use(QWidget* control) {
    switch (turnOf(control)) {
    case Turn::Box:
        paste(control, input_.text);
        if (auto* box = qobject_cast<QLineEdit*>(control)) fill(box);
        break;
    case Turn::List: QTest::keyClick(control, Qt::Key_Down); break;
    case Turn::Grid: activateCells(qobject_cast<QTableView*>(control)); break;
    case Turn::Never: break;
    // Clicks near the left edge, where a check box has its mark; the middle of a wide one may be
    // empty space.
    default: QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(6, control->height() / 2));
    }
}

void Explorer::fill(QLineEdit* box) {
    const auto isKey = [](const QLineEdit* each) {
        return each->echoMode() == QLineEdit::Password && each->isVisible();
    };
    // A visible password box marks the window as a login, which needs the RUT of a known user
    // instead of an ordinary one.
    const bool atLogin = std::ranges::any_of(box->window()->findChildren<QLineEdit*>(), isKey);
    const QString name = box->window()->objectName() + '.' + box->objectName();

    QStringList attempts;
    if (dynamic_cast<DateBox*>(box))
        attempts = {"31022023", "99999999", "01010000", input_.date};
    else if (dynamic_cast<RutBox*>(box))
        attempts = {"99999999X", atLogin ? input_.loginRut : input_.rut};
    else if (isKey(box))
        attempts = {input_.number, "1234"};
    else if (box->validator() && !dynamic_cast<TextBox*>(box)) // a text box's only counts characters
        attempts = {input_.number};
    if (input_.named.contains(name)) attempts << input_.named[name];

    QTest::keyClick(box, Qt::Key_Tab);
    for (const QString& keys : attempts)
        if (box->isVisible()) typeAndLeave(box, keys);
}

} // namespace fichero
