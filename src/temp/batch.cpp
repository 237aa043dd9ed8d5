/*
 * Runs a batch program from its parsed options to its exit status. parseOptions() completes the
 * options, runBatch() wraps them in a BatchRun, and the program reports through that object, whose
 * failed_ flag turns a finished run into status 1. Messages and progress share standard error, so
 * the open progress line is ended before a message is written.
 */
#include "temp/batch.h"

#include <unistd.h>

#include <cstdio>

namespace fichero {

BatchRun::BatchRun(const Services& services, QHash<QString, QString> options)
    : Services(services), options_(std::move(options)), onTerminal_(isatty(STDERR_FILENO) != 0) {
    // The databases may already have ended writes before this run. Their counts are kept so that
    // accounted() can tell this run's writes from those.
    for (const Db db : everyDb)
        writesBefore_[db] = databases[db].endedWrites().size();
    ownPatience_ = databases.patience() == nullptr;
    if (ownPatience_) databases.bePatient(&patience_);
}

BatchRun::~BatchRun() {
    // The databases can outlive this run, so they must not keep a pointer to its patience_.
    if (ownPatience_) databases.bePatient(nullptr);
    endProgressLine();
}

Database& BatchRun::connect(Db db) const {
    databases[db].connect();
    return databases[db];
}

void BatchRun::progress(const QString& step, qint64 done, qint64 total) {
    if (!onTerminal_) return;
    const bool newStep = step != step_;
    if (newStep) endProgressLine();
    // The numbers are stored even when nothing is drawn, so that endProgressLine() can show the
    // last ones.
    step_ = step;
    done_ = done;
    total_ = total;
    // A new step is drawn at once, which also starts the timer. After that a line is redrawn after
    // 100 ms, or when done reaches total.
    if (newStep || done == total || sinceProgress_.hasExpired(100)) drawProgressLine();
}

void BatchRun::drawProgressLine() {
    // The carriage return goes back to the start of the same line. Step "Carga" with 50 and 200
    // gives "Carga  50 de 200"; a zero leaves its part out.
    QString line = '\r' + step_;
    if (done_ > 0) line += QString("  %1").arg(done_);
    if (total_ > 0) line += QString(" de %1").arg(total_);
    std::fputs(qPrintable(line), stderr);
    sinceProgress_.start();
}

void BatchRun::endProgressLine() {
    if (step_.isEmpty()) return;
    drawProgressLine();
    printError({});
    // With the step cleared, a second call does nothing, and the next progress() opens a fresh
    // line even for the same step.
    step_.clear();
}

void BatchRun::warn(const QString& text) {
    endProgressLine();
    printError(text);
}

void BatchRun::fail(const QString& text) {
    warn(text);
    failed_ = true;
}

void BatchRun::fail(const Message& message) {
    endProgressLine();
    messages.show(message);
    failed_ = true;
}

bool BatchRun::attempt(const QString& item, const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const Failure& failure) {
        // simplified() turns line breaks into spaces, so that each failed item takes one line.
        fail((item + ": " + failure.text() + ' ' + failure.detail()).simplified());
        return false;
    }
}

std::optional<Failure> BatchRun::accounted(const Failure& failure, const BatchProgram& program) const {
    // A run writes to each database in transactions of its own, so one that fails may follow one that held.
    QStringList lines;
    bool saved = false;
    for (const auto outcome : {EndedWrite::Committed, EndedWrite::Uncertain, EndedWrite::Undone}) {
        static const std::map<EndedWrite::Outcome, QString> heads{
            {EndedWrite::Committed, "Quedó grabado en «%1»: %2."},
            {EndedWrite::Uncertain, "Puede que haya quedado grabado en «%1»: %2."},
            {EndedWrite::Undone, "No se grabó en «%1»: %2."}};
        for (const auto& [db, before] : writesBefore_) {
            const std::vector<EndedWrite>& ended = databases[db].endedWrites();
            QStringList tables;
            // Starts at the count taken when the run began: with 3 before and 5 now, only entries
            // 3 and 4 are looked at. A table written several times is named once per outcome.
            for (size_t i = before; i < ended.size(); ++i)
                if (ended[i].outcome == outcome && !tables.contains(ended[i].table)) tables << ended[i].table;
            if (tables.isEmpty()) continue;
            lines << heads.at(outcome).arg(nameOf(db), tables.join(", "));
            saved = saved || outcome == EndedWrite::Committed;
        }
    }
    // Without a committed write the gathered lines are dropped, and runBatch() rethrows the
    // failure as it was.
    if (!saved) return {};

    QString text = failure.text();
    text.remove(' ' + nothingWritten);
    lines.prepend(text);
    lines << "Lo demás no se grabó. Cuando se corrija la causa, corra de nuevo «fichero lote " +
                 program.name + "»" + (program.options.empty() ? "" : " con las mismas opciones") +
                 ": completa lo que falta.";
    return Failure(lines.join('\n'), failure.detail());
}

QHash<QString, QString> parseOptions(const BatchProgram& program, const QStringList& arguments) {
    const QString advice = "Vea «fichero lote " + program.name + " --help».";
    QHash<QString, QString> values;
    // Arguments are read in pairs, so "--ano 2022 --curso" fails at index 2 for want of a value. A
    // value may itself begin with "--", and when an option is repeated the last value wins.
    for (qsizetype i = 0; i < arguments.size(); i += 2) {
        const QString name = arguments[i].mid(2);
        if (!arguments[i].startsWith("--") ||
            std::ranges::find(program.options, name, &BatchOption::name) == program.options.end())
            throw UsageError(program.name + " no conoce la opción " + arguments[i] + '.', advice);
        if (i + 1 == arguments.size()) throw UsageError("Falta el valor de " + arguments[i] + '.', advice);
        values[name] = arguments[i + 1];
    }
    for (const BatchOption& option : program.options) {
        if (values.contains(option.name)) continue;
        if (!option.defaultValue) throw UsageError("Falta la opción --" + option.name + '.', advice);
        values[option.name] = *option.defaultValue;
    }
    return values;
}

int runBatch(const BatchProgram& program, const Services& services, const QHash<QString, QString>& options) {
    return services.messages.exitStatusOf([&] {
        // The run lives inside this function, so when a failure leaves it, the destructor has
        // already ended the progress line and withdrawn the patience.
        BatchRun run(services, options);
        try {
            program.run(run);
        } catch (const UsageError&) {
            throw;
        } catch (const Failure& failure) {
            if (auto told = run.accounted(failure, program)) throw *told;
            throw;
        }
        return run.failed() ? 1 : 0;
    });
}

} // namespace fichero
