// What a batch program is, and what it is given while it runs.
#pragma once

#include "platform/services.h"

#include <QElapsedTimer>
#include <QHash>

#include <map>

namespace fichero {

// `--name VALUE` on the command line.
struct BatchOption {
    QString name;
    QString help;
    std::optional<QString> defaultValue; // without one the option is required
};

struct BatchProgram;

class BatchRun : public Services {
public:
    BatchRun(const Services& services, QHash<QString, QString> options);
    ~BatchRun();

    QString option(const QString& name) const { return options_.value(name); }

    // The database, connected: a program asks for all of its databases before it writes to any.
    Database& connect(Db db) const;

    // One line, rewritten in place, where standard error is a terminal. Cheap enough to call for every row.
    void progress(const QString& step, qint64 done = 0, qint64 total = 0);

    // Names something odd on standard error. The run goes on.
    void warn(const QString& text);
    // Likewise for an item that could not be done: the run goes on, and ends with status 1.
    void fail(const QString& text);
    // Likewise, told as `message` instead of a line of its own.
    void fail(const Message& message);
    // Does `work` for one item. If that throws a Failure, fails with the item's name and answers false.
    bool attempt(const QString& item, const std::function<void()>& work);
    bool failed() const { return failed_; }

    // The failure that stopped `program`, told with what the run had saved before it and what to do; none if
    // it had saved nothing.
    std::optional<Failure> accounted(const Failure& failure, const BatchProgram& program) const;

private:
    void drawProgressLine();
    void endProgressLine();

    QHash<QString, QString> options_;
    bool onTerminal_;
    QString step_; // on the progress line, if one is open
    qint64 done_ = 0, total_ = 0;
    QElapsedTimer sinceProgress_;
    bool failed_ = false;
    std::map<Db, size_t> writesBefore_; // how many each database had ended when the run began
    // While a database that another program is writing keeps it waiting, a run says so on standard error,
    // unless its station has a Patience of its own.
    ConsolePatience patience_{[this](const QString& text) { warn(text); }};
    bool ownPatience_ = false;
};

struct BatchProgram {
    QString name;
    QString summary;                    // one line in Spanish: what it changes
    std::function<void(BatchRun&)> run; // throws a Failure to stop with status 1
    std::vector<BatchOption> options;
};

// The summary of a program that does not look for the rows that an earlier run inserted.
inline QString insertsAgain(const QString& summary) {
    return summary + "; si se repite, inserta de nuevo";
}

// The options given in `arguments`, with the defaults of the others. Throws a UsageError.
QHash<QString, QString> parseOptions(const BatchProgram& program, const QStringList& arguments);

// Runs the program, tells the user of a failure, and answers with the exit status.
int runBatch(const BatchProgram& program, const Services& services, const QHash<QString, QString>& options);

} // namespace fichero
