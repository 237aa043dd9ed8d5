/*
 * Runs the program from outside, with arguments, and judges it by its exit status, its two output
 * streams and what it leaves on disk. The setup command gets most attention: it has to add what is
 * missing, leave a complete installation alone and explain itself when it may not write. A few
 * tests call the option parser, the editions and the main menu directly.
 */
#include "start/areas/area.h"
#include "start/editions.h"
#include "support/installation_test.h"
#include "support/user.h"

namespace fichero {
namespace {

using testing::ElementsAre;

TEST(CommandLine, HelpAndWrongUsageNeedNeitherDisplayNorInstallation) {
    struct Case {
        QStringList arguments;
        int status;
        QString said;
    };
    const Case cases[]{
        {{"--help"}, 0, "iniciarmat2024"},
        {{"instalar", "--help"}, 0, "--ejemplo"},
        {{"iniciarmat2024", "--version"}, 0, "fichero 1."},
        {{"lote"}, 0, "fichero lote NOMBRE"},
        {{"lote", "nada"}, 2, "No existe el programa nada"},
        {{"nada"}, 2, "No existe la orden nada"},
        {{"instalar", "--todo"}, 2, "--todo"},
        {{"iniciarmat2024", "sobra"}, 2, "Uso: fichero iniciarmat2024"},
        {{}, 1, "Sin pantalla funcionan"},
    };
    const QTemporaryDir home;
    for (const auto& [arguments, status, said] : cases) {
        const Outcome outcome = runFichero(home.path(), arguments);
        EXPECT_EQ(outcome.status, status) << arguments.join(' ');
        // Runs that succeed speak on standard output, refused ones on standard error.
        EXPECT_THAT(status == 0 ? outcome.out : outcome.err, HasText(said));
    }
    EXPECT_TRUE(QDir(home.path()).isEmpty());
}

TEST(CommandLine, ANewInstallationHasPrivateSettingsAndNoSampleRows) {
    const QTemporaryDir parent;
    // A folder that does not exist yet, with a space in its name, so that both creating and
    // passing on such a path are tried.
    const QString home = parent.filePath("nueva carpeta");
    ASSERT_EQ(runFichero(home, {"instalar"}).status, 0);

    // 600 lets the owner alone read and write the settings, which can hold a database password.
    EXPECT_EQ(runProgram("stat", {"-c", "%a", home + "/fichero.ini"}).out, "600\n");
    EXPECT_TRUE(QFile::exists(home + "/informes"));
    // One line for each SELECT: no students, and the single row of proceso, which is there even
    // without --ejemplo.
    EXPECT_EQ(
        runProgram("sqlite3", {home + "/colegio.db", "SELECT COUNT(*) FROM matalumno; SELECT * FROM proceso"})
            .out,
        "0\nNO\n");
}

TEST(BatchOptions, AreCheckedBeforeTheProgramRuns) {
    // rut has no default and must be given; texto falls back to "hola".
    const BatchProgram program{"saluda", "", {}, {{"rut", ""}, {"texto", "", "hola"}}};
    EXPECT_EQ(parseOptions(program, {"--rut", "1-9"}),
              (QHash<QString, QString>{{"rut", "1-9"}, {"texto", "hola"}}));
    // In turn: rut missing, its value missing, an unknown option, and a name that does not begin
    // with dashes, which a parser that merely cut off two characters would accept as rut.
    for (const QStringList& wrong :
         {QStringList{}, {"--rut"}, {"--rut", "1-9", "--otra", "x"}, {"xxrut", "1-9"}})
        EXPECT_THROW(parseOptions(program, wrong), UsageError) << wrong.join(' ');
}

class SetupTest : public InstallationTest {
protected:
    SetupTest() : InstallationTest({everyDb.begin(), everyDb.end()}) {}
};
ON_BOTH_ENGINES(SetupTest);

TEST_P(SetupTest, MakesWhatIsMissingAndASecondRunChangesNothing) {
    db().execute("DROP TABLE correl");
    const Outcome first = runFichero(home.path(), {"instalar", "--ejemplo"});
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_THAT(rows("SELECT * FROM correl"), ElementsAre("100000"));
    EXPECT_THAT(rows("SELECT ano FROM matalumno WHERE rutalum LIKE '40.000.021-%'"), ElementsAre("2024"));

    // A value that setup would not write by itself: if the second run filled the table again, the
    // snapshot would show it.
    db().execute("UPDATE correl SET correl = 7");
    const QStringList before = snapshot();
    EXPECT_EQ(runFichero(home.path(), {"instalar", "--ejemplo"}).status, 0);
    EXPECT_EQ(snapshot(), before);
}

TEST_P(SetupTest, ACompleteInstallationIsOnlyReadSoAWriterDoesNotHoldItUp) {
    // The lock stops writers of local.db but not readers, so a run that tried to write there would
    // fail or have to wait.
    WriteLock synchronisation(home.filePath("local.db"));
    const Outcome outcome = runFichero(home.path(), {"instalar"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
}

// As an owner may leave it for a clerk: every folder and file read-only, or all but the installation's
// folder.
TEST_P(SetupTest, AnInstallationThatItsUserMayNotWriteIsOnlyReadOrSaysWhereItCannotWrite) {
    const QString local = home.filePath("local.db");
    struct Case {
        QString name;
        std::function<void()> prepare;
        bool folderWritable;
        // Also the number of times that the refusal may appear on standard error: one cause is
        // reported once.
        int status;
        QString said;
    };
    const Case cases[]{
        {"all read-only", {}, false, 1, "No se puede escribir en la carpeta " + home.path() + ".\n"},
        {"files read-only", {}, true, 0, "local: no le falta ninguna tabla."},
        {"a table missing", [&] { db(Db::local).execute("DROP TABLE faltan"); }, true, 1,
         "No se puede escribir en el archivo " + local + '.'},
        {"a file missing", [&] { QFile::remove(local); }, false, 1,
         "No se puede escribir en la carpeta " + home.path() + ".\n"},
    };
    for (const auto& [name, prepare, folderWritable, status, said] : cases) {
        SCOPED_TRACE(name.toStdString());
        if (prepare) prepare();
        // Else the engine's own files beside each database would let a reader in.
        for (const Db which : everyDb)
            db(which).close();
        // Root is not bound by permission bits, so the files change owner and the program is run
        // without root's rights.
        runProgram("chown", {"-R", "nobody:nogroup", home.path()});
        runProgram("chmod", {"-R", "a-w", home.path()});
        // Without -R: the folder becomes writable while the files in it stay read-only.
        if (folderWritable) runProgram("chmod", {"u+w", home.path()});

        const Outcome outcome = runFicheroUnprivileged(home.path(), {"instalar"});
        EXPECT_EQ(outcome.status, status) << outcome.err;
        EXPECT_THAT(status == 0 ? outcome.out : outcome.err, HasText(said));
        // The engine's own English wording must not reach the user.
        EXPECT_THAT(outcome.err, testing::Not(HasText("readonly")));
        EXPECT_EQ(outcome.err.count("No se puede escribir"), status) << outcome.err;

        // Gives the permissions back and lets setup replace the table or file that prepare() took
        // away, so that the next case starts from a complete installation.
        runProgram("chown", {"-R", "root:root", home.path()});
        runProgram("chmod", {"-R", "u+w", home.path()});
        ASSERT_EQ(runFichero(home.path(), {"instalar"}).status, 0);
    }
}

class StartTest : public InstallationTest {
protected:
    // Prepares no database, only the settings and the folders.
    StartTest() : InstallationTest({}) {}
};
ON_SQLITE(StartTest);

TEST_P(StartTest, NoEditionOpensAFormWithoutItsDatabase) {
    for (const Edition& edition : editions())
        EXPECT_THROW(edition.run(services, "1"), ConnectionError) << edition.command;
}

TEST_P(StartTest, OneBrokenDatabaseFailsTheSetupButNotTheOthers) {
    set("colegio", "motor", "oracle");
    const Outcome outcome = runFichero(home.path(), {"instalar"});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.err, HasText("[colegio] motor"));
    EXPECT_TRUE(QFile::exists(home.filePath("local.db")));
}

TEST_P(StartTest, TheMenuStartsTheChosenEdition) {
    QStringList started;
    // The callback only notes the command, so the test learns which edition the caption stands for
    // without opening it.
    whileModal([&] { runMainMenu(services, [&](const QString& command) { started << command; }); },
               [](User& user) {
                   user.expectFitsScreen("menu");
                   user.click("Validación de matrícula");
                   user.click("Salir");
               });
    EXPECT_THAT(started, ElementsAre("iniciarmat2024"));
}

} // namespace
} // namespace fichero
