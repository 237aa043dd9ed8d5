/*
 * Follows reports through the four steps paso1_pdf to paso4_pdf. Step 1 records the files of
 * "preparacion" in controlpdf, step 2 prints them, step 3 copies the output to "enviados" and
 * enters the name in the mail queue, and step 4 runs the closing script. One flag per step in
 * bandera keeps them from working at the same time. The remaining tests cover the two programs
 * that print without these steps, one of them against both a real X display and a scripted
 * desktop.
 */
#include "start/areas/sample_files.h"
#include "support/printing.h"
#include "temp/results/batch_files_test.h"
#include "temp/results/reprint_tables.h"
#include "temp/results/reprinting.h"

namespace fichero {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ReprintTest : public BatchFilesTest {
protected:
    // The queue starts with mails for 101 and 102 and one numbered 0, the number that a report
    // without one also gets.
    ReprintTest() : BatchFilesTest({Db::centro, Db::local}) {
        db(Db::centro).insertAll(vacorreo(), {{0}, {101}, {102}});
    }

    void addReport(const QString& name) { put("preparacion/" + name, samplePdf("Informe " + name.left(3))); }
    int step(int number) { return runBatchProgram(QString("paso%1_pdf").arg(number)); }
    // One "cargo|enviados" pair per report, in the order recorded: the first turns SI once
    // printed, the second once sent.
    QStringList road() { return rows("SELECT cargo, enviados FROM controlpdf ORDER BY puntero", Db::local); }
    QStringList queue() { return rows("SELECT pegado FROM vacorreo ORDER BY numpacs", Db::centro); }
    QString flags() { return rows("SELECT * FROM bandera", Db::local).join(' '); }
};
ON_BOTH_ENGINES(ReprintTest);

TEST_P(ReprintTest, CarriesEachReportToTheOutboxAndTheQueue) {
    for (const char* name : {"101.pdf", "102.PDF", "prueba vieja.pdf"})
        addReport(name);
    ASSERT_EQ(step(1), 0);
    addReport("sin numero.pdf");
    // The second run adds the new file as number 3 without recording the first two again. "prueba
    // vieja.pdf" gets no row in either run.
    ASSERT_EQ(step(1), 0);
    EXPECT_THAT(rows("SELECT * FROM controlpdf", Db::local),
                ElementsAre("101.PDF|DORV1.BAT|pruebas.pdf|NO|NO|1|101",
                            "102.PDF|DORV2.BAT|pruebas_2.pdf|NO|NO|2|102",
                            "SIN NUMERO.PDF|DORV3.BAT|pruebas_3.pdf|NO|NO|3|0"));

    // A run prints one report, so only the first is marked.
    ASSERT_EQ(step(2), 0);
    EXPECT_THAT(road(), ElementsAre("SI|NO", "NO|NO", "NO|NO"));
    // Two reports are left; the third run finds nothing to print and still ends with 0.
    for (const int number : {2, 2, 2})
        ASSERT_EQ(step(number), 0);
    // A mail without a number may be any patient's: the report without one goes to none.
    const Outcome sent = lote("paso3_pdf");
    EXPECT_EQ(sent.status, 0);
    EXPECT_THAT(sent.err, HasText("SIN NUMERO.PDF: su nombre no empieza con un número de acceso"));
    EXPECT_THAT(road(), ElementsAre("SI|SI", "SI|SI", "SI|SI"));
    EXPECT_THAT(queue(), ElementsAre("", "101.PDF", "102.PDF"));
    EXPECT_EQ(pdfText(home.filePath("enviados/101.PDF")), "Informe 101");
    EXPECT_EQ(pdfText(home.filePath("enviados/102.PDF")), "Informe 102");

    // The script is found under its lower-case name and runs in the home folder, where it leaves
    // "closed".
    put("preparacion/cierre.bat", "touch closed");
    EXPECT_EQ(step(4), 0);
    EXPECT_TRUE(exists("closed"));
    EXPECT_EQ(flags(), "NO|NO|NO|NO");
}

TEST_P(ReprintTest, AReportThatFailsToPrintOrToBeQueuedKeepsWaiting) {
    put("preparacion/101.pdf", "not a PDF");
    addReport("102.pdf");
    step(1);
    // The broken 101 makes the status 1, but the same run goes on to print 102.
    const Outcome printing = lote("paso2_pdf");
    EXPECT_EQ(printing.status, 1);
    EXPECT_THAT(printing.err, HasText("101.PDF: "));
    EXPECT_THAT(road(), ElementsAre("NO|NO", "SI|NO"));

    // Without the centre the report must not be marked as sent, or the next run would skip it and
    // its mail would stay without a report.
    setReachable(Db::centro, false);
    EXPECT_EQ(step(3), 1);
    setReachable(Db::centro, true);
    EXPECT_THAT(road(), ElementsAre("NO|NO", "SI|NO"));
    EXPECT_EQ(step(3), 0);
    EXPECT_THAT(queue(), ElementsAre("", "", "102.PDF"));
}

TEST_P(ReprintTest, APrinterThatNamesItsOwnOutputNeverSendsAnotherPatientsReport) {
    set(printCommand, "test -s {informe}");
    // The command succeeds for a report that is not empty and does not use {salida}, so the output
    // arrives under whatever name the printer gives it. 101 is empty and fails, and 102 is not
    // printed in its place either.
    put("preparacion/101.pdf", "");
    addReport("102.pdf");
    step(1);
    EXPECT_EQ(step(2), 1);
    EXPECT_THAT(road(), ElementsAre("NO|NO", "NO|NO"));

    addReport("101.pdf");
    // Both names differ from the expected pruebas.pdf in case alone, and there are two of them.
    // Step 3 must send neither as 101 and ends with 1 until the exact name appears.
    put("preparacion/PRUEBAS.PDF", "another patient's");
    put("preparacion/Pruebas.pdf", "yet another's");
    EXPECT_EQ(step(2), 0);
    EXPECT_EQ(step(3), 1);
    EXPECT_THAT(filesIn("enviados"), IsEmpty());
    EXPECT_THAT(queue(), ElementsAre("", "", ""));

    put("preparacion/pruebas.pdf", "printed at last");
    EXPECT_EQ(step(3), 0);
    EXPECT_EQ(contentOf("enviados/101.PDF"), "printed at last");
}

// Same fixture under another name, so that these tests are instantiated on SQLite only.
class ReprintStationTest : public ReprintTest {};
ON_SQLITE(ReprintStationTest);

TEST_P(ReprintStationTest, NoNameChangesTheCommand) {
    // These hold characters that a shell still interprets inside double quotes, a line break or
    // percent signs, so step 1 does not record them.
    const QStringList refused{"$(touch X)", "`touch X`", "\";touch X;\"", "1\ntouch X\n", "%PATH%", "1\\"};
    // These are harmless once quoted. The name "{salida}" checks that text put into the command is
    // not itself searched for placeholders.
    const QStringList passed{"';touch X;'", "1 & touch X", "-v", "{salida}", "ñandú *"};
    for (const QString& name : refused + passed)
        put("preparacion/" + name + ".pdf", name.toUtf8());
    set(printCommand, "cp \"{informe}\" '{salida}'");

    // The refused names make the status 1, yet the others are recorded in the same run.
    EXPECT_EQ(step(1), 1);
    ASSERT_EQ(road().size(), passed.size());
    for (qsizetype i = 0; i < passed.size(); ++i)
        EXPECT_EQ(step(2), 0);
    EXPECT_EQ(step(3), 0);
    // Each file contains its own name, which shows that no report was sent under that of another.
    for (const QString& name : passed)
        EXPECT_EQ(contentOf("enviados/" + name.toUpper() + ".PDF"), name);
    EXPECT_FALSE(exists("X"));
}

TEST_P(ReprintStationTest, ANumberTooLargeToHoldIsNamedAndTheReportNotRecorded) {
    addReport("99999999999999999999.pdf");
    // The largest value of a signed 64-bit integer is still accepted; the name above has twenty
    // digits and is not.
    addReport("9223372036854775807.pdf");
    const Outcome outcome = lote("paso1_pdf");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.err, HasText("99999999999999999999.PDF: Su número de acceso es demasiado grande"));
    EXPECT_THAT(rows("SELECT original, puntero, numris FROM controlpdf", Db::local),
                ElementsAre("9223372036854775807.PDF|1|9223372036854775807"));
}

TEST_P(ReprintStationTest, NoStepStartsWhileOneWorks) {
    addReport("101.pdf");
    // The parent of the script's shell is the running program, so this calls the same executable
    // again.
    const QByteArray fichero = "\"$(readlink /proc/$PPID/exe)\"";
    // The script starts steps 1 and 4 while step 4 is still working. Both must return without
    // doing anything: step 1 would add a row, and a second run of the script would append "again".
    // The check of "runs" keeps that from recursing without end.
    put("preparacion/CIERRE.BAT", "[ -e runs ] && { echo again >>runs; exit; }; echo once >runs\n" + fichero +
                                      " lote paso1_pdf && " + fichero + " lote paso4_pdf");
    EXPECT_EQ(lote("paso4_pdf").status, 0);
    EXPECT_EQ(contentOf("runs"), "once\n");
    EXPECT_THAT(road(), IsEmpty());
}

TEST_P(ReprintStationTest, StepsStartedAtOnceNeverWorkTogether) {
    // Two steps working together would write "in" twice in a row, because each holds its turn for
    // 0.2 seconds.
    const QByteArray work = "echo in >>log; sleep 0.2; echo out >>log";
    addReport("101.pdf");
    set(printCommand, work + "; cp {informe} {salida}");
    step(1);
    put("preparacion/CIERRE.BAT", work);

    runStations(
        8, [&](int station, const Services&) { runBatchProgram(station % 2 ? "paso2_pdf" : "paso4_pdf"); });
    const QStringList log = contentOf("log").split('\n', Qt::SkipEmptyParts);
    // Without this, the loop below would pass even if no step had worked.
    ASSERT_FALSE(log.isEmpty());
    for (qsizetype i = 0; i < log.size(); ++i)
        EXPECT_EQ(log[i], i % 2 ? "out" : "in") << log.join(' ').toStdString();
    EXPECT_EQ(flags(), "NO|NO|NO|NO");
}

TEST_P(ReprintStationTest, AKilledStepBlocksTheOthersUntilItIsRunAgain) {
    addReport("101.pdf");
    // Kills the program that started the script, so step 4 has no chance to reset its flag.
    put("preparacion/CIERRE.BAT", "kill -9 $PPID");
    // A blank flag must count as free; it reads NO once step 4 has started.
    db(Db::local).execute("UPDATE bandera SET grabapdf = ' '");
    QProcess killed;
    startFichero(killed, home.path(), {"lote", "paso4_pdf"});
    killed.waitForFinished(-1);
    for (const int number : {1, 2, 3}) {
        const Outcome blocked = lote(QString("paso%1_pdf").arg(number));
        // A blocked step ends with 0, so only its error output tells that it did nothing and which
        // command clears the way.
        EXPECT_EQ(blocked.status, 0);
        EXPECT_THAT(blocked.err, HasText("ejecútelo de nuevo con «fichero lote paso4_pdf»"));
    }
    EXPECT_EQ(flags(), "NO|NO|NO|SI");
    EXPECT_THAT(road(), IsEmpty());

    // Step 4 may start despite its own flag, and it resets the flag even though the script fails.
    put("preparacion/CIERRE.BAT", "exit 1");
    EXPECT_EQ(step(4), 1);
    EXPECT_EQ(flags(), "NO|NO|NO|NO");
}

TEST_P(ReprintStationTest, ThePrintVerbGoesToTheDefaultPrinter) {
    EXPECT_EQ(runBatchProgram("imprime2"), 1);
    put("pruebas_pdf/prueba.pdf", "page");
    putProgram("lpstat", "echo system default destination: Oficina");
    // Hands its arguments to cp, which accepts a plain file as target only when there is a single
    // source. The copy therefore shows that the one document was passed.
    putProgram("lp", "cp \"$@\" " + home.filePath("spooled").toUtf8());
    EXPECT_EQ(runBatchProgram("imprime2"), 0);
    EXPECT_EQ(contentOf("spooled"), "page");
    putProgram("lp", "exit 1");
    EXPECT_EQ(runBatchProgram("imprime2"), 1);
}

TEST_P(ReprintStationTest, ImprimepdfPrintsAndClosesARealWindow) {
    // The server says its number once it listens, and the window manager starts the reader once it manages.
    QProcess screen;
    screen.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-noreset"});
    ASSERT_TRUE(screen.waitForReadyRead(-1));
    const QString display = "DISPLAY=:" + screen.readAll().trimmed();
    QProcess desktop;
    desktop.start("env", {display, "QT_QPA_PLATFORM=xcb", "HOME=" + home.path(), "openbox", "--startup",
                          STAND_IN_READER});

    // Set only around the run; the display name is what follows the equals sign, such as ":1".
    qputenv("DISPLAY", display.section('=', 1).toUtf8());
    EXPECT_EQ(runBatchProgram("imprimepdf"), 0) << messages.take().join('\n');
    qunsetenv("DISPLAY");
    // Ending the X server cuts off the window manager, which then exits too and lets the last wait
    // return.
    screen.terminate();
    screen.waitForFinished();
    desktop.waitForFinished();
    EXPECT_THAT(QString(desktop.readAllStandardOutput()), HasText("printed\nquit\n"));
}

// Writes printer changes and keystrokes to "done" in order and adds up the sleeps without waiting,
// so a case that takes a minute runs at once.
class ScriptedDesktop : public Desktop {
public:
    explicit ScriptedDesktop(QStringList windows) : windows_(std::move(windows)) {}

    QString defaultPrinter() override { return "Oficina"; }
    bool setDefaultPrinter(const QString& name) override {
        done << name;
        // The attempt is recorded even when this printer is refused.
        return name != "Rota";
    }
    bool reachesWindows() override { return true; }
    bool activateWindow(const QString& title) override { return windows_.contains(title); }
    void send(Keystroke keystroke) override {
        done << (keystroke == Keystroke::ControlP ? "^p" : keystroke == Keystroke::Enter ? "enter" : "^q");
        // The reader quits on this key, so its windows can no longer be activated.
        if (keystroke == Keystroke::ControlQ) windows_.clear();
    }
    void sleep(std::chrono::seconds time) override { seconds += time.count(); }

    QStringList done;
    qint64 seconds = 0;

private:
    QStringList windows_;
};

// The former printer is "Oficina". It is set back only if it was really changed: not when it was
// also the chosen one, nor when the change was refused, in which case printing still goes on.
// Without a print dialog the reader is still told to quit, after 62 seconds instead of 2. Without
// a reader window no key is sent at all.
TEST(Imprimepdf, SetsTheFormerPrinterBackHoweverItEnds) {
    const struct {
        QString chosen;
        QStringList windows;
        QString done;
        qint64 seconds;
        QString said;
    } cases[]{
        {"PDF", {"Adobe Acrobat", "Print"}, "PDF ^p enter ^q Oficina", 2, ""},
        {"Oficina", {"Adobe Reader", "Print"}, "^p enter ^q", 2, ""},
        {"Rota", {"Adobe Reader", "Print"}, "Rota ^p enter ^q", 2, "Cannot change default Windows Printer"},
        {"PDF", {"Adobe Reader"}, "PDF ^p ^q Oficina", 62, "AVISO"},
        {"PDF", {"Print"}, "PDF Oficina", 60, "AVISO"},
    };
    for (const auto& test : cases) {
        ScriptedDesktop desktop(test.windows);
        RecordedMessages messages;
        messages.attempt([&] { printOpenDocument(desktop, test.chosen, messages); });
        EXPECT_EQ(desktop.done.join(' '), test.done);
        EXPECT_EQ(desktop.seconds, test.seconds) << test.done;
        // Only the text before the first colon is compared; an empty one means that nothing was
        // shown.
        EXPECT_EQ(messages.take().join('\n').section(':', 0, 0), test.said);
    }
}

} // namespace
} // namespace fichero
