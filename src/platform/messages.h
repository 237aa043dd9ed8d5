// What the program tells the user: boxes on a desktop, lines on a console, a list in a test.
#pragma once

#include "core/failure.h"

#include <QStringList>

#include <functional>

namespace fichero {

struct Message {
    enum class Icon { None, Information, Exclamation, Stop };

    Icon icon;
    QString title;
    QString text;
    QString detail;       // for a failure: its cause, or what to fix
    bool failure = false; // a console sends these to standard error
};

// A failure that the program shows in a box of its own kind, not in the usual notice.
class TitledFailure : public Failure {
public:
    TitledFailure(Message::Icon boxIcon, const QString& boxTitle, const QString& text,
                  const QString& detail = {})
        : Failure(text, detail), icon(boxIcon), title(boxTitle) {}

    Message::Icon icon;
    QString title;
};

// Rows for the user to look through, each with a cell under every head.
struct Listing {
    QString title;
    QStringList heads;
    std::vector<QStringList> rows;

    // The length of the longest text in a column, its head included.
    int width(int column) const;
};

class Messages {
public:
    virtual ~Messages() = default;

    virtual void show(const Message& message) = 0;
    // A question answered with yes or no.
    virtual bool ask(const QString& title, const QString& question) = 0;
    // As a plain message with a line for each row, where there is no grid to show them in.
    virtual void browse(const Listing& listing);

    void inform(const QString& title, const QString& text) {
        show({Message::Icon::Information, title, text});
    }
    // Without icon or title.
    void plain(const QString& text) { show({Message::Icon::None, {}, text}); }
    // Likewise, and put away by any key or click, not only by its button.
    virtual void notice(const QString& text) { plain(text); }
    // A notice titled "AVISO" that says first what was not done and what to correct; the cause that a
    // database or a library gave, often in English, follows as its detail. A lost connection is the plain
    // "no se conecta", and a TitledFailure has the box of its own kind.
    void report(const Failure& failure);

    // Shows each refusal in turn. True if there was any.
    bool refuse(const QString& title, const QStringList& refusals);

    // Runs `action`. If it throws a Failure, tells the user and answers false.
    bool attempt(const std::function<void()>& action);

    // The same for a whole program, which answers with its exit status: a Failure makes that 1, or 2 for
    // wrong usage.
    int exitStatusOf(const std::function<int()>& program);
};

class ConsoleMessages : public Messages {
public:
    void show(const Message& message) override;
    // Nobody may be there to answer, so the answer is no.
    bool ask(const QString& title, const QString& question) override;
};

// One line on standard output, or on standard error.
void printLine(const QString& line);
void printError(const QString& line);

} // namespace fichero
