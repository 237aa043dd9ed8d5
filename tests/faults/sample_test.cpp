/*
 * Prepares the sample in every database and runs batch programs on it, gathering all they tell the
 * user into one Ending. The rows are read and altered through `aside`, so that this does not mix
 * with the statements of the program under test. Injected input is looked for in two places: in
 * the text of the statements while an action runs, and among the files when the fixture is
 * destroyed.
 */
#include "faults/sample_test.h"

#include "start/areas/area.h"
#include "start/setup.h"

#include <QDirIterator>
#include <QScopeGuard>

#include <iostream>
#include <sstream>

namespace fichero {
namespace {

// Leaves out the numbers that the database assigns itself: contents() could not compare them, and
// fillWithNulls() must not set them.
QStringList dataColumns(const TableLayout& table) {
    QStringList names;
    for (const ColumnLayout& column : table.columns)
        if (column.type != ColumnType::Identity) names << column.name;
    return names;
}

} // namespace

SampleTest::SampleTest() : BatchFilesTest({everyDb.begin(), everyDb.end()}) {
    // No keystroke may reach a window of whoever runs the tests.
    putProgram("xdotool", "exit 1");
    // Filled through the test's own connections, so these writes are not observed.
    const Services own{installation, aside, messages, clock, printer};
    for (const Db which : everyDb)
        fillSampleIfEmpty(own, which);
}

// The name of the file is fetched only if the expectation fails, so next() is not called when
// there is none.
SampleTest::~SampleTest() {
    QDirIterator made(home.path(), {"INTRUSO"}, QDir::Files, QDirIterator::Subdirectories);
    EXPECT_FALSE(made.hasNext()) << made.next();
}

// Passes on an option if the caller gave it or if it has no default; the caller's value goes
// before the good one. Other options are left to their defaults.
SampleTest::Ending SampleTest::run(const QString& program, const QHash<QString, QString>& options) {
    static const QHash<QString, QString> good{
        {"rut", "70.000.003-6"}, {"nombre", "ANA"}, {"correo", "ana@example.org"}, {"telefono", "900000000"}};
    QStringList arguments;
    for (const BatchProgram& each : everyArea().programs)
        for (const BatchOption& option : each.options)
            if (each.name == program && (options.contains(option.name) || !option.defaultValue))
                arguments << "--" + option.name << options.value(option.name, good[option.name]);

    // A program that reads from standard input gets this line instead of waiting. The guard puts
    // the usual buffer back before `key` is destroyed.
    std::istringstream key("1234\n");
    const auto restoreInput = qScopeGuard([usual = std::cin.rdbuf(key.rdbuf())] { std::cin.rdbuf(usual); });
    testing::internal::CaptureStderr();
    // Stays at -1 if an exception escapes, which is neither success nor the status 1 of a reported
    // failure.
    Ending ending{-1};
    EXPECT_NO_THROW(ending.status = runBatchProgram(program, arguments)) << program;
    ending.failures = QString::fromStdString(testing::internal::GetCapturedStderr());

    // Empties the list, so that the next run does not report these messages again.
    for (const Message& message : std::exchange(messages.shown, {}))
        if (message.failure)
            ending.failures += message.text + '\n' + message.detail;
        else
            ending.notices << message.text;
    return ending;
}

void SampleTest::expectNothingInjected(const std::function<void()>& action) {
    EXPECT_THAT(statementsOf(action).filter("INTRUSO"), testing::IsEmpty());
}

void SampleTest::expectAReasonForAnyFailure(const QString& program, const QHash<QString, QString>& options) {
    expectNothingInjected([&] {
        const Ending ending = run(program, options);
        EXPECT_TRUE(ending.status == 0 || !ending.failures.trimmed().isEmpty()) << program;
    });
}

SampleTest::Tables SampleTest::everyTable() {
    Tables tables;
    for (const Db which : everyDb)
        for (const TableLayout& layout : tablesOf(which))
            tables.push_back({which, layout});
    return tables;
}

// Gives one line a row, such as "colegio.matalumno: ANA|1". Sorting makes two lists comparable, as
// the query asks for no order.
QStringList SampleTest::contents(const Tables& tables) {
    QStringList lines;
    for (const auto& [which, layout] : tables) {
        const QString head = nameOf(which) + '.' + layout.name + ": ";
        const Sql query("SELECT " + dataColumns(layout).join(", ") + " FROM " + layout.name);
        aside[which].forEachRow(query, [&](const ResultRow& row) {
            QStringList values;
            for (int i = 0; i < row.size(); ++i)
                values << row.text(i);
            lines << head + values.join('|');
        });
    }
    lines.sort();
    return lines;
}

// Existing rows are emptied first, then the row of NULLs is added. A table whose layout has a
// firstRow gets no further row.
void SampleTest::fillWithNulls(const std::function<bool(const TableLayout&, const QString&)>& spared) {
    for (const auto& [which, layout] : everyTable()) {
        QStringList nulls, assignments;
        for (const QString& column : dataColumns(layout)) {
            nulls << "NULL";
            if (!spared(layout, column)) assignments << column + " = NULL";
        }
        if (!assignments.isEmpty())
            aside[which].execute(Sql("UPDATE " + layout.name + " SET " + assignments.join(", ")));
        if (layout.firstRow.empty())
            aside[which].execute(Sql("INSERT INTO " + layout.name + " (" + dataColumns(layout).join(", ") +
                                     ") VALUES (" + nulls.join(", ") + ')'));
    }
}

// True for all columns of a table with a firstRow, for those in an index, and for the listed ones
// that are searched without an index.
bool SampleTest::leadsToRows(const TableLayout& table, const QString& column) {
    static const QStringList unindexed{"rut",    "rutalum", "ano",    "unico",    "nulo",      "clave",
                                       "cargo",  "curso",   "cursos", "nomcurso", "cursole",   "letra",
                                       "codigo", "feccon",  "pagado", "real2024", "cursonuevo"};
    return !table.firstRow.empty() || unindexed.contains(column) ||
           std::ranges::any_of(table.indexes, [&](const QStringList& key) { return key.contains(column); });
}

} // namespace fichero
