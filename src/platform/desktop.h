// The station's default printer and other programs' windows. Outside Windows, through CUPS and `xdotool`.
#pragma once

#include <QString>

#include <chrono>

namespace fichero {

class Desktop {
public:
    enum class Keystroke { ControlP, ControlQ, Enter };

    virtual ~Desktop() = default;

    // Empty if there is none.
    virtual QString defaultPrinter();
    virtual bool setDefaultPrinter(const QString& name);

    virtual bool reachesWindows();
    // Brings to the front a window whose title is, or else begins or ends with, the text in any letter case.
    // The text is letters and blanks.
    virtual bool activateWindow(const QString& title);
    // To the window in front.
    virtual void send(Keystroke keystroke);

    virtual void sleep(std::chrono::seconds time);
};

} // namespace fichero
