#include "ui/form.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

#include <numeric>

namespace fichero {
namespace {

void collectInReadingOrder(QWidget* widget, QWidgetList& order);

// The tabs, then each page: Tab goes from the tabs into the page shown.
void collectInReadingOrder(QTabWidget& tabs, QWidgetList& order) {
    order << tabs.tabBar();
    for (int page = 0; page < tabs.count(); ++page)
        collectInReadingOrder(tabs.widget(page), order);
}

void collectInReadingOrder(QLayout* layout, QWidgetList& order) {
    std::vector<int> items(layout->count());
    std::iota(items.begin(), items.end(), 0);
    if (const auto* grid = qobject_cast<QGridLayout*>(layout))
        std::ranges::stable_sort(items, {}, [grid](int item) {
            int row = 0, column = 0, span = 0;
            grid->getItemPosition(item, &row, &column, &span, &span);
            return std::pair(row, column);
        });

    for (const int index : items) {
        QLayoutItem* item = layout->itemAt(index);
        if (item->layout()) collectInReadingOrder(item->layout(), order);
        if (item->widget()) collectInReadingOrder(item->widget(), order);
    }
}

void collectInReadingOrder(QWidget* widget, QWidgetList& order) {
    if (const auto* area = qobject_cast<QScrollArea*>(widget); area && area->widget())
        collectInReadingOrder(area->widget(), order);
    else if (auto* tabs = qobject_cast<QTabWidget*>(widget))
        collectInReadingOrder(*tabs, order);
    else if (widget->layout())
        collectInReadingOrder(widget->layout(), order);
    else if (widget->focusPolicy() != Qt::NoFocus)
        order << widget;
}

QWidgetList readingOrder(QWidget* root) {
    QWidgetList order;
    collectInReadingOrder(root, order);
    return order;
}

bool takesTab(const QWidget* control, const QWidget* window) {
    return control->isEnabled() && control->isVisibleTo(window) && (control->focusPolicy() & Qt::TabFocus);
}

const char* const wayBack = "wayBack";

} // namespace

Form::Form(const Services& services, const QString& name, const QString& caption, int frame, QWidget* parent)
    : QDialog(parent, (parent ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      services_(services), closeBox_(frame & CloseBox) {
    setObjectName(name);
    setTitle(*this, caption);
    setWindowFlag(Qt::WindowCloseButtonHint, frame & CloseBox);
    setWindowFlag(Qt::WindowMinimizeButtonHint, frame & MinimizeBox);
    setWindowFlag(Qt::WindowMaximizeButtonHint, frame & MaximizeBox);
}

// Escape and the window manager's close both end up here.
void Form::reject() {
    if (closeBox_) QDialog::reject();
}

void Form::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        QDialog::keyPressEvent(event);
    else if (auto* button = qobject_cast<QPushButton*>(focusWidget()))
        button->click();
    else
        moveFocus(true, true);
}

// Qt's own chain would do, were it not for the controls that pass the focus on to another, such as tabs or a
// panel that sends it to one of its boxes: wherever they stand in the chain, Tab jumps from there to where
// they send it, and what stands in between is never reached. So Tab and Enter walk the layouts themselves.
bool Form::focusNextPrevChild(bool next) {
    moveFocus(next, false);
    return true;
}

void Form::moveFocus(bool next, bool byEnter) {
    const QWidgetList order = readingOrder(this);
    const QWidget* current = focusWidget();
    // The cursor may stand in a part of a control rather than in the control itself.
    const auto at = std::ranges::find_if(order, [current](const QWidget* control) {
        return current && (control == current || control->isAncestorOf(current));
    });
    if (at == order.end()) {
        QDialog::focusNextPrevChild(next);
        return;
    }

    const auto reason = next ? Qt::TabFocusReason : Qt::BacktabFocusReason;
    const auto count = order.size();
    const auto from = at - order.begin();
    QWidget* passed = nullptr;
    for (qsizetype step = 1; step < count; ++step) {
        QWidget* candidate = order[(from + (next ? step : count - step)) % count];
        if (!takesTab(candidate, this)) continue;
        if (byEnter && !passed && candidate->property(wayBack).toBool()) {
            passed = candidate;
            continue;
        }
        // What follows a way back is the way on only beside it.
        if (passed && candidate->parentWidget() != passed->parentWidget()) candidate = passed;
        candidate->setFocus(reason);
        return;
    }
    if (passed) passed->setFocus(reason);
}

void Form::showEvent(QShowEvent* event) {
    // Qt's chain also serves where no key is involved, as for the control that a window opens in.
    const QWidgetList order = readingOrder(this);
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Left to itself, a tall dialog opens with its title bar above the screen.
    if (!testAttribute(Qt::WA_Moved)) {
        constexpr int titleBar = 32;
        const QRect room = screen()->availableGeometry().adjusted(0, titleBar, 0, 0);
        QRect place = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), room);
        place.moveTop(std::max(place.top(), room.top()));
        setGeometry(place);
    }
    QDialog::showEvent(event);
}

void setTitle(QWidget& window, const QString& title) {
    window.setWindowTitle(title.isEmpty() ? " " : title);
}

void markWayBack(QWidget* button) {
    button->setProperty(wayBack, true);
}

void focusFirstControl(QWidget* page) {
    const QWidgetList order = readingOrder(page);
    const auto first =
        std::ranges::find_if(order, [page](const QWidget* control) { return takesTab(control, page); });
    if (first != order.end()) (*first)->setFocus();
}

} // namespace fichero
