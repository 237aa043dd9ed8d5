#include "ui/form.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>

#include <numeric>

namespace fichero {
namespace {

void collectInReadingOrder(QWidget* widget, QWidgetList& order);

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
    else if (widget->layout())
        collectInReadingOrder(widget->layout(), order);
    else if (widget->focusPolicy() != Qt::NoFocus)
        order << widget;
}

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
        focusNextChild();
}

void Form::showEvent(QShowEvent* event) {
    QWidgetList order;
    collectInReadingOrder(this, order);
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

void focusFirstControl(QWidget* page) {
    QWidgetList order;
    collectInReadingOrder(page, order);
    const auto first = std::ranges::find_if(order, [page](const QWidget* control) {
        return control->isEnabled() && control->isVisibleTo(page) && (control->focusPolicy() & Qt::TabFocus);
    });
    if (first != order.end()) (*first)->setFocus();
}

} // namespace fichero
