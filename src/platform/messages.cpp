/*
 * Reduces listings, failures and refusals to Message objects for the virtual show(), which the
 * derived class implements. A Failure thrown under attempt() or exitStatusOf() is caught in the
 * latter, shown by report() and turned into a status. ConsoleMessages prints to the standard
 * streams.
 */
#include "platform/messages.h"

#include "data/connection.h"

#include <cstdio>

namespace fichero {
namespace {

void print(std::FILE* stream, const QString& line) {
    std::fputs((line + '\n').toLocal8Bit().constData(), stream);
    // Flushed at once, so lines for the two streams reach a shared terminal in call order.
    std::fflush(stream);
}

} // namespace

int Listing::width(int column) const {
    // Every row needs a cell at this index. With the head "Id" and the cells "7" and "120" the
    // width is 3.
    qsizetype longest = heads[column].size();
    for (const QStringList& row : rows)
        longest = std::max(longest, row[column].size());
    return static_cast<int>(longest);
}

void Messages::browse(const Listing& listing) {
    QStringList rules;
    for (int i = 0; i < listing.heads.size(); ++i)
        rules << QString(listing.width(i), '-');
    const auto line = [&](QStringList cells) {
        // The last cell is not padded, so the lines gain no trailing blanks.
        for (int i = 0; i + 1 < cells.size(); ++i)
            cells[i] = cells[i].leftJustified(rules[i].size());
        return cells.join("  ");
    };

    QStringList lines{line(listing.heads), line(rules)};
    for (const QStringList& row : listing.rows)
        lines << line(row);
    plain(lines.join('\n'));
}

void Messages::report(const Failure& failure) {
    if (dynamic_cast<const ConnectionError*>(&failure))
        show({Message::Icon::None, {}, failure.text(), failure.detail(), true});
    else if (const auto* titled = dynamic_cast<const TitledFailure*>(&failure))
        show({titled->icon, titled->title, failure.text(), failure.detail(), true});
    else
        show({Message::Icon::Information, "AVISO", failure.text(), failure.detail(), true});
}

bool Messages::refuse(const QString& title, const QStringList& refusals) {
    for (const QString& refusal : refusals)
        inform(title, refusal);
    return !refusals.isEmpty();
}

bool Messages::attempt(const std::function<void()>& action) {
    return 0 == exitStatusOf([&] {
               action();
               return 0;
           });
}

int Messages::exitStatusOf(const std::function<int()>& program) {
    try {
        // Only a Failure is caught; another exception passes through to the caller, also from
        // attempt().
        return program();
    } catch (const Failure& failure) {
        report(failure);
        return dynamic_cast<const UsageError*>(&failure) ? 2 : 1;
    }
}

void ConsoleMessages::show(const Message& message) {
    print(message.failure ? stderr : stdout,
          message.detail.isEmpty() ? message.text : message.text + '\n' + message.detail);
}

bool ConsoleMessages::ask(const QString& /*title*/, const QString& question) {
    // The answer is printed behind the question, so the output records both.
    printLine(question + " No.");
    return false;
}

void printLine(const QString& line) {
    print(stdout, line);
}

void printError(const QString& line) {
    print(stderr, line);
}

} // namespace fichero
