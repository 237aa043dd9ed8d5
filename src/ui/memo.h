// A box for several lines of free text.
#pragma once

#include <QPlainTextEdit>

namespace fichero {

// Enter starts a new line; Tab moves on.
class MemoBox : public QPlainTextEdit {
public:
    MemoBox(const QString& name, int lines);

    // Shows a text: looks read-only, and can still be scrolled from the keyboard.
    void setLocked();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void insertFromMimeData(const QMimeData* pasted) override;

private:
    int lines_;
};

} // namespace fichero
