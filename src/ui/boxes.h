// The entry boxes. Each takes its established control name, and has value() and setValue() in its own type.
#pragma once

#include <QDate>
#include <QLineEdit>

namespace fichero {

class Box : public QLineEdit {
public:
    // Shows a value: looks read-only and is passed over by Tab.
    void setLocked(bool locked = true);
    // From now on as wide as the longest value, also beyond the widest box, and never narrower: for a box
    // that a window has room to show whole.
    void keepWhole();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    enum class Measure { Digits, Capitals };
    // Wide enough for `characters` digits or capitals where there is room, and never narrower than `least`.
    // `whole` is the longest value, where it is longer than that.
    Box(const QString& name, int characters, int least, Measure measure = Measure::Digits, int whole = 0);

    // A value wider than the box shows is given whole on hover.
    bool event(QEvent* event) override;

private:
    QSize sizeFor(int characters) const;

    int characters_;
    int least_;
    int whole_;
    Measure measure_;
};

class CharacterLimit;

class TextBox : public Box {
public:
    // Wide enough for `length` capitals where there is room; see boxes.cpp for the bounds.
    TextBox(const QString& name, int length);

    // Trimmed and in capitals; text() has it as typed.
    QString value() const;
    // A text longer than can be typed is held whole.
    void setValue(const QString& text);
    // Only as much of the text as can be typed: for a value that the user chose, so that what is saved is no
    // longer than what could have been typed.
    void setValueCut(const QString& text);

private:
    int length_;
    CharacterLimit* limit_;
};

// A whole number; an empty box is 0.
class NumberBox : public Box {
public:
    NumberBox(const QString& name, int digits);

    qint64 value() const { return text().toLongLong(); }
    void setValue(qint64 number) { setText(number == 0 ? QString() : QString::number(number)); }
};

// Takes the longest international number.
NumberBox* phoneBox(const QString& name);

// A year's four digits, as text: no other character can be typed.
class YearBox : public Box {
public:
    static constexpr int digits = 4;

    explicit YearBox(const QString& name);

    // As typed: fewer digits where the year is not complete.
    QString value() const { return text(); }
    void setValue(const QString& year) { setText(year); }
};

// A number whose digits are shown as "*".
NumberBox* keyBox(const QString& name, int digits);

class MaskedBox : public Box {
protected:
    MaskedBox(const QString& name, const QString& mask);

    // Every position of the mask, with a blank where nothing was typed; empty when nothing was typed at all.
    QString positions() const;
    void setPositions(QString text);

    // What a paste of `text` fills the whole box with; empty where Qt's own paste will do.
    virtual QString laidOut(const QString& text) const;

    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Answers false where Qt's own paste is to go on.
    bool pasteWhole(const QString& text);

    QString emptyMask_;
};

// The mask "99.999.999-X".
class RutBox : public MaskedBox {
public:
    explicit RutBox(const QString& name);

    // Trimmed and in capitals, with its dots and dash; empty when nothing was typed.
    QString value() const;
    // A stored text that does not fit the mask is given back by value() until the user changes it.
    void setValue(const QString& rut);

    // From now on a wrong check character shows "Rut Incorrecto Verifique" and holds the cursor in the box.
    void checkOnLeaving();

protected:
    QString laidOut(const QString& text) const override;

private:
    QString assigned_;
    QString shownWhenAssigned_;
};

// The mask "99/99/9999". The cursor cannot leave it while it holds a date that does not exist.
class DateBox : public MaskedBox {
public:
    explicit DateBox(const QString& name);

    QDate value() const;
    void setValue(QDate date);
};

// The message of every RUT check.
class Messages;
void refuseRut(Messages& messages);

} // namespace fichero
