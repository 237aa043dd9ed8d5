/*
 * Feeds settings and environment variables into the database layer and checks the connection
 * strings and refusals that come out. A test writes values with set, then compares the text from
 * sourceOf or lets a call fail and reads its message through failureOf. Environment variables
 * belong to the whole process, so a test that sets one also removes it.
 */
#include "start/areas/area.h"
#include "support/installation_test.h"

#include <QScopeGuard>

namespace fichero {
namespace {

class SettingsTest : public InstallationTest {
protected:
    SettingsTest() : InstallationTest({}) {}

    // Only a Failure becomes text; another exception passes through and fails the test. If the
    // action succeeds, the fixed words show up in the matcher's complaint.
    template <class Action>
    static QString failureOf(Action action) {
        try {
            action();
        } catch (const Failure& failure) {
            return failure.what();
        }
        return "no failure";
    }
};
ON_SQLITE(SettingsTest);

TEST_P(SettingsTest, TheConnectionStringHasItsSixPairsAndEscapesThem) {
    set("colegio", "motor", "odbc");
    set("colegio", "servidor", R"(db.example.org\COLEGIO,1433)");
    set("colegio", "clave", "a;b}c");
    // The password a;b}c would end its pair early, so it goes in braces with its own closing brace
    // doubled: {a;b}}c}. The server's backslash and comma need no braces.
    EXPECT_EQ(sourceOf(Db::colegio, installation).corcon,
              R"(DRIVER=SQL Server;SERVER=db.example.org\COLEGIO,1433;UID=radarodu;PWD={a;b}}c};)"
              "DATABASE=BD_radarodu;WSID=radarodu;");

    qputenv("FICHERO_COLEGIO_CLAVE", "secreta");
    EXPECT_THAT(sourceOf(Db::colegio, installation).corcon, HasText(";PWD=secreta;"));
    qunsetenv("FICHERO_COLEGIO_CLAVE");

    set("portal", "motor", "odbc");
    // Without a password the bare source name is enough. Adding one switches to DSN= and PWD=
    // pairs, braced below because of the equals sign.
    EXPECT_EQ(sourceOf(Db::portal, installation).corcon, "webbrivalta;");
    set("resultados", "motor", "odbc");
    EXPECT_EQ(sourceOf(Db::resultados, installation).corcon, "tavolux_odbc;");
    set("portal", "clave", "server=x");
    EXPECT_EQ(sourceOf(Db::portal, installation).corcon, "DSN=webbrivalta;PWD={server=x};");
}

TEST_P(SettingsTest, AMissingFileIsNoConnectionAndStaysMissing) {
    EXPECT_THAT(failureOf([&] { db().connect(); }),
                testing::AllOf(HasText("no se conecta"), HasText("fichero instalar")));
    // SQLite normally creates a file that it is asked to open, so the refusal must leave none
    // behind.
    EXPECT_FALSE(QFile::exists(home.filePath("colegio.db")));
}

TEST_P(SettingsTest, AnUnreachableServerSaysWhatToCheckAndKeepsThePassword) {
    set("colegio", "motor", "odbc");
    EXPECT_THAT(failureOf([&] { db().connect(); }), HasText("[colegio] servidor"));

    // The driver quotes the server's name in its complaint, so this password would come back with it.
    set("colegio", "controlador", "PostgreSQL Unicode");
    set("colegio", "servidor", "127.0.0.1");
    set("colegio", "clave", "127.0.0.1");
    set("colegio", "opciones", "PORT=1;");
    EXPECT_THAT(failureOf([&] { db().connect(); }),
                testing::AllOf(HasText("no se conecta"), HasText("[colegio]"), HasText("***"),
                               testing::Not(HasText("127.0.0.1"))));
}

TEST_P(SettingsTest, AWrongValueIsNamedWhereItWasSet) {
    set("colegio", "motor", "oracle");
    EXPECT_THAT(
        failureOf([&] { db().connect(); }),
        testing::AllOf(HasText("Corrija el ajuste [colegio] motor de"), HasText("«sqlite» u «odbc»")));

    qputenv("FICHERO_COLEGIO_MOTOR", "odbc");
    // Empty text in the variable still overrides the setting, so the message has to blame the
    // variable first.
    qputenv("FICHERO_COLEGIO_SERVIDOR", "");
    const auto restore = qScopeGuard([] {
        qunsetenv("FICHERO_COLEGIO_MOTOR");
        qunsetenv("FICHERO_COLEGIO_SERVIDOR");
    });
    EXPECT_THAT(failureOf([&] { db().connect(); }),
                HasText("Corrija la variable de entorno FICHERO_COLEGIO_SERVIDOR, que manda sobre el ajuste "
                        "[colegio] servidor"));
}

TEST_P(SettingsTest, ABrokenLineIsNamedButNotQuoted) {
    // Here set itself is refused, for the key calve. The value after a mistyped key may be a
    // password, so it must not appear in the message.
    EXPECT_THAT(failureOf([&] { set("colegio", "calve", "secreta"); }),
                testing::AllOf(HasText("Corrija la línea"), testing::Not(HasText("secreta"))));
}

} // namespace
} // namespace fichero
