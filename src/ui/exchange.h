// Ties controls to the values they show, so that one list serves for filling a window and for reading it.
#pragma once

#include <QCheckBox>

namespace fichero {

class Exchange {
public:
    enum Direction { ToScreen, FromScreen };

    explicit Exchange(Direction direction) : direction_(direction) {}

    bool toScreen() const { return direction_ == ToScreen; }

    // Any control with value() and setValue().
    template <class Control, class Value>
    void operator()(Control* control, Value& value) const {
        if (toScreen())
            control->setValue(value);
        else
            value = control->value();
    }

    // A check box that stands for a column holding `mark`, or else as many blanks: what is read back loses
    // them, but another program reading the table finds the column's width filled.
    void operator()(QCheckBox* box, QString& flag, const QString& mark) const {
        if (toScreen())
            box->setChecked(flag.trimmed().startsWith(mark));
        else
            flag = box->isChecked() ? mark : QString(mark.size(), ' ');
    }

private:
    Direction direction_;
};

} // namespace fichero
