#include "ui/message_boxes.h"

#include "ui/form.h"
#include "ui/grid.h"
#include "ui/parts.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QMessageBox>

namespace fichero {
namespace {

// A box is only as wide as its text, and the window manager cuts a title that does not fit between the
// window's icon and its buttons. It draws the title in its own font, often bold: the system's title font
// in bold, and room for the icon and three buttons, each about as wide as the bar is high, are enough.
void makeRoomForTitle(QDialog& window, QWidget& widest) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    constexpr int decorations = 6; // the icon, three buttons, and the space around them
    const int needed = metrics.horizontalAdvance(window.windowTitle()) + decorations * metrics.height();
    widest.setMinimumWidth(std::max(widest.minimumWidth(), needed));
}

int showBox(QMessageBox::Icon icon, const QString& title, const QString& text,
            QMessageBox::StandardButtons buttons, QMessageBox::StandardButton preset) {
    QMessageBox box(icon, {}, text, buttons, QApplication::activeWindow());
    setTitle(box, title);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(preset);
    makeRoomForTitle(box, *box.findChild<QDialogButtonBox*>());
    return box.exec();
}

// While it lives, the first key or click anywhere in the program closes the modal window.
class AnyInputCloses : public QObject {
public:
    AnyInputCloses() { qApp->installEventFilter(this); }
    ~AnyInputCloses() override { qApp->removeEventFilter(this); }
    AnyInputCloses(const AnyInputCloses&) = delete;
    AnyInputCloses& operator=(const AnyInputCloses&) = delete;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::MouseButtonPress) return false;
        auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!window) return false;
        window->accept();
        return true;
    }
};

} // namespace

void MessageBoxes::notice(const QString& text) {
    const AnyInputCloses closer;
    plain(text);
}

void MessageBoxes::show(const Message& message) {
    const auto icon = message.icon == Message::Icon::Stop          ? QMessageBox::Critical
                      : message.icon == Message::Icon::Exclamation ? QMessageBox::Warning
                      : message.icon == Message::Icon::Information ? QMessageBox::Information
                                                                   : QMessageBox::NoIcon;
    const QString text = message.detail.isEmpty() ? message.text : message.text + "\n\n" + message.detail;
    showBox(icon, message.title, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool MessageBoxes::ask(const QString& title, const QString& question) {
    return showBox(QMessageBox::Question, title, question, QMessageBox::Yes | QMessageBox::No,
                   QMessageBox::No) == QMessageBox::Yes;
}

void MessageBoxes::browse(const Listing& listing) {
    std::vector<Grid::Head> heads;
    for (int i = 0; i < listing.heads.size(); ++i)
        heads.push_back({listing.heads[i], listing.width(i)});
    auto* grid = new Grid("filas", heads);
    grid->setRows(listing.rows.size(), [&](int line, int cell) { return listing.rows[line][cell]; });

    QDialog window(QApplication::activeWindow());
    setTitle(window, listing.title);
    window.setLayout(column({grid, row({Stretch{}, button({}, "Cerrar", [&] { window.accept(); })})}));
    window.setMinimumSize(360, 320);
    makeRoomForTitle(window, window);
    window.exec();
}

} // namespace fichero
