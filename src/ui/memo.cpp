/*
 * Adapts Qt's plain text editor: its height follows a number of lines, pasted NULs become blanks,
 * and a locked box takes on the disabled background.
 */
#include "ui/memo.h"

#include <QMimeData>

namespace fichero {

MemoBox::MemoBox(const QString& name, int lines) : lines_(lines) {
    setObjectName(name);
    setTabChangesFocus(true);
}

void MemoBox::setLocked() {
    setReadOnly(true);
    QPalette colours;
    // A new palette starts from the application's, so this is the disabled background that
    // applyLook chose.
    colours.setColor(QPalette::Base, colours.color(QPalette::Disabled, QPalette::Base));
    setPalette(colours);
}

// A server would cut the text short at a NUL.
void MemoBox::insertFromMimeData(const QMimeData* pasted) {
    QMimeData text;
    text.setText(pasted->text().replace(QChar::Null, ' '));
    QPlainTextEdit::insertFromMimeData(&text);
}

QSize MemoBox::sizeHint() const {
    constexpr int frame = 12;
    return {QPlainTextEdit::sizeHint().width(), lines_ * fontMetrics().lineSpacing() + frame};
}

} // namespace fichero
