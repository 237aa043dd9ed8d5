/*
 * Times actions, samples the memory of a batch process through Linux's /proc, and prints each
 * result beside its target, if it has one. A missed target is only printed, whereas a batch
 * process that ends with a nonzero exit code fails the test.
 */
#include "bench.h"

#include <QElapsedTimer>

namespace fichero {

double secondsOf(const std::function<void()>& action) {
    QElapsedTimer timer;
    timer.start();
    action();
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

double bareReadSeconds(Database& database, const Sql& query) {
    const auto read = [&] {
        database.forEachRow(query, [](const ResultRow& row) {
            for (int i = 0; i < row.size(); ++i)
                row.text(i);
        });
    };
    // The fastest run is the one least disturbed by other load and cold caches.
    return std::min({secondsOf(read), secondsOf(read), secondsOf(read)});
}

double peakMegabytesOf(const QString& home, const QString& program) {
    QProcess process;
    startFichero(process, home, {"lote", program});
    double kilobytes = 0;
    // Samples about every 10 ms until the process ends. VmHWM is the kernel's own high-water mark,
    // so a peak between two samples still shows in the next one. A status without that line
    // converts to 0 and leaves the maximum alone.
    while (process.state() != QProcess::NotRunning && !process.waitForFinished(10)) {
        QFile status(QString("/proc/%1/status").arg(process.processId()));
        if (!status.open(QIODevice::ReadOnly)) continue;
        const QString peak = QString(status.readAll()).section("VmHWM:", 1).section("kB", 0, 0);
        kilobytes = std::max(kilobytes, peak.toDouble());
    }
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
    return kilobytes / 1024;
}

void figure(const QString& what, double measured, const QString& unit, std::optional<double> target) {
    const QString verdict =
        target ? QString("at most %1: %2").arg(*target).arg(measured <= *target ? "met" : "MISSED") : "";
    printLine(QString("| %1 | %2 %3 | %4 |").arg(what).arg(measured, 0, 'g', 3).arg(unit, verdict));
}

} // namespace fichero
