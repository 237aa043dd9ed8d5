#include "ui/leave_guard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace fichero {
namespace {

class LeaveGuard : public QObject {
public:
    LeaveGuard(QWidget* box, std::function<bool()> mayLeave)
        : QObject(box), box_(box), mayLeave_(std::move(mayLeave)) {
        box->installEventFilter(this);
    }

    void alsoRequire(std::function<bool()> mayLeave) {
        mayLeave_ = [earlier = mayLeave_, later = std::move(mayLeave)] { return earlier() && later(); };
    }

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (target == box_) return filterBox(event);

        const auto type = event->type();
        const bool click =
            type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::Wheel;
        if (!click || !target->isWidgetType()) return false;
        qApp->removeEventFilter(this);
        if (mayLeave_()) return false;
        box_->setFocus();
        return true;
    }

private:
    bool filterBox(QEvent* event) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            const bool leaves =
                key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Return || key == Qt::Key_Enter;
            return leaves && !mayLeave_();
        }
        // Qt moves the focus just before it delivers the click, and a message box is not safe in the middle
        // of a focus change. So the check waits for the click, which it can then still swallow.
        if (event->type() == QEvent::FocusOut &&
            static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
            qApp->installEventFilter(this);
        return false;
    }

    QWidget* box_;
    std::function<bool()> mayLeave_;
};

} // namespace

void guardLeaving(QWidget* box, std::function<bool()> mayLeave) {
    // One guard a box: Qt would ask a second one first, about a text that the box's own check refuses.
    for (QObject* child : box->children())
        if (auto* guard = dynamic_cast<LeaveGuard*>(child)) return guard->alsoRequire(std::move(mayLeave));
    new LeaveGuard(box, std::move(mayLeave));
}

} // namespace fichero
