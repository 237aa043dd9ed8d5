/*
 * Builds labels, buttons, layouts, frames and scroll areas with common spacing and sizes. The
 * builders return new objects without a parent; Qt gives the widgets in a layout their parent once
 * that layout is set on a widget, as panel and container do. row and column share one template,
 * and field, fields and banner are built on them. The scroll area is the one part with behaviour
 * of its own: it follows the keyboard focus, and puts off scrolling while a mouse button is down.
 */
#include "ui/parts.h"

#include "platform/layout_files.h"
#include "ui/look.h"

#include <QApplication>
#include <QPointer>
#include <QScrollBar>

namespace fichero {
namespace {

QLabel* accented(const QString& text, double scale) {
    QLabel* result = label(text);
    QFont font = result->font();
    font.setBold(true);
    // The scale works on a size in points, which applyLook sets: 10 points become 15 at a scale of
    // 1.5.
    font.setPointSizeF(font.pointSizeF() * scale);
    result->setFont(font);
    QPalette colours = result->palette();
    colours.setColor(QPalette::WindowText, accentColour);
    result->setPalette(colours);
    return result;
}

// Adds the items in order. A variant that holds neither a widget nor a layout is a Stretch, and
// the stretches in one layout share the spare room equally.
template <class Layout>
Layout* filled(const std::vector<Item>& items) {
    auto* layout = new Layout;
    layout->setSpacing(6);
    for (const Item& item : items) {
        if (const auto* widget = std::get_if<QWidget*>(&item))
            layout->addWidget(*widget);
        else if (const auto* inner = std::get_if<QLayout*>(&item))
            layout->addLayout(*inner);
        else
            layout->addStretch(1);
    }
    return layout;
}

// Runs `then` once every mouse button is up, after the release has reached the control under the pointer.
class WhenButtonsUp : public QObject {
public:
    WhenButtonsUp(QObject* owner, std::function<void()> then) : QObject(owner), then_(std::move(then)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // With two buttons down, the first release still leaves one pressed, so the filter stays
        // in place until the second.
        if (event->type() == QEvent::MouseButtonRelease && QApplication::mouseButtons() == Qt::NoButton) {
            qApp->removeEventFilter(this);
            // The filter sees the release before the control does. Queueing the call lets the
            // control handle its click first, and with `this` as context the call is dropped if
            // the object is gone by then.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    then_();
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> then_;
};

// Never narrower than its content, which it does not scroll across. It keeps the control that the cursor
// moves into in view; where a click moved it there, once the button is up: scrolling between the press and
// the release would move the control from under the pointer, and the click would be lost.
class UpAndDown : public QScrollArea {
public:
    UpAndDown() {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            // Each scroll area hears of focus changes in the whole program and ignores those
            // outside its own content, among them a null when the focus leaves the program.
            if (!holds(now)) return;
            if (QApplication::mouseButtons() == Qt::NoButton)
                bringIntoView(now);
            else if (!afterClick_)
                afterClick_ = new WhenButtonsUp(this, [this] {
                    // Asks again for the focused control, since handling the click may have moved
                    // the focus or removed the first control.
                    if (QWidget* control = QApplication::focusWidget(); holds(control))
                        bringIntoView(control);
                });
        });
    }

    QSize minimumSizeHint() const override {
        // The horizontal bar is switched off, so the minimum width has to cover the content and
        // the vertical bar. It needs the content to be set, which scrolled does right after
        // construction.
        return {widget()->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width(),
                QScrollArea::minimumSizeHint().height()};
    }

private:
    bool holds(const QWidget* control) const {
        return control && widget() && widget()->isAncestorOf(control);
    }

    // The whole part of the content that the control belongs to, where it fits, and the control.
    void bringIntoView(QWidget* control) {
        // Climbs to the direct child of the content. The climb ends because the callers have
        // checked with holds() that the content is an ancestor.
        QWidget* part = control;
        while (part->parentWidget() != widget())
            part = part->parentWidget();
        // In a view 400 high, a part of 250 is shown whole, while for one of 600 only the control
        // is sought. The control comes last, so that its place decides.
        if (part->height() <= viewport()->height()) ensureWidgetVisible(part, 0, 0);
        ensureWidgetVisible(control);
    }

    // Becomes null when the object deletes itself, so a set pointer means that a scroll is already
    // due and a second one is not queued.
    QPointer<WhenButtonsUp> afterClick_;
};

} // namespace

QLabel* label(const QString& text) {
    auto* result = new QLabel;
    result->setTextFormat(Qt::PlainText);
    result->setText(text);
    return result;
}

QLabel* heading(const QString& text) {
    return accented(text, 1.5);
}

QLabel* subheading(const QString& text) {
    return accented(text, 1);
}

QLabel* logo(const Installation& installation, const QString& picture, int height) {
    auto* result = new QLabel;
    result->setObjectName("Image1");
    // The picture keeps its proportions inside a box four times as wide as it is high: at most 192
    // by 48 for a height of 48.
    result->setPixmap(
        QPixmap::fromImage(logoImage(installation, picture)
                               .scaled(4 * height, height, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    return result;
}

QPushButton* button(const QString& name, const QString& caption, const std::function<void()>& pressed) {
    auto* result = new QPushButton(caption);
    result->setObjectName(name);
    // In a dialog, Qt would otherwise let Enter press a button that merely has the focus.
    result->setAutoDefault(false);
    // A caption that needs 50 pixels gets the minimum of 80, and one that needs 90 gets 104.
    result->setMinimumSize(std::max(80, result->sizeHint().width() + 14), 28);
    QObject::connect(result, &QPushButton::clicked, result, pressed);
    return result;
}

QHBoxLayout* row(const std::vector<Item>& items) {
    return filled<QHBoxLayout>(items);
}

QVBoxLayout* column(const std::vector<Item>& items) {
    return filled<QVBoxLayout>(items);
}

QVBoxLayout* field(const QString& caption, const Item& control) {
    QLabel* text = label(caption);
    // The caption keeps its height, so spare height goes to the control.
    text->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Gives screen readers the caption, which is a separate label. A layout passed as the control
    // gets no name.
    if (const auto* widget = std::get_if<QWidget*>(&control)) (*widget)->setAccessibleName(caption);
    QVBoxLayout* layout = column({text, control});
    layout->setSpacing(1);
    return layout;
}

// The shares are stretch factors: 2 and 1 divide the width about two to one, as far as minimum
// sizes allow.
QHBoxLayout* fields(const std::vector<std::pair<QLayout*, int>>& shares) {
    QHBoxLayout* layout = row({});
    for (const auto& [content, share] : shares)
        layout->addLayout(content, share);
    return layout;
}

QGridLayout* headedGrid(const std::vector<GridHead>& heads) {
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(3);
    for (int i = 0; i < std::ssize(heads); ++i) {
        // A column without a caption still gets its share.
        if (!heads[i].caption.isEmpty()) grid->addWidget(label(heads[i].caption), 0, i);
        grid->setColumnStretch(i, heads[i].share);
    }
    return grid;
}

void addRow(QGridLayout* grid, const std::vector<QWidget*>& cells) {
    const int line = grid->count() == 0 ? 0 : grid->rowCount();
    for (int i = 0; i < std::ssize(cells); ++i)
        if (cells[i]) grid->addWidget(cells[i], line, i);
}

QGroupBox* panel(const QString& name, const QString& title, QLayout* content) {
    auto* result = new QGroupBox(title);
    result->setObjectName(name);
    result->setLayout(content);
    return result;
}

QWidget* container(const QString& name, QLayout* content) {
    auto* result = new QWidget;
    result->setObjectName(name);
    // Without this the style's margins would set the contents in from their neighbours outside the
    // container.
    content->setContentsMargins({});
    result->setLayout(content);
    return result;
}

QScrollArea* scrolled(QWidget* content) {
    auto* area = new UpAndDown;
    area->setWidget(content);
    // Lets the content grow to the width of the view instead of staying at its preferred size.
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return area;
}

QHBoxLayout* banner(QLabel* picture, const QString& title, const QString& subtitle) {
    QVBoxLayout* lines = column({heading(title)});
    lines->setSpacing(0);
    if (!subtitle.isEmpty()) lines->addWidget(label(subtitle));
    QHBoxLayout* layout = row({lines, Stretch{}});
    layout->setSpacing(12);
    // Goes in front of the texts; a null picture leaves them at the left edge.
    if (picture) layout->insertWidget(0, picture);
    return layout;
}

} // namespace fichero
