// A secret handed to a batch program, which must not stand among its arguments.
#pragma once

#include <QString>

namespace fichero {

// One line of standard input, trimmed. A terminal is shown the prompt and, where it can, not what is typed.
QString readSecret(const QString& prompt);

} // namespace fichero
