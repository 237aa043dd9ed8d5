/*
 * Runs the batch program `magico_pdf` over an installation's folders and databases and checks what
 * it leaves behind. The fixture puts a result for the day in `entrada` and Ana's exams in the
 * laboratory's tables; a test adds its own files and rows, runs the program and reads the outcome.
 * On its way a result is kept in `velkor` and gets a row in the laboratory's `pdfresul`, then goes
 * to `filtro` and `pdfresul` in the web's database `resultados`, and only after that is marked as
 * published in the laboratory. The tests of failure rest on that order: a result that did not
 * reach the web has to stay unmarked, so that a later run can take it up.
 */
#include "temp/results/batch_files_test.h"
#include "temp/results/lab_tables.h"

namespace fichero {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The RUT is read by place, from the fifth character on, and dots are put in: "09876543-3" becomes
// "09.876.543-3", while "A.PDF" has only its "F" there and gives "F..". The petition has eight
// digits only if a hyphen follows them: "12345678_" gives 1234567. A date that the calendar lacks,
// such as 29 February 2023, leaves the date null but keeps the petition.
TEST(ResultName, GivesPetitionAndDateByPosition) {
    const struct {
        QString name;
        qint64 omega;
        QString rut;
        QDate date;
    } cases[]{
        {"LAB_09876543-3_1234567-20240315.PDF", 1234567, "09.876.543-3", {2024, 3, 15}},
        {"LAB_12345670-K_12345678-20240229.PDF", 12345678, "12.345.670-K", {2024, 2, 29}},
        {"LAB_12345670-K_1234567--20240315.PDF", 1234567, "12.345.670-K", {}},
        {"LAB_12345670-K_12345678_20240315.PDF", 1234567, "12.345.670-K", {}},
        {"LAB_12345670-K_1234567-20230229.PDF", 1234567, "12.345.670-K", {}},
        {"A.PDF", 0, "F..", {}},
    };
    for (const auto& [name, omega, rut, date] : cases) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(petitionOf(name).omega, omega);
        EXPECT_EQ(petitionOf(name).rut, rut);
        EXPECT_EQ(resultDateOf(name), date);
    }
}

class MagicoPdfTest : public BatchFilesTest {
protected:
    // The incoming name is in small letters, although the kept and published one is in capitals.
    // The third exam has Ana's petition number but Luis's RUT: it must neither appear in her list
    // nor be marked, which shows that number and RUT are matched together.
    MagicoPdfTest() : BatchFilesTest({Db::laboratorio, Db::instituto, Db::resultados}) {
        put("pruebas_pdf/PRUEBA.PDF");
        put("PRUEBA1.BAT", "echo run >>closed");
        put("entrada/lab_09876543-3_1234567-20240315.pdf", "today's");
        // Stored out of order: the list names them by their descriptions, whatever order an engine reads.
        laboratory.insertAll(lab::tipexa(), {{ana, "PERFIL BIOQUIMICO TOTAL Y MAS"},
                                             {ana, "  HEMOGRAMA"},
                                             {{ana.omega, luis.rut}, "DE OTRO PACIENTE"}});
        laboratory.insertAll(lab::examen(), {{ana, "NO"}, {{ana.omega, luis.rut}, "NO"}});
    }

    // Runs with the fixture's own clock, databases and patience, so a test can set them
    // beforehand. `lote` starts the real program, which has another day and so does not take up
    // the fixture's file in `entrada`.
    int run() { return runBatchProgram("magico_pdf"); }
    // What the run says on standard error.
    QString runSaying() {
        // Google Test allows one capture of standard error at a time, so each one has to be ended
        // by fetching its text. The status goes to `lastStatus`, since the text is what is
        // returned.
        testing::internal::CaptureStderr();
        lastStatus = run();
        return QString::fromStdString(testing::internal::GetCapturedStderr());
    }
    // An existing server with room for shorter exam lists than Ana's.
    void narrowExamLists() {
        // Ana's list, " /HEMOGRAMA/PERFIL BIOQUIMICO TOTAL", has 35 characters and breaks the
        // limit of 20; a petition without exams has an empty list and fits. The CHECK makes the
        // table refuse the row even on an engine that does not enforce the length of a VARCHAR.
        Database& server = db(Db::resultados);
        server.execute("DROP TABLE filtro");
        server.execute(
            "CREATE TABLE filtro (rutvale CHAR(8), examenes VARCHAR(20) CHECK (length(examenes) <= 20), "
            "omega NUMERIC(12), fecha DATE)");
    }
    QStringList web(const Sql& query) { return rows(query, Db::resultados); }
    // A result that still waits reads "0|T", and a published one "15|I".
    QStringList marks() {
        return rows("SELECT interno, tienepdf FROM pdfresul ORDER BY omega", Db::laboratorio);
    }

    // The base class is built before these members, and they before the constructor's body, which
    // already uses all but `lastStatus`.
    Database& laboratory = db(Db::laboratorio);
    int lastStatus = -1;
    const Petition ana{1234567, "09.876.543-3"};
    const Petition luis{12345678, "12.345.670-K"};
};
ON_BOTH_ENGINES(MagicoPdfTest);

TEST_P(MagicoPdfTest, PublishesTheDaysResultsOnce) {
    // The institute's exams count only where the laboratory has none for the petition: Ana's "NO
    // CUENTA" must not show up, while Luis's list is made of "ORINA" alone.
    db(Db::instituto).insertAll(lab::instituteTipexa(), {{ana, "NO CUENTA"}, {luis, "ORINA"}});
    put("entrada/LAB_12345670-K_12345678-20240315.PDF");
    put("entrada/LAB_12345670-K_5555555-20240314.PDF");
    put("velkor/LAB_09876543-3_1234567-20240315.PDF", "old");
    put("velkor/LAB_12345670-K_7777777-20240301.PDF");
    ASSERT_EQ(run(), 0) << messages.take().join('\n');

    // The three are Ana's, whose old copy is replaced by the incoming one, Luis's of the day, and
    // 7777777, which was already kept. The file dated the 14th stays out, because `entrada` is
    // read for the current day only.
    EXPECT_EQ(filesIn("velkor").size(), 3);
    EXPECT_EQ(contentOf("velkor/LAB_09876543-3_1234567-20240315.PDF"), "today's");
    // Petition 7777777 has no exams in either database and is published all the same, with an
    // empty list and the date of its file name.
    EXPECT_THAT(web("SELECT * FROM filtro ORDER BY omega"),
                ElementsAre("09876543| /HEMOGRAMA/PERFIL BIOQUIMICO TOTAL|1234567|2024-03-15",
                            "12345670||7777777|2024-03-01", "12345670| /ORINA|12345678|2024-03-15"));
    EXPECT_THAT(
        web("SELECT * FROM pdfresul WHERE omega = 1234567"),
        ElementsAre("0|0|1234567|09.876.543-3|09876543||1900-01-01|I|LAB_09876543-3_1234567-20240315.PDF|0"));
    EXPECT_THAT(marks(), ElementsAre("15|I", "15|I", "15|I"));
    // Sorted by RUT, Ana's two exams come first and are marked; the last one, Luis's under the
    // same petition number, is not.
    EXPECT_THAT(rows("SELECT marcado FROM tipexa ORDER BY rut", Db::laboratorio), ElementsAre("I", "I", ""));
    EXPECT_THAT(rows("SELECT informado FROM examen ORDER BY rut", Db::laboratorio), ElementsAre("SI", "NO"));
    EXPECT_THAT(filesIn("impresos"), ElementsAre("PRUEBA.PDF"));
    // The batch file appends its line, so a single "run" proves that it was started exactly once.
    EXPECT_EQ(contentOf("closed"), "run\n");
    // The message text after the ASSERT_EQ above is evaluated only on failure, so whatever the run
    // reported would still be here.
    EXPECT_THAT(messages.take(), IsEmpty());

    const QStringList published = snapshot();
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(snapshot(), published);

    // A file that is found again puts back what the web has lost.
    db(Db::resultados).execute("DELETE FROM filtro");
    // The laboratory's marks already say "I" at this point, so it is the files in the folders that
    // bring the rows back.
    db(Db::resultados).execute("DELETE FROM pdfresul");
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(snapshot(), published);
}

// A result is named by its petition and its file, whatever RUT its row holds: once published, it is not taken
// up again at the next run.
TEST_P(MagicoPdfTest, AResultWithoutARutIsMarkedPublishedLikeAnyOther) {
    std::vector<lab::ResultFile> unnamed;
    for (const auto& [omega, rut] : {std::pair{111, ""}, {222, "NULL"}, {333, "  .   .   -"}}) {
        // No file is put in a folder for these three petitions: their rows in `pdfresul` alone
        // have to get them published.
        unnamed.push_back({{omega, rut}});
        unnamed.back().nompdf = QString("LAB_X_%1-20240315.PDF").arg(omega);
    }
    laboratory.insertAll(lab::pdfresul(), unnamed);
    // A petition holds its RUT as text, so "NULL" is stored as a placeholder and turned into a
    // real NULL here. An SQL comparison with `=` never matches a NULL, which makes this a case
    // apart from the empty RUT.
    laboratory.execute("UPDATE pdfresul SET rut = NULL WHERE rut = 'NULL'");
    // A file whose name gives no RUT marks the exams of its petition that hold none either.
    put("velkor/LAB_          _7000031-20240315.PDF");
    // The ten blanks in the file name keep the petition at its place. Both the empty and the NULL
    // RUT have to match them, but not Luis's, although the petition is the same.
    laboratory.insertAll(lab::tipexa(), {{{7000031, ""}, "SIN RUT"},
                                         {{7000031, "NULL"}, "SIN RUT NULO"},
                                         {{7000031, luis.rut}, "DE OTRO PACIENTE"}});
    laboratory.insertAll(lab::examen(), {{{7000031, ""}, "NO"}, {{7000031, luis.rut}, "NO"}});
    laboratory.execute("UPDATE tipexa SET rut = NULL WHERE rut = 'NULL'");
    ASSERT_EQ(run(), 0) << messages.take().join('\n');
    EXPECT_THAT(marks(), ElementsAre("15|I", "15|I", "15|I", "15|I", "15|I"));
    EXPECT_THAT(
        rows("SELECT descrip, marcado FROM tipexa WHERE omega = 7000031 ORDER BY descrip", Db::laboratorio),
        ElementsAre("DE OTRO PACIENTE|", "SIN RUT|I", "SIN RUT NULO|I"));
    EXPECT_THAT(rows("SELECT rut, informado FROM examen WHERE omega = 7000031 ORDER BY rut", Db::laboratorio),
                ElementsAre("|SI", "12.345.670-K|NO"));
}

// The file name gives the "K" in capitals; the laboratory and the institute may hold it as "k".
TEST_P(MagicoPdfTest, FindsAndMarksTheExamsOfARutStoredWithASmallK) {
    // One petition has its exams in the laboratory and the other only in the institute, so the
    // spelling with "k" is tried in both searches.
    const Petition labOnly{luis.omega, "12.345.670-k"}, instituteOnly{7777777, "12.345.670-k"};
    laboratory.insertAll(lab::tipexa(), {{labOnly, "ORINA"}, {labOnly, "GLUCOSA"}});
    laboratory.insertAll(lab::examen(), {{labOnly, "NO"}, {instituteOnly, "NO"}});
    db(Db::instituto).insertAll(lab::instituteTipexa(), {{instituteOnly, "PERFIL LIPIDICO"}});
    put("entrada/LAB_12345670-K_12345678-20240315.PDF");
    put("velkor/LAB_12345670-K_7777777-20240301.PDF");
    ASSERT_EQ(run(), 0) << messages.take().join('\n');

    EXPECT_THAT(web("SELECT * FROM filtro ORDER BY omega"),
                ElementsAre(HasText("|1234567|"), "12345670| /PERFIL LIPIDICO|7777777|2024-03-01",
                            "12345670| /GLUCOSA/ORINA|12345678|2024-03-15"));
    EXPECT_THAT(rows("SELECT omega, marcado FROM tipexa WHERE rut = '12.345.670-k' ORDER BY descrip",
                     Db::laboratorio),
                ElementsAre("12345678|I", "12345678|I"));
    // The exam of 7777777 is reported in the laboratory too, although its description came from
    // the institute.
    EXPECT_THAT(rows("SELECT omega, informado FROM examen WHERE rut = '12.345.670-k' ORDER BY omega",
                     Db::laboratorio),
                ElementsAre("7777777|SI", "12345678|SI"));
    EXPECT_THAT(marks(), ElementsAre("15|I", "15|I", "15|I"));

    // A second run finds the indexed files again under the stored spelling, and adds nothing.
    const QStringList published = snapshot();
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(snapshot(), published);
}

TEST_P(MagicoPdfTest, AWithdrawnResultStaysOffTheWebForItsDay) {
    // Ana's result has to be on the web first, so that the next run must take it away and not
    // merely hold it back.
    ASSERT_EQ(run(), 0);
    laboratory.insert(lab::tipexa(), {ana, "RESERVADO", "03-06-169", clock.today()});
    // The same exam dated yesterday no longer withdraws a result, so Luis's is published.
    laboratory.insert(lab::tipexa(), {luis, "RESERVADO", "03-06-169", clock.today().addDays(-1)});
    put("entrada/LAB_12345670-K_12345678-20240315.PDF");

    ASSERT_EQ(run(), 0);
    EXPECT_THAT(web("SELECT omega FROM filtro"), ElementsAre("12345678"));
    EXPECT_THAT(web("SELECT omega FROM pdfresul"), ElementsAre("12345678"));
}

TEST_P(MagicoPdfTest, NothingIsMarkedUntilTheWebHasIt) {
    setReachable(Db::resultados, false);
    EXPECT_EQ(run(), 1);
    // The row is there although the web was out of reach: the laboratory notes the result before
    // it is published.
    EXPECT_THAT(marks(), ElementsAre("0|T"));
    setReachable(Db::resultados, true);

    // From here on only the marks say that the result waits.
    QDir(home.filePath("entrada")).removeRecursively();
    QDir(home.filePath("velkor")).removeRecursively();
    int status = 0;
    // The point of failure moves on by one with each turn, until `runFailingAt` returns false; the
    // checks after the loop look at what that last run left.
    for (int n = 1; runFailingAt(n, [&] { status = run(); }); ++n) {
        ASSERT_EQ(status, 1);
        // The two tables of the web must agree after each failure: a result is in both or in
        // neither.
        ASSERT_EQ(web("SELECT omega FROM filtro"), web("SELECT omega FROM pdfresul"));
        // A result on the web but not yet marked is allowed, since a later run can mark it. One
        // marked but absent from the web would be lost, as nothing but the marks says that it
        // waits.
        ASSERT_TRUE(marks() == QStringList{"0|T"} || !web("SELECT omega FROM filtro").isEmpty());
    }
    EXPECT_THAT(marks(), ElementsAre("15|I"));
    EXPECT_THAT(web("SELECT omega FROM filtro"), ElementsAre("1234567"));
    EXPECT_THAT(web("SELECT omega FROM pdfresul"), ElementsAre("1234567"));
}

TEST_P(MagicoPdfTest, AResultThatTheWebRefusesHoldsBackNoOther) {
    Database& server = db(Db::resultados);
    narrowExamLists();
    // In `velkor`, since the real program's day is not the test's.
    put("velkor/LAB_09876543-3_1234567-20240315.PDF");
    put("velkor/LAB_12345670-K_12345678-20240315.PDF");

    const Outcome refused = lote("magico_pdf");
    EXPECT_EQ(refused.status, 1);
    EXPECT_THAT(refused.err, HasText("LAB_09876543-3_1234567-20240315.PDF: la web no lo recibió"));
    EXPECT_THAT(refused.err, HasText("Se publicaron 1 de 2 resultados"));
    EXPECT_THAT(refused.err, testing::Not(HasText("12345678-20240315")));
    EXPECT_THAT(web("SELECT omega FROM filtro"), ElementsAre("12345678"));
    EXPECT_THAT(web("SELECT omega FROM pdfresul"), ElementsAre("12345678"));
    EXPECT_THAT(marks(), ElementsAre("0|T", "15|I"));
    // The closing batch file runs even when a result was refused.
    EXPECT_TRUE(exists("closed"));

    server.execute("DROP TABLE filtro");
    // With the table back at its usual width, the refused result goes through at the next run
    // without any other help.
    server.create(lab::filtro());
    EXPECT_EQ(run(), 0);
    EXPECT_THAT(web("SELECT omega FROM filtro ORDER BY omega"), ElementsAre("1234567", "12345678"));
    EXPECT_THAT(web("SELECT omega FROM pdfresul ORDER BY omega"), ElementsAre("1234567", "12345678"));
    EXPECT_THAT(marks(), ElementsAre("15|I", "15|I"));
}

TEST_P(MagicoPdfTest, TheCountOfPublishedResultsLeavesOutTheOneWithdrawn) {
    narrowExamLists();
    put("velkor/LAB_09876543-3_1234567-20240315.PDF");
    put("velkor/LAB_12345670-K_12345678-20240315.PDF");
    put("velkor/LAB_12345670-K_7777777-20240315.PDF");
    // Of the three files, Ana's is refused for its long list, 12345678 is published and 7777777 is
    // withdrawn. The withdrawn one is taken off the total, hence "1 de 2".
    laboratory.insert(lab::tipexa(), {{7777777, luis.rut}, "RESERVADO", "03-06-169", clock.today()});

    EXPECT_THAT(runSaying(), HasText("Se publicaron 1 de 2 resultados y se retiró de la web 1, por ser de "
                                     "hoy su examen 03-06-169; los nombrados quedan por publicar"));
    EXPECT_EQ(lastStatus, 1);
    EXPECT_THAT(web("SELECT omega FROM filtro"), ElementsAre("12345678"));
}

TEST_P(MagicoPdfTest, ARunSaysThatItWaitsForTheWebAndPublishesOnceItIsFree) {
    // In `velkor`, since the real program's day is not the test's.
    put("velkor/LAB_12345670-K_12345678-20240315.PDF");
    WriteLock synchronisation(installation, Db::resultados, "filtro");
    // The lock is released only once the program has said something, so the run is certain to have
    // met it.
    const Outcome outcome =
        runFicheroUntilItSays(home.path(), {"lote", "magico_pdf"}, [&] { synchronisation.release(); });

    EXPECT_EQ(outcome.err, "Esperando la base de datos «resultados»: otro programa está grabando en ella.\n");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(web("SELECT omega FROM filtro"), ElementsAre("12345678"));
}

// Gives up at once, and counts the waits.
class Impatience : public Patience {
public:
    bool wait(Db /*db*/, std::chrono::milliseconds /*waited*/) override { return false; }
    // Counted at the end of a wait, because `wait` may be asked several times during a single one.
    void endWait(Db /*db*/) override { ++waits; }
    int waits = 0;
};

TEST_P(MagicoPdfTest, AWebThatStaysBusyIsWaitedForOnceAndWhatItKeptOutIsNamed) {
    put("velkor/LAB_09876543-3_1234567-20240315.PDF");
    put("velkor/LAB_12345670-K_12345678-20240315.PDF");
    put("velkor/LAB_12345670-K_7777777-20240315.PDF");
    Impatience impatience;
    // Only the address of a local object is handed over, so it has to be taken back before the
    // test ends.
    databases.bePatient(&impatience);
    WriteLock synchronisation(installation, Db::resultados, "filtro");
    const QString said = runSaying();
    synchronisation.release();
    databases.bePatient(nullptr);

    EXPECT_EQ(lastStatus, 1);
    // Three results are kept out but only one wait is made: once the run has given up on the web,
    // it does not wait again for each remaining result.
    EXPECT_EQ(impatience.waits, 1);
    EXPECT_THAT(said, HasText("La base de datos «resultados» está ocupada: otro programa está grabando en "
                              "ella. Se esperó"));
    for (const char* name : {"LAB_09876543-3_1234567-20240315.PDF", "LAB_12345670-K_12345678-20240315.PDF",
                             "LAB_12345670-K_7777777-20240315.PDF"})
        EXPECT_THAT(said, HasText(QString(name) + ": no se publicó.\n"));
    EXPECT_THAT(said, HasText("Se publicaron 0 de 3 resultados"));
    EXPECT_THAT(marks(), ElementsAre("0|T", "0|T", "0|T"));
    EXPECT_THAT(web("SELECT omega FROM filtro"), IsEmpty());
    EXPECT_EQ(contentOf("closed"), "run\n");

    EXPECT_EQ(run(), 0);
    EXPECT_THAT(web("SELECT omega FROM pdfresul ORDER BY omega"),
                ElementsAre("1234567", "7777777", "12345678"));
}

TEST_P(MagicoPdfTest, AnIncomingFolderThatCannotBeListedFailsTheRunButPublishesTheKeptResults) {
    QDir(home.filePath("entrada")).removeRecursively();
    put("velkor/lab_09876543-3_1234567-20240315.pdf", "kept");
    const Outcome outcome = lote("magico_pdf");
    // The run fails although the kept result was published: files of the day may be waiting in a
    // folder that could not be read.
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.err, HasText("No se pudo listar " + home.filePath("entrada") + "."));
    EXPECT_THAT(web("SELECT omega FROM pdfresul"), ElementsAre("1234567"));
    EXPECT_TRUE(exists("closed"));
}

TEST_P(MagicoPdfTest, OddNamesHoldUpNoOtherResult) {
    // The name with a quote and DROP TABLE has to reach the database as plain text; the count
    // below needs `pdfresul` to be still there.
    for (const QString& name : QStringList{"A", "LAB_ÑANDÚ'); DROP TABLE pdfresul; --", "LAB_1234 ",
                                           "LAB_1\n2", "LAB_12345670-K_1234567-00010101", QString(200, '9')})
        put("velkor/" + name + ".pdf");
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(web("SELECT omega FROM pdfresul").size(), 5);

    const QStringList published = snapshot();
    run();
    EXPECT_EQ(snapshot(), published);
}

TEST_P(MagicoPdfTest, MissingExtrasAreWarningsButAFailingBatchFileIsAnError) {
    put("PRUEBA1.BAT", "exit 3");
    const Outcome failed = lote("magico_pdf");
    EXPECT_EQ(failed.status, 1);
    EXPECT_THAT(failed.err, HasText("Falló " + home.filePath("PRUEBA1.BAT") + ".\nTerminó con el estado 3."));

    // With both extras gone the run succeeds and merely names them, whereas a batch file that
    // exists and ends with 3 makes it return 1.
    QFile::remove(home.filePath("PRUEBA1.BAT"));
    QFile::remove(home.filePath("pruebas_pdf/PRUEBA.PDF"));
    const Outcome outcome = lote("magico_pdf");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.err, testing::AllOf(HasText("prueba1.bat"), HasText("prueba.pdf")));
}

} // namespace
} // namespace fichero
