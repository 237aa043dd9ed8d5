// The one kind of exception that the program throws on purpose: something failed and the user must be told.
#pragma once

#include <QString>

#include <stdexcept>

namespace fichero {

class Failure : public std::runtime_error {
public:
    // `text` says in Spanish what failed; `detail` gives the cause or what to fix. Neither may hold a secret.
    explicit Failure(const QString& text, const QString& detail = {})
        : std::runtime_error((detail.isEmpty() ? text : text + '\n' + detail).toStdString()), text_(text),
          detail_(detail) {}

    const QString& text() const { return text_; }
    const QString& detail() const { return detail_; }

private:
    QString text_;
    QString detail_;
};

// The command line asked for something that makes no sense: exit status 2.
class UsageError : public Failure {
public:
    using Failure::Failure;
};

} // namespace fichero
