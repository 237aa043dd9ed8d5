/*
 * Disturbs the batch programs and checks what they tell the operator and what they leave in the
 * tables. The list of cases drives the tests: one makes the statements of a program fail in turn,
 * two rename a table away, and two spoil a database file or the rights to its folder. To judge a
 * failure, a program first runs undisturbed, which yields its statements and its end state, and
 * the tables are then compared with their rows before and after that run. Programs share one
 * fixture within a test, so what one leaves behind is what the next one finds.
 */
#include "faults/sample_test.h"
#include "start/areas/area.h"

#include <QRegularExpression>

namespace fichero {
namespace {

using testing::IsEmpty;

// AtOnce is the value a case gets when it names none. NoTable claims that the program sends no
// statement at all; one test holds it to that and the others pass over it.
enum Writes {
    AtOnce,     // each database is left as it was before the run, or as a whole run leaves it
    StepByStep, // by design several commits to one database
    NoTable,
};

// The cases below fill these fields by position, so their order matters. A case that has notices
// but nothing to run first names its fields instead.
struct Case {
    QString program;
    Writes writes = AtOnce;
    QStringList runFirst; // so that the sample leaves it something to do
    QStringList notices;  // what it may say before it fails
};

// A program that works on what another has written lists that one in runFirst, in the order
// needed: paso3_pdf runs after paso1_pdf and then paso2_pdf.
const std::vector<Case> cases{
    {.program = "carga", .notices = {"SI SE CONECTO EL CORIMBETA"}},
    {"carga_extras"},
    {"carga_masotros"},
    {"carga_masalum"},
    {"carga_encuestas"},
    {"carga_todos"},
    {"carga_curso"},
    {"carga_masiva_2025_hacerpimero"},
    {"carga_masiva_borra_2025"},
    {"carga_masiva_kaveno2026", AtOnce, {"carga_masiva_2025_hacerpimero"}},
    {"cargacursonuevos"},
    {"carganuevos"},
    {"aaaaaaecomamaria"},
    {"aaaadalemix"},
    {"aaacorpo"},
    {.program = "acceso_odbc", .notices = {"siiiiiiiiiii se conecto"}},

    {"carga_cesfam_1"},
    {"carga_cesfam_2", AtOnce, {"carga_cesfam_1"}},
    {"carga_cesfam_3", AtOnce, {"carga_cesfam_1"}},
    {"carga_cesfam_a"},
    {"carga_cesfam_a_valido"},
    {"carga_cesfam_b", AtOnce, {"carga_obs"}},
    {"carga_cesfam_juntos", AtOnce, {"carga_cesfam_1", "carga_obs"}},
    {"carga_pacientes"},
    {"grabrisclinica_numris"},
    {"carga_numris"},
    {"carga_obs"},
    {"arregla_rut"},
    {"graba_usuarios"},
    {"cargapersonas"},
    {"acadoctora2"},
    {"carga_polis"},
    {"nuevo_citados"},
    {"nuevo_citados_2"},
    {"carga_polis_2"},
    {"carga_polis_web"},
    {"prueba1"},

    {"actuavarune"},
    {"carga plov"},
    {"carga_fonasa2022"},
    {"conticarga"},
    {"aacargar aranceloska"},
    {"brenzi"},
    {"informe_top_zorvela"},
    {"carga_correos"},

    // Indexes the results, publishes them, and only then marks them as published.
    {"magico_pdf", StepByStep},
    // Each raises its flag, commits report by report, and lowers the flag.
    {"paso1_pdf", StepByStep},
    {"paso2_pdf", StepByStep, {"paso1_pdf"}},
    {"paso3_pdf", StepByStep, {"paso1_pdf", "paso2_pdf"}},
    {"paso4_pdf", StepByStep},

    {"imprimepdf", NoTable},
    {"imprime2", NoTable},
    {"aaa_envio_watsapp", NoTable},
    {"enviacorreos", NoTable},
    {"acepta", NoTable},
    {"vamos", NoTable},
    {"vamos2", NoTable},
};

// Compares the names as a multiset, so a program without a case, a case without a program and a
// case listed twice all fail here.
TEST(FailingStatements, EveryBatchProgramHasItsCase) {
    QStringList listed, existing;
    for (const Case& each : cases)
        listed << each.program;
    for (const BatchProgram& program : everyArea().programs)
        existing << program.name;
    EXPECT_THAT(listed, testing::UnorderedElementsAreArray(existing));
}

// Keeps a copy of each table's rows in the same database, so that a program can be run again and
// again from the same start.
class FailingStatementTest : public SampleTest {
protected:
    // The base class has filled the sample by now. The report has to go before any program runs,
    // or the first run would still count two.
    FailingStatementTest() {
        // With two reports, which of them is numbered first would depend on the one that failed.
        QFile::remove(home.filePath("preparacion/880002.pdf"));
        // Both markers take the same name: for matalumno this makes sample_matalumno out of the
        // rows of matalumno. The copy serves only as a source of rows, so it needs no keys or
        // indexes.
        for (const auto& [which, layout] : everyTable())
            aside[which].execute(Sql(QString("CREATE TABLE sample_%1 AS SELECT * FROM %1").arg(layout.name)));
    }

    // Runs the program once whole, then once for each statement it sent, with that statement
    // failing. After a failure, what was left is checked, the program is run again to finish, and
    // the tables go back to the start.
    void failEachStatement(const Case& c) {
        // The statements of the preparing programs are kept too, because the tables that only they
        // write must also be restored.
        const QStringList preparing = statementsOf([&] { runEach(c.runFirst); });
        const QStringList sent = statementsOf([&] { runEach({c.program}); });
        const Tables tables = writtenBy(preparing + sent);
        // The start of a case is the sample plus the work of the preparing programs, not the bare
        // sample.
        const auto startOver = [&] {
            restoreSample(tables);
            runEach(c.runFirst);
        };
        // Taken while the work of the whole run is still there; startOver() then undoes it so that
        // the start can be recorded as well.
        const QStringList after = contents(tables);
        startOver();
        const QStringList before = contents(tables);
        // If the whole run changed nothing, every comparison below would hold without proving
        // anything.
        EXPECT_TRUE(c.writes == StepByStep || before != after) << "the sample leaves it nothing to write";

        // Failures are counted from 1 and the list from 0, so the third statement to fail is
        // sent[2].
        for (int n = 1; n <= sent.size(); ++n) {
            SCOPED_TRACE("failed: " + sent[n - 1].left(80).toStdString());
            Ending ending{};
            // The ending is handed out through the captured variable, since runFailingAt() answers
            // only whether the failure came about. A statement that is not reached ends this case.
            ASSERT_TRUE(runFailingAt(n, [&] { ending = expectFailure(c); }));
            const QStringList left = contents(tables);
            if (c.writes == AtOnce) expectToldWhatWasSaved(c, ending.failures, before, left);
            // With the rows as they were at the start, the next round can begin without restoring
            // anything.
            if (left == before) continue;

            // Each database is judged by itself. One may hold the finished work while another is
            // untouched, because a failure can fall between their commits; a mixture within one
            // database is not accepted.
            for (const Db which : everyDb)
                EXPECT_TRUE(c.writes == StepByStep || rowsIn(which, left) == rowsIn(which, before) ||
                            rowsIn(which, left) == rowsIn(which, after))
                    << nameOf(which) << " is half written";
            // Runs on top of what the failure left, without restoring first, and must arrive at
            // the same rows as a run that was not disturbed.
            runEach({c.program});
            EXPECT_EQ(contents(tables), after) << "the next run does not complete the work";
            startOver();
        }
        // Also takes away the work of the preparing programs, so that the next case finds the
        // sample.
        restoreSample(tables);
    }

private:
    // Keeps the given order and expects success from each, since a failed preparation would make
    // the later comparisons meaningless.
    void runEach(const QStringList& programs) {
        for (const QString& program : programs) {
            const Ending ending = run(program);
            EXPECT_EQ(ending.status, 0) << program << ": " << ending.failures;
        }
    }

    // The failure must be the one that was provoked, not some other. The notices must match
    // exactly, so a message of success fails the test even when it was the last statement that
    // failed.
    Ending expectFailure(const Case& c) {
        const Ending ending = run(c.program);
        EXPECT_EQ(ending.status, 1);
        EXPECT_THAT(ending.failures, HasText("The test made a statement fail."));
        EXPECT_EQ(ending.notices, c.notices);
        return ending;
    }

    // Each table whose rows changed is named as saved in its database, and the run is to be made again.
    static void expectToldWhatWasSaved(const Case& c, const QString& told, const QStringList& before,
                                       const QStringList& after) {
        // A line found in only one of the two lists marks its table as changed. The part before
        // the colon names it: "colegio.matalumno: ANA|1" gives colegio.matalumno.
        QSet<QString> changed;
        for (const QStringList& lines : {before, after})
            for (const QString& line : lines)
                if (!before.contains(line) || !after.contains(line)) changed << line.section(':', 0, 0);
        QSet<QString> named;
        // There is one such line for a database, hence the multiline option, which lets the
        // anchors match at every line. "Quedó grabado en «colegio»: matalumno, matotros." yields
        // colegio.matalumno and colegio.matotros, the same form as in `changed`.
        static const QRegularExpression saved("^Quedó grabado en «(\\w+)»: (.*)\\.$",
                                              QRegularExpression::MultilineOption);
        for (auto match = saved.globalMatch(told); match.hasNext();) {
            const auto found = match.next();
            for (const QString& table : found.captured(2).split(", "))
                named << found.captured(1) + '.' + table;
        }
        // Asks that all changed tables are named, not that the sets are equal: a table may be
        // named although its rows came out the same. With nothing changed this holds by itself.
        EXPECT_TRUE(named.contains(changed)) << told;
        if (changed.isEmpty()) return;
        EXPECT_THAT(told, testing::Not(HasText(nothingWritten)));
        EXPECT_THAT(told, HasText("corra de nuevo «fichero lote " + c.program + "»"));
    }

    // Takes the table behind the writing keyword, so "UPDATE matalumno SET ..." gives matalumno. A
    // statement that only reads gives an empty name, which fits no table. Names are compared
    // without their database, so tables of the same name in several databases are all kept.
    static Tables writtenBy(const QStringList& statements) {
        static const QRegularExpression write(R"((?:INSERT INTO|UPDATE|DELETE FROM) (\w+))");
        QStringList names;
        for (const QString& statement : statements)
            names << write.match(statement).captured(1);
        Tables tables = everyTable();
        std::erase_if(tables, [&](const StoredTable& table) { return !names.contains(table.layout.name); });
        return tables;
    }

    // Works on its own copy of the list. The dot after the name keeps out a database whose name
    // merely begins the same way.
    static QStringList rowsIn(Db which, QStringList lines) {
        lines.removeIf(
            [start = nameOf(which) + '.'](const QString& line) { return !line.startsWith(start); });
        return lines;
    }

    // The present rows must go first, or the copies would be added to them. Selecting all columns
    // brings back the row numbers too.
    void restoreSample(const Tables& tables) {
        for (const auto& [which, layout] : tables) {
            aside[which].remove(layout);
            aside[which].execute(Sql(QString("INSERT INTO %1 SELECT * FROM sample_%1").arg(layout.name)));
        }
    }
};
ON_BOTH_ENGINES(FailingStatementTest);

// All cases run in one fixture, which works because failEachStatement() ends by restoring the
// tables it touched.
TEST_P(FailingStatementTest, NoBatchProgramLeavesHalfItsWorkOrAnnouncesSuccess) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program.toStdString());
        if (c.writes == NoTable)
            EXPECT_THAT(statementsOf([&] { run(c.program); }), IsEmpty());
        else
            failEachStatement(c);
    }
}

// The operator makes and fills the local tables himself, and may have left one out.
TEST_P(FailingStatementTest, ABatchProgramWithoutOneOfItsLocalTablesNamesIt) {
    // Collects the pairs that really reached the check, since the loops pass over many and could
    // otherwise succeed without having tried anything.
    QStringList tried;
    for (const Case& c : cases) {
        if (c.writes == NoTable) continue;
        SCOPED_TRACE(c.program.toStdString());
        Ending ending{};
        // An undisturbed run shows which tables the program mentions. Nothing is run first here,
        // so a program that does not succeed on the rows as they stand is left out.
        const QStringList sent = statementsOf([&] { ending = run(c.program); });
        if (ending.status != 0) continue;
        for (const TableLayout& table : tablesOf(Db::local)) {
            // The word boundaries keep a table from being found inside a longer name, as polis
            // would be in polisobs.
            if (sent.filter(QRegularExpression("\\b" + table.name + "\\b")).isEmpty()) continue;
            // Renaming keeps the rows, and the name is given back right after the run, so that
            // only one table is missing at a time.
            aside[Db::local].execute(Sql("ALTER TABLE " + table.name + " RENAME TO aparte"));
            ending = run(c.program);
            aside[Db::local].execute(Sql("ALTER TABLE aparte RENAME TO " + table.name));
            // Unless the name is that of a table of another database.
            if (ending.status == 0) continue;
            EXPECT_THAT(ending.failures, HasText("Falta la tabla local «" + table.name + "»."));
            tried << c.program + ' ' + table.name;
        }
    }
    EXPECT_THAT(tried, testing::IsSupersetOf({"carga_cesfam_a risclinica", "grabrisclinica_numris risclinica",
                                              "acadoctora2 faltan", "paso1_pdf bandera"}));
}

// Or a table of the school's, the centre's or another database: its settings may point at the wrong one.
TEST_P(FailingStatementTest, ABatchProgramWithoutOneOfTheTablesOfItsDatabasesNamesIt) {
    // The name counts only behind one of these keywords, so a column or another word that is spelt
    // like the table does not make the program a user of it.
    const auto uses = [](const QString& table) {
        return QRegularExpression("\\b(FROM|JOIN|INTO|UPDATE) " + table + "\\b");
    };
    QStringList tried;
    for (const Case& c : cases) {
        if (c.writes == NoTable) continue;
        SCOPED_TRACE(c.program.toStdString());
        Ending ending{};
        const QStringList sent = statementsOf([&] { ending = run(c.program); });
        if (ending.status != 0) continue;
        for (const auto& [which, table] : everyTable()) {
            // Local tables have a message of their own and are covered by the test above.
            if (which == Db::local || sent.filter(uses(table.name)).isEmpty()) continue;
            aside[which].execute(Sql("ALTER TABLE " + table.name + " RENAME TO aparte"));
            // The statements are recorded anew, because this run starts from the rows the last one
            // left and may take another path.
            const QStringList without = statementsOf([&] { ending = run(c.program); });
            aside[which].execute(Sql("ALTER TABLE aparte RENAME TO " + table.name));
            if (ending.status == 0) {
                // Unless it did not come to the table this time, or the name is that of a table of another
                // database.
                EXPECT_TRUE(without.filter(uses(table.name)).isEmpty() ||
                            std::ranges::any_of(everyTable(),
                                                [&](const StoredTable& other) {
                                                    return other.db != which &&
                                                           other.layout.name == table.name;
                                                }))
                    << table.name;
                continue;
            }
            EXPECT_THAT(ending.failures, HasText("Falta la tabla «" + table.name + "» en la base de datos «" +
                                                 nameOf(which) + "»."));
            tried << c.program + ' ' + nameOf(which) + '.' + table.name;
        }
    }
    // Has at least one pair from each of the four databases that are not passed over in this list:
    // colegio, centro, portal and laboratorio.
    EXPECT_THAT(
        tried, testing::IsSupersetOf({"carga_extras colegio.matextras", "aaacorpo colegio.matalumno",
                                      "carga_cesfam_2 centro.tiem01", "carga_cesfam_a portal.imagenes22",
                                      "graba_usuarios portal.exaacceso", "magico_pdf laboratorio.pdfresul"}));
}

// An embedded database that the engine cannot read, because the file is not a database or because the
// engine may not keep its log beside it, is told as a read that failed, before the program writes anywhere.
class UnreadableDatabaseTest : public SampleTest {
protected:
    // Both sets of connections have to let go of the files before these are exchanged. An open one
    // would go on using the renamed file instead of the one now at its path.
    void closeAll() {
        for (const Db which : everyDb) {
            databases[which].close();
            aside[which].close();
        }
    }
};
ON_SQLITE(UnreadableDatabaseTest);

TEST_P(UnreadableDatabaseTest, ABatchProgramWithAFileThatIsNotADatabaseSaysItCannotReadItAndWritesNothing) {
    QStringList tried;
    for (const Db which : everyDb) {
        const QString file = sourceOf(which, installation).file;
        Tables others = everyTable();
        // The spoilt database cannot be read by the test either, so only the tables of the others
        // are compared.
        std::erase_if(others, [&](const StoredTable& table) { return table.db == which; });
        closeAll();
        ASSERT_TRUE(QFile::rename(file, file + ".aparte"));
        writeFile(file, "esto no es una base de datos\n");

        QStringList before = contents(others);
        for (const Case& c : cases) {
            if (c.writes == NoTable) continue;
            SCOPED_TRACE((c.program + ' ' + nameOf(which)).toStdString());
            const Ending ending = run(c.program);
            if (ending.status == 0) { // it does not use that database
                // The program has succeeded and may have written to the other databases, so their
                // present rows become the new measure.
                before = contents(others);
                continue;
            }
            EXPECT_THAT(ending.failures,
                        HasText("No se pudo leer la base de datos «" + nameOf(which) + "»."));
            EXPECT_THAT(ending.failures, HasText("El archivo " + file + " no es una base de datos"));
            // This stem begins the words for saving, as in "grabado", so no message may speak of
            // anything saved.
            EXPECT_THAT(ending.failures, testing::Not(HasText("grab")));
            EXPECT_EQ(contents(others), before);
            tried << c.program + ' ' + nameOf(which);
        }

        closeAll();
        // QFile::rename() does not overwrite, so the false file must be removed before the real
        // one gets its name back.
        ASSERT_TRUE(QFile::remove(file));
        ASSERT_TRUE(QFile::rename(file + ".aparte", file));
    }
    // Those whose first statement there is a write, and one that wrote elsewhere first.
    EXPECT_THAT(tried, testing::IsSupersetOf({"carga_masiva_borra_2025 colegio", "carga_cesfam_1 centro",
                                              "paso1_pdf local", "carga_cesfam_a portal"}));
}

// Rights do not hold back root, so the program runs as an unprivileged user. That user gets the
// files and can open them, but the folder itself loses its write permission, and SQLite can then
// create no file beside the database.
TEST_P(UnreadableDatabaseTest, ABatchProgramInAFolderThatItMayNotWriteSaysItCannotRead) {
    closeAll();
    runProgram("chown", {"-R", "nobody:nogroup", home.path()});
    runProgram("chmod", {"a-w", home.path()});
    const Outcome outcome =
        runFicheroUnprivileged(home.path(), {"lote", "carga_masiva_borra_2025", "--consola"});
    // The folder is given back before the expectations and before the fixture's destructor
    // searches it.
    runProgram("chown", {"-R", "root:root", home.path()});
    runProgram("chmod", {"u+w", home.path()});

    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.err,
                HasText("No se pudo leer la base de datos «colegio».\nNo se puede escribir en la "
                        "carpeta " +
                        home.path()));
    EXPECT_THAT(outcome.err, testing::Not(HasText("grab")));
}

} // namespace
} // namespace fichero
