#include "platform/secret_input.h"

#include <QScopeGuard>

#include <unistd.h>
#ifndef Q_OS_WIN
#include <termios.h>
#endif

#include <iostream>

namespace fichero {

QString readSecret(const QString& prompt) {
#ifndef Q_OS_WIN
    termios usual{};
    tcgetattr(STDIN_FILENO, &usual);
    termios hidden = usual;
    hidden.c_lflag = (usual.c_lflag & ~ECHO) | ECHONL;
    tcsetattr(STDIN_FILENO, TCSANOW, &hidden);
    const auto restore = qScopeGuard([&] { tcsetattr(STDIN_FILENO, TCSANOW, &usual); });
#endif
    if (isatty(STDIN_FILENO)) std::cerr << qPrintable(prompt);
    std::string line;
    std::getline(std::cin, line);
    return QString::fromLocal8Bit(line.c_str()).trimmed();
}

} // namespace fichero
