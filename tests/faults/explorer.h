// A user who tries everything: fills every box, ticks, picks and presses all there is, in every window that
// opens.
#pragma once

#include <QSet>
#include <QWidget>

#include <functional>

class QLineEdit;

namespace fichero {

class Explorer {
public:
    struct Input {
        QString text;   // pasted into every box
        QString number; // then typed into those that take only numbers
        // What the boxes get afterwards, without which the user would come no further.
        QString loginRut;
        QString rut;
        QString date;
        QHash<QString, QString> named; // by "window.box"
    };

    using Action = std::function<void()>;
    // Carries out the use of one control, as often as it likes.
    using Manner = std::function<void(const Action&)>;

    Explorer(Input input, Manner manner) : input_(std::move(input)), manner_(std::move(manner)) {}

    // Runs `action`, and works through each window that it opens until that closes. An exception that
    // escapes from a key or a click fails the test.
    void explore(const Action& action);

    QSet<QString> windowsSeen;

private:
    void watchForWindows(const Action& action);
    void useNewWindow();
    void useWindow(QWidget& window);
    void use(QWidget* control);
    void fill(QLineEdit* box);

    Input input_;
    Manner manner_;
    QSet<const QWidget*> inUse_;
};

} // namespace fichero
