#include "platform/secret_input.h"

#include <QScopeGuard>

#include <unistd.h>
#ifndef Q_OS_WIN
#include <termios.h>

#include <csignal>
#endif

#include <iostream>

namespace fichero {

#ifndef Q_OS_WIN
namespace {

termios usualTerminal{};

// Ctrl-C, a kill or a closed terminal while the key is typed must not leave the terminal without its echo.
void restoreTerminalAndStop(int signal) {
    tcsetattr(STDIN_FILENO, TCSANOW, &usualTerminal);
    raise(signal); // stops the program by the default action, which SA_RESETHAND has put back
}

} // namespace
#endif

QString readSecret(const QString& prompt) {
#ifndef Q_OS_WIN
    constexpr int stops[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
    struct sigaction earlier[std::size(stops)]{};
    const bool terminal = tcgetattr(STDIN_FILENO, &usualTerminal) == 0;
    if (terminal) {
        struct sigaction restoring {};
        restoring.sa_handler = restoreTerminalAndStop;
        restoring.sa_flags = SA_RESETHAND;
        sigemptyset(&restoring.sa_mask);
        for (std::size_t i = 0; i < std::size(stops); ++i)
            sigaction(stops[i], &restoring, &earlier[i]);
        termios hidden = usualTerminal;
        hidden.c_lflag = (usualTerminal.c_lflag & ~ECHO) | ECHONL;
        tcsetattr(STDIN_FILENO, TCSANOW, &hidden);
    }
    const auto restore = qScopeGuard([&] {
        if (!terminal) return;
        tcsetattr(STDIN_FILENO, TCSANOW, &usualTerminal);
        for (std::size_t i = 0; i < std::size(stops); ++i)
            sigaction(stops[i], &earlier[i], nullptr);
    });
#endif
    if (isatty(STDIN_FILENO)) std::cerr << qPrintable(prompt);
    std::string line;
    std::getline(std::cin, line);
    return QString::fromLocal8Bit(line.c_str()).trimmed();
}

} // namespace fichero
