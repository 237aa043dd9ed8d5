/*
 * Shows a note and a wait cursor while a database action is kept waiting, and tells the caller
 * whether to go on waiting. The first wait() puts up the note, the cursor and the input filter,
 * later calls keep the screen alive, and endWait() or the destructor takes them down. Whether
 * note_ is set tells the two states apart.
 */
#include "ui/waiting_sign.h"

#include <QApplication>
#include <QScreen>

namespace fichero {

namespace {

constexpr int longestWait = 30;

class Shield : public QObject {
public:
    Shield() { qApp->installEventFilter(this); }

    // What comes from the user; the program's own closing of a window goes on.
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        // Events from the window system are spontaneous; those that Qt or the program sends itself
        // are not, and pass.
        if (!event->spontaneous()) return false;
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::Close: event->ignore(); return true;
        default: return false;
        }
    }
};

} // namespace

WaitingSign::~WaitingSign() {
    if (note_) endWait({});
}

bool WaitingSign::wait(Db db, std::chrono::milliseconds waited) {
    if (!note_) {
        // The installation's patience is capped: 45 seconds become 30, while 10 stay 10.
        limit_ = std::chrono::seconds(std::min(longestWait, installation_.number(windowPatience)));
        QWidget* window = QApplication::activeWindow();
        note_ = std::make_unique<QLabel>(
            waitingFor(db) +
                QString("\nSe esperará hasta %1 segundos; lo escrito no se pierde.").arg(limit_.count()),
            window);
        note_->setObjectName("espera");
        note_->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        note_->setFrameStyle(QFrame::Box | QFrame::Plain);
        note_->setMargin(16);
        note_->setAutoFillBackground(true);
        note_->adjustSize();
        const QRect over = window ? window->frameGeometry() : QApplication::primaryScreen()->geometry();
        note_->move(over.center() - note_->rect().center());
        note_->show();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        shield_ = std::make_unique<Shield>();
    }
    // Paints the note and runs pending input into the shield, which therefore has to be installed
    // by now.
    QApplication::processEvents();
    return waited < limit_;
}

void WaitingSign::endWait(Db /*db*/) {
    // Override cursors form a stack, so each one set must be restored exactly once; a call without
    // a wait changes nothing.
    if (!note_) return;
    shield_.reset();
    note_.reset();
    QApplication::restoreOverrideCursor();
}

} // namespace fichero
