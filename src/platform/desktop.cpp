#include "platform/desktop.h"

#include "platform/shell.h"
#include "platform/win32.h"

#include <thread>

namespace fichero {
namespace {

[[maybe_unused]] bool activateXWindow(const QString& pattern) {
    const auto window = outputOf("xdotool", {"search", "--onlyvisible", "--limit", "1", "--name", pattern});
    // The window manager may refuse, and a keystroke must not reach whatever else is in front.
    return window && outputOf("xdotool", {"windowactivate", "--sync", *window}) &&
           outputOf("xdotool", {"getactivewindow"}) == window;
}

} // namespace

QString Desktop::defaultPrinter() {
    if constexpr (win32::present)
        return QString::fromStdWString(win32::defaultPrinter());
    else // "system default destination: NAME"
        return outputOf("env", {"LC_ALL=C", "lpstat", "-d"}).value_or("").section("destination: ", 1);
}

bool Desktop::setDefaultPrinter(const QString& name) {
    if constexpr (win32::present)
        return win32::setDefaultPrinter(name.toStdWString());
    else
        return outputOf("lpoptions", {"-d", name}).has_value();
}

bool Desktop::reachesWindows() {
    return win32::present || outputOf("xdotool", {"getdisplaygeometry"});
}

bool Desktop::activateWindow(const QString& title) {
    if constexpr (win32::present)
        return win32::activateWindow(title.toStdWString());
    else
        return activateXWindow('^' + title + '$') || activateXWindow('^' + title + '|' + title + '$');
}

void Desktop::send(Keystroke keystroke) {
    const bool enter = keystroke == Keystroke::Enter;
    const char letter = keystroke == Keystroke::ControlP ? 'P' : 'Q';
    if constexpr (win32::present)
        win32::sendKey(enter ? '\r' : letter, !enter);
    else
        outputOf("xdotool", {"key", enter ? QString("Return") : "ctrl+" + QString(letter).toLower()});
}

void Desktop::sleep(std::chrono::seconds time) {
    std::this_thread::sleep_for(time);
}

} // namespace fichero
