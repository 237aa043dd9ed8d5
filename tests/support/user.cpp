/*
 * Works a window through synthetic mouse and key events. Controls are looked up afresh by name or
 * caption on each call, beginning at the window, and events go to the control found or to the one
 * with the focus. Clicks and key presses first make the window active. For modal dialogs, a timer
 * polls from inside the event loop in which the opening call blocks, and hands each new dialog to
 * its own User.
 */
#include "support/user.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabBar>
#include <QTest>
#include <QTimer>

namespace fichero {
namespace {

// A line edit gives its displayed text, mask blanks included. Widgets not named here answer
// through Qt's "text" property, as labels and buttons do; one without it gives an empty string.
QString captionOf(const QWidget* widget) {
    if (const auto* box = qobject_cast<const QLineEdit*>(widget)) return box->displayText();
    if (const auto* box = qobject_cast<const QPlainTextEdit*>(widget)) return box->toPlainText();
    if (const auto* list = qobject_cast<const QComboBox*>(widget)) return list->currentText();
    if (const auto* group = qobject_cast<const QGroupBox*>(widget)) return group->title();
    return widget->property("text").toString();
}

// The nearest match wins, so that "Text1" is not taken from a container that has one of its own.
QWidget* findBelow(const QWidget* root, const QString& name) {
    QWidget* best = nullptr;
    const auto rank = [root](const QWidget* widget) {
        int depth = 0;
        for (const QWidget* above = widget; above != root; above = above->parentWidget())
            ++depth;
        // Pairs compare from the left, and false sorts before true: a visible control three levels
        // down, (false, 3), beats a hidden one directly below, (true, 1). On a tie the first one
        // found stays.
        return std::pair(!widget->isVisible(), depth);
    };
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        const bool named = widget->objectName() == name || (qobject_cast<QAbstractButton*>(widget) &&
                                                            captionOf(widget).replace('\n', ' ') == name);
        // findChildren() also descends into dialogs whose parent is this window; their controls
        // belong to another window and are passed over.
        if (named && widget->window() == root->window() && (!best || rank(widget) < rank(best)))
            best = widget;
    }
    return best;
}

// The tab of a page of the window's tabs that has this caption.
std::optional<std::pair<QTabBar*, int>> tabOf(const QWidget& window, const QString& caption) {
    for (QTabBar* bar : window.findChildren<QTabBar*>())
        for (int tab = 0; tab < bar->count(); ++tab)
            if (bar->isVisible() && bar->window() == &window && bar->tabText(tab).remove('&') == caption)
                return std::pair(bar, tab);
    return std::nullopt;
}

void activate(QWidget& window) {
    // A hidden window cannot become active, so waiting for it would only run into the timeout.
    if (!window.isVisible() || window.isActiveWindow()) return;
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isActiveWindow(); }));
}

} // namespace

User::User(QWidget& window) : window_(window) {
    window.show();
    activate(window);
}

QWidget* User::find(const QString& path) const {
    // The whole path is tried first, because a button's caption may itself contain a dot. Only
    // then is it split, and each name is sought below the control found before it.
    if (QWidget* whole = findBelow(&window_, path)) return whole;
    QWidget* widget = &window_;
    for (const QString& name : path.split('.')) {
        widget = findBelow(widget, name);
        if (!widget) throw std::runtime_error("The window has no control " + path.toStdString());
    }
    return widget;
}

void User::click(const QString& path) const {
    activate(window_);
    // Layout changes wait as posted events. Undelivered, they would leave the click aimed at a
    // place that the control is about to leave.
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (const auto tab = tabOf(window_, path)) {
        const auto [bar, index] = *tab;
        return QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }
    QWidget* widget = find(path);
    ASSERT_TRUE(widget->isVisible()) << path << " is not on the screen";
    // A check box answers on its square and caption, not on the room that the layout adds.
    const QPoint at =
        qobject_cast<QCheckBox*>(widget) ? QPoint(6, widget->height() / 2) : widget->rect().center();
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
}

void User::fill(const QString& path, const QString& text) const {
    click(path);
    // A failed assertion in click() returns only from click(), so the focus is checked here before
    // any key could reach another control.
    ASSERT_TRUE(focused(path)) << "the cursor did not go into " << path;
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Delete);
    type(text);
}

void User::type(const QString& text) const {
    for (const QChar letter : text) {
        if (letter == '\t' || letter == '\n')
            press(letter == '\t' ? Qt::Key_Tab : Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::Click, window_.focusWidget(), Qt::Key(letter.toUpper().unicode()),
                                QString(letter), Qt::NoModifier);
    }
}

void User::press(Qt::Key key, Qt::KeyboardModifiers modifiers) const {
    activate(window_);
    QTest::keyClick(window_.focusWidget() ? window_.focusWidget() : &window_, key, modifiers);
}

void User::pick(const QString& path, const QString& entry) const {
    auto* list = find<QComboBox>(path);
    const int index = list->findText(entry);
    ASSERT_GE(index, 0) << path << " does not offer " << entry;
    click(path);
    ASSERT_TRUE(list->view()->isVisible()) << path << " did not open";
    // Home makes the count independent of the current entry: index 2 is then two steps down.
    QTest::keyClick(list->view(), Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(list->view(), Qt::Key_Down);
    QTest::keyClick(list->view(), Qt::Key_Return);
}

void User::clickCell(const QString& grid, int row, int column) const {
    activate(window_);
    auto* view = find<QAbstractItemView>(grid);
    const QModelIndex cell = view->model()->index(row, column);
    ASSERT_TRUE(view->isVisible() && cell.isValid()) << grid << " shows no such cell";
    // A cell scrolled out of view has its rectangle outside the viewport, where a click would miss
    // it.
    view->scrollTo(cell);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
}

void User::doubleClickCell(const QString& grid, int row, int column) const {
    ASSERT_NO_FATAL_FAILURE(clickCell(grid, row, column));
    auto* view = find<QAbstractItemView>(grid);
    const QRect cell = view->visualRect(view->model()->index(row, column));
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
}

QString User::text(const QString& path) const {
    return captionOf(find(path));
}

QStringList User::gridRows(const QString& grid) const {
    // Read from the model, so rows scrolled out of sight and hidden columns are included.
    const QAbstractItemModel* model = find<QAbstractItemView>(grid)->model();
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells << model->index(row, column).data().toString();
        rows << cells.join('|');
    }
    return rows;
}

bool User::ticked(const QString& path) const {
    return find<QAbstractButton>(path)->isChecked();
}

bool User::sees(const QString& caption) const {
    return std::ranges::any_of(window_.findChildren<QWidget*>(), [&](const QWidget* widget) {
        return widget->isVisible() && captionOf(widget) == caption;
    });
}

void User::inModal(const std::function<void()>& open, const std::function<void(User&)>& work) const {
    whileModal(open, work);
    activate(window_);
}

void whileModal(const std::function<void()>& open, const std::function<void(User&)>& work) {
    whileModal(open, std::vector{work});
}

void whileModal(const std::function<void()>& open, const std::vector<std::function<void(User&)>>& works) {
    // A dialog that is already open, as when calls are nested, must not be taken for the new one.
    const QWidget* before = QApplication::activeModalWidget();
    size_t opened = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const QPointer modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!modal || modal == before) return;
        // The work runs event loops of its own, in which a running timer would start the next work
        // on this same dialog.
        watch.stop();
        try {
            User user(*modal);
            // One dialog too many makes at() throw, which is reported below; it is counted all the
            // same.
            works.at(opened++)(user);
        } catch (const std::exception& error) {
            // An exception must not travel through Qt's event loop, so it becomes a test failure
            // here.
            ADD_FAILURE() << error.what();
        }
        // The QPointer is null if the work had the dialog deleted. One left open is closed, or
        // open() would not return.
        if (modal && modal->isVisible()) {
            ADD_FAILURE() << modal->objectName() << " was left open";
            modal->done(QDialog::Rejected);
        }
        watch.start();
    });
    watch.start(0);
    open();
    EXPECT_EQ(opened, works.size()) << "windows opened";
}

void User::expectFitsScreen(const QString& name) const {
    QApplication::processEvents();
    // What a title bar and a task bar leave.
    const QSize room(1350, 690);
    // The larger of both in each direction: a hint of 1400×500 and a size of 800×600 need
    // 1400×600, which is too wide.
    const QSize needed = window_.minimumSizeHint().expandedTo(window_.size());
    EXPECT_TRUE(needed.width() <= room.width() && needed.height() <= room.height())
        << name << " takes " << needed.width() << "×" << needed.height();

    const QString folder = qEnvironmentVariable("FICHERO_TEST_PICTURES");
    if (!folder.isEmpty()) window_.grab().save(folder + '/' + name + ".png");
}

} // namespace fichero
