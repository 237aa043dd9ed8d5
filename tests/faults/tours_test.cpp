/*
 * Sends an Explorer through the windows of each command with awkward text, numbers, stored rows or
 * settings. A tour says who logs in, which windows must open and which messages must tell of a
 * save. The tests choose the input, spoil the rows or settings beforehand, or replace the manner
 * in which a control is used. They then look at the windows seen, the failures told, the rows
 * saved and the pages printed.
 */
#include "faults/explorer.h"
#include "faults/sample_test.h"
#include "start/areas/area.h"
#include "start/editions.h"
#include "start/portal.h"
#include "support/browser.h"

namespace fichero {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

// An empty rut means that the tour has none to enter. The windows are compared as a whole set,
// while of the messages only those listed are looked for.
struct Tour {
    QString command;
    QString loginRut;
    QString rut;
    QStringList windows;
    QStringList saves; // the start of what each one says
};

const QStringList annexes{"enfer10", "ingencuestas"};
const QStringList portalWindows{"login",    "menu",     "control02", "nuevo10",     "control01",
                                "rapido15", "rapido01", "rapido02",  "priorizacion"};
// A command may have several tours; portal has two, with different patients and so with different
// messages to expect.
const std::vector<Tour> tours{
    {"iniciarnuevos", {}, "400000018", {"menunuevos"}, {"PROCESO PASO 1"}},
    {"iniciarantiguos", {}, "400000131", {"menueje"}, {"PROCESO PASO 1"}},
    {"iniciarficha2025", "111111111", "400000131", annexes + QStringList{"menuvalido"}},
    {"iniciarmat2024", {}, "400000212", {"menuconfirma"}, {"PROCESO DE MATRICULA VALIDADO"}},
    {"oficina",
     "222222222",
     "400002029",
     annexes + QStringList{"login", "menu", "detalle2022", "rapido50", "ficha2017", "ingche",
                           "boletamatricula", "contratosdir", "morosidad", "morosidad2"},
     {"Datos grabados", "Pdf Generado"}},
    {"portal", "710000018", "70000001K", portalWindows, {"DATOS GRABADOS", "Observaciones Grabadas"}},
    // This patient has been referred for the first exam of the list, so a reason is asked for.
    {"portal", "710000018", "700000036", portalWindows, {"DATOS GRABADOS"}},
    {"listalink", {}, {}, {"listalink"}},
};

class TourTest : public SampleTest {
protected:
    TourTest() {
        messages.answer = false;
        for (const char* key : {"servidor", "usuario", "clave"})
            set("visor", key, "visor");
    }

    // Answers with the windows that opened.
    QSet<QString> explore(const Tour& tour, const QString& text, const QString& number = "1") {
        // The values follow the order of the fields of Explorer::Input. The named ones are for
        // single boxes: "rapido50.buscar" is the box buscar in the window rapido50.
        Explorer explorer({text,
                           number,
                           tour.loginRut,
                           tour.rut,
                           clock.today().toString("ddMMyyyy"),
                           {{"rapido50.buscar", "40.000.202-9"}, {"morosidad.ano", "2023"}}},
                          manner);
        expectNothingInjected([&] { explorer.explore([&] { messages.attempt([&] { start(tour); }); }); });
        return explorer.windowsSeen;
    }

    // Throws away the other messages as well and leaves the list empty, so anything to be checked
    // among them must be checked before.
    QStringList takeFailures() {
        std::erase_if(messages.shown, [](const Message& message) { return !message.failure; });
        QStringList failures;
        for (const Message& message : std::exchange(messages.shown, {}))
            failures << message.text + ' ' + message.detail;
        return failures;
    }

    // Every window opens, takes the text and saves it, and it comes back as `stored`.
    void expectSavedEverywhere(const QString& text, const QString& stored) {
        // The messages of a save are looked for before takeFailures() empties the list. The tables
        // are read once, after the last tour.
        for (const Tour& tour : tours) {
            SCOPED_TRACE(tour.command.toStdString());
            EXPECT_THAT(explore(tour, text).values(), testing::UnorderedElementsAreArray(tour.windows));
            for (const QString& save : tour.saves)
                EXPECT_THAT(messages.shown, Contains(testing::Field(&Message::text, HasText(save)))) << save;
            EXPECT_THAT(takeFailures(), IsEmpty());
        }
        const QStringList all = contents(everyTable());
        // The dot and the colon fit the whole table name in a line of contents(), so ".polis: "
        // does not find the rows of polisobs.
        for (const QString table :
             {"matalumno", "matotros", "masalum", "cheques", "polis", "polisobs", "controldice"})
            EXPECT_THAT(all.filter('.' + table + ": ").filter(stored), Not(IsEmpty())) << table;
        // Half a surrogate pair makes the text invalid UTF-16, so this shows a letter cut in two
        // as well as one lost in conversion.
        const QString everything = all.join('|');
        EXPECT_TRUE(everything.isValidUtf16() && !everything.contains(QChar::ReplacementCharacter) &&
                    !everything.contains(QChar::Null));
    }

    // A program that sends no statement may fail, since the tables cannot be the cause.
    void expectEveryProgramToRun() {
        for (const BatchProgram& program : everyArea().programs) {
            Ending ending;
            const bool usesTables = !statementsOf([&] { ending = run(program.name); }).isEmpty();
            EXPECT_TRUE(ending.status == 0 || !usesTables) << program.name << ": " << ending.failures;
        }
    }

    // Uses a control once. Explorer takes a copy, so a test must replace this before it calls
    // explore().
    Explorer::Manner manner = [](const Explorer::Action& action) { action(); };

private:
    // For the other commands the edition is looked up by name and must exist, as the result of the
    // search is used at once.
    void start(const Tour& tour) {
        // These two editions would open the station's own browser.
        if (tour.command == "portal") return runPortal(services, browser_);
        if (tour.command == "listalink") return runListaLink(services, browser_, "1");
        std::ranges::find(editions(), tour.command, &Edition::command)->run(services, {});
    }

    RecordedBrowser browser_;
};
ON_BOTH_ENGINES(TourTest);

// What the engine plays no part in.
class EmbeddedTourTest : public TourTest {};
ON_SQLITE(EmbeddedTourTest);

// Asks for at least one tour rather than exactly one, because portal has two.
TEST(Tours, EveryWindowCommandHasItsTour) {
    for (const Edition& edition : editions())
        EXPECT_GT(std::ranges::count(tours, edition.command, &Tour::command), 0) << edition.command;
}

TEST_P(TourTest, QuotesAndSqlAreSavedAsTheyAre) {
    expectSavedEverywhere(quotes, quotes);
}

TEST_P(EmbeddedTourTest, MarkupIsSavedAndPrintedAsItIs) {
    // Only the first 15 characters are looked for in the tables, so a column that shortens the
    // text still counts.
    expectSavedEverywhere(markup, markup.left(15));
    QString printed;
    for (const Print& print : printer.take())
        printed += print.text();
    EXPECT_THAT(printed, HasText(markup));
    // Every "%1" on paper must belong to the text that was entered. One without "<B>" before it
    // would be a placeholder that was left unfilled or filled twice.
    EXPECT_EQ(printed.count("<B>%1"), printed.count("%1"));
}

TEST_P(TourTest, AnOverlongPasteWithControlCharactersAndEmojiIsCutBetweenLetters) {
    // Five units come before the emoji, and each of those takes two, so a cut at an even length
    // such as 40 falls in the middle of a pair. What is looked for starts behind the line break,
    // where the null has become a space.
    const QString text = QString("A\nB") + QChar::Null + 'C' + QString("😀").repeated(2000);
    expectSavedEverywhere(text, "B C😀");
    EXPECT_THAT(rows("SELECT nomalum FROM matalumno"), Contains(HasText("A B C😀")));
}

TEST_P(TourTest, HugeNumbersAreSavedOrRefused) {
    for (const Tour& tour : tours) {
        // Thirty nines exceed any 64-bit integer, and they go into the boxes for text as well as
        // into those for numbers.
        explore(tour, hugeNumber, hugeNumber);
        EXPECT_THAT(takeFailures(), IsEmpty()) << tour.command;
    }
}

TEST_P(TourTest, NullsStopNoWindowAndNoBatchProgram) {
    // Columns by which rows are found keep their values, so that the windows still come upon rows
    // with NULLs in the rest.
    fillWithNulls(leadsToRows);
    for (const Tour& tour : tours) {
        // Not all windows need to open here, as missing values may close the way to some.
        EXPECT_THAT(explore(tour, "A"), Not(IsEmpty()));
        EXPECT_THAT(takeFailures(), IsEmpty()) << tour.command;
    }
    expectEveryProgramToRun();
}

TEST_P(TourTest, NeitherDoNullsInTheKeysAndCounters) {
    // Spares whole tables by name instead of single columns, so the columns for searching become
    // NULL too. The tours then only have to come to an end; neither their windows nor their
    // messages are checked.
    fillWithNulls([](const TableLayout& table, const QString&) {
        return QStringList{"accesos", "exaacceso", "exaiden"}.contains(table.name);
    });
    for (const Tour& tour : tours)
        explore(tour, "A");
    expectEveryProgramToRun();
}

TEST_P(EmbeddedTourTest, HugeStoredNumbersAreShownOrRefused) {
    for (const auto& [which, layout] : everyTable())
        for (const ColumnLayout& column : layout.columns) {
            // The whole number still fits a signed 64-bit integer, whose limit is about 9.22e18,
            // but the sum of two does not. Amounts get a fraction, so that rounding is tried as
            // well.
            const bool amount = column.type == ColumnType::Decimal;
            if ((amount || column.type == ColumnType::Whole) && !leadsToRows(layout, column.name))
                aside[which].execute(Sql("UPDATE " + layout.name + " SET " + column.name + " = " +
                                         (amount ? "999999999999.6" : "9000000000000000000")));
        }
    for (const Tour& tour : tours)
        explore(tour, "A");
    for (const BatchProgram& program : everyArea().programs)
        expectAReasonForAnyFailure(program.name);
}

TEST_P(EmbeddedTourTest, WhicheverStatementOfAKeyOrAClickFailsTheUserIsTold) {
    // Counts down with each statement, and the one that brings it to 0 fails. From 0 it goes on to
    // negative values, so setting it to 0 means that nothing more fails.
    int untilFailure = 0;
    bool* failed = nullptr;
    // Repeats an action with its first, second and later statement failing, until it passes
    // without a failure. For SELECT, INSERT, COMMIT, SELECT the first three fail in turn; the
    // fourth time the COMMIT ends the countdown and the action completes.
    manner = [&](const Explorer::Action& action) {
        databases.observe([&](Db, const Sql& statement) {
            if (--untilFailure == 0) {
                *failed = true;
                throw DatabaseError("The test made a statement fail.");
            }
            // What follows a save cannot be tried again.
            if (statement.text == "COMMIT") untilFailure = 0;
        });
        for (int n = 1;; ++n) {
            // Only messages added after this point count, or an earlier failure would pass for
            // this one.
            const auto told = std::ssize(messages.shown);
            bool failedNow = false;
            std::tie(untilFailure, failed) = std::pair(n, &failedNow);
            action();
            // Must come before failedNow goes out of scope, since the observer stays in place and
            // still holds its address. It also keeps a manner call around this one from failing
            // later with a count that is not its own.
            untilFailure = 0;
            if (!failedNow) return;
            EXPECT_TRUE(std::any_of(messages.shown.begin() + told, messages.shown.end(),
                                    std::mem_fn(&Message::failure)));
        }
    };
    for (const Tour& tour : tours)
        EXPECT_THAT(explore(tour, "A").values(), testing::UnorderedElementsAreArray(tour.windows));
}

TEST_P(EmbeddedTourTest, NoWindowIsStoppedByItsSettings) {
    // The bad value goes into the settings of these three sections only.
    for (const Setting& setting : everyArea().settings)
        if (QStringList{"carpetas", "liceo", "visor"}.contains(setting.section))
            set(setting, shell + markup + overlong);
    printer.installed = false;
    for (const Tour& tour : tours)
        EXPECT_THAT(explore(tour, "A").values(), testing::UnorderedElementsAreArray(tour.windows));
    // The windows carry on, but the user must have been told that something did not work.
    EXPECT_THAT(takeFailures(), Not(IsEmpty()));
}

} // namespace
} // namespace fichero
