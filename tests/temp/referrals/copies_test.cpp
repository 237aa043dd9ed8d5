/*
 * Fills the centre, local and portal databases with a few rows, runs the batch programs that copy
 * lists or mark single columns, and compares the tables they leave. Programs started through the
 * fixture report into its messages, while those started as their own process are judged by exit
 * status and output streams. Status 2 stands for a command refused as wrong usage, status 1 for a
 * run that failed on its data. After a refusal the tests also look at the tables, because a
 * correct message alone would not show that nothing was written.
 */
#include "job_fixture.h"

#include <csignal>

namespace fichero {
namespace {

class ReferralCopiesTest : public JobFixture {};
ON_BOTH_ENGINES(ReferralCopiesTest);

// The expected pairs of equal rows come from two finished runs: the one that expectAllOrNothing
// leaves behind and the plain one after it. These programs add without looking for what is already
// there, so another run here changes the expected counts.
TEST_P(ReferralCopiesTest, PatientsObservationsAndUsersAreAddedAgainAtEachRun) {
    // Of these three RUTs just the one beginning with "06" is expected on the portal; the unpadded
    // 6.000.000-X and 16.060.000-X stay out. The telephone number is larger than 32 bits can hold,
    // so it also checks the width of the integers on the way.
    centre.insertAll(paciente(), {{"06.000.000-X", " ALVORÁN", " BRENDAL", " ROSA", on("04/05/1950"), 73, "F",
                                   " CALLE UNO", 0, 56'912'345'678},
                                  {"6.000.000-X"},
                                  {"16.060.000-X"}});
    centre.insert(controlobs(), {"A", 1, "RECEPCION", on("02/03/2022"), "09:15", "LLAMADA"});
    local.insertAll(resacceso(), {{" ADM", " A", " INÉS", "PRADUL SUR", "S"},
                                  {"ADM", "B", "TOMÁS", "TELMIR PRADUL", "N"}});
    for (const char* program : {"carga_pacientes", "carga_obs", "cargapersonas"}) {
        expectAllOrNothing([&] { runBatchProgram(program); });
        run(program);
    }
    // This run adds user B, whose cargo begins with TELMIR. The two runs without the option leave
    // B out, although PRADUL is the second word of that cargo.
    run("cargapersonas", {"--consultorio", "TELMIR"});

    // The names lose their leading space, but the address keeps its own.
    EXPECT_EQ(web("SELECT * FROM pacien"),
              QStringList(2, "06.000.000-X|ALVORÁN|BRENDAL|ROSA|1950-05-04|73|F| CALLE UNO||0|56912345678"));
    EXPECT_EQ(web("SELECT * FROM controlobs11"), QStringList(2, "A|1|RECEPCION|2022-03-02|09:15|LLAMADA"));
    EXPECT_THAT(
        web("SELECT * FROM exaacceso ORDER BY rut"),
        ElementsAre("ADM|A|INÉS|PRADUL SUR|S", "ADM|A|INÉS|PRADUL SUR|S", "ADM|B|TOMÁS|TELMIR PRADUL|N"));
    // Copying users gives them no key: exaiden stays empty.
    EXPECT_EQ(portal.count(exaiden()), 0);
}

// Both the empty and the blank text must end in status 2. The two users belong to different
// clinics, so a filter that let either of them through would show in the count.
TEST_P(ReferralCopiesTest, AnEmptyClinicIsRefusedRatherThanTakenForEveryClinic) {
    local.insertAll(resacceso(),
                    {{"ADM", "A", "INÉS", "PRADUL SUR", "S"}, {"ADM", "B", "TOMÁS", "MOSDRU", "N"}});
    for (const char* clinic : {"", "  "}) {
        const Outcome outcome = runFichero(home.path(), {"lote", "cargapersonas", "--consultorio", clinic});
        EXPECT_EQ(outcome.status, 2);
        EXPECT_THAT(outcome.err, HasText("--consultorio"));
    }
    EXPECT_EQ(portal.count(web::exaacceso()), 0);
}

TEST_P(ReferralCopiesTest, AUserTooLongForThePortalIsNamedAndNoneIsAdded) {
    // As the operator's own tool makes the table: without the checks of the installation's.
    local.execute(Sql("DROP TABLE resacceso"));
    // This table accepts a name of any length, so the length has to be caught by the program on
    // its way to the portal.
    local.execute(Sql("CREATE TABLE resacceso (tipo TEXT, rut TEXT, nomfun TEXT, cargo TEXT, primera TEXT)"));
    // Five characters and a hundred more make 105, five above the limit of 100. The accented
    // letter takes two bytes in UTF-8, so a count of bytes would say 106 and fail the comparison
    // below.
    const QString name = "INÉS " + QString(100, 'X');
    local.execute(Sql("INSERT INTO resacceso VALUES ('ADM', 'A', 'TOMÁS', 'PRADUL SUR', 'S'), "
                      "('ADM', 'B', ?, 'PRADUL NORTE', 'N')",
                      name));

    // User A would fit, but is not added either: one bad row refuses the whole load.
    EXPECT_EQ(runBatchProgram("cargapersonas"), 1);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              "No se cargó nada: el valor «" + name +
                  "» de la columna nomfun de la tabla local «resacceso» (fila del RUT "
                  "«B») es demasiado largo.");
    EXPECT_EQ(messages.shown[0].detail, "Tiene 105 caracteres y la columna nomfun de exaacceso admite 100. "
                                        "Corríjalo en la tabla local y repita la carga.");
    EXPECT_EQ(portal.count(web::exaacceso()), 0);
}

// The first three calls must be refused and the fourth accepted. The single row in each table at
// the end shows that the refused calls left nothing behind.
TEST_P(ReferralCopiesTest, AUserIsCreatedWithTheKeyFromStandardInput) {
    const auto create = [&](const QString& rut, const QByteArray& key) {
        // The key goes in as standard input and not as an option, and the next check requires that
        // neither output stream repeats it, whether the call is accepted or refused.
        const Outcome outcome = runFichero(
            home.path(), {"lote", "graba_usuarios", "--rut", rut, "--nombre", "INÉS BRENDAL"}, key);
        EXPECT_FALSE((outcome.out + outcome.err).contains("4821"));
        return outcome.status;
    };
    // The check digit of 44172635 is K: the digits from the right times 2, 3, 4, 5, 6, 7, 2, 3 add
    // up to 122, which leaves 1 when divided by 11, and 11 - 1 = 10 is written K. So 9 is refused.
    // The next two calls have a good RUT, but a key with a letter and no key.
    EXPECT_EQ(create("44.172.635-9", "4821\n"), 2);
    EXPECT_EQ(create("44.172.635-K", "4821x\n"), 2);
    EXPECT_EQ(create("44.172.635-K", ""), 2);
    // A RUT without dots and with a small k is accepted, and stored below as 44.172.635-K in both
    // tables.
    EXPECT_EQ(create("44172635-k", "4821\n"), 0);

    EXPECT_THAT(web("SELECT * FROM exaacceso"), ElementsAre("ADM|44.172.635-K|INÉS BRENDAL|VORESKALIN|N"));
    EXPECT_THAT(web("SELECT * FROM exaiden"), ElementsAre("44.172.635-K|4821"));
}

TEST_P(ReferralCopiesTest, ANameTooLongForThePortalIsRefusedAsWrongUsageWithNothingWritten) {
    // Each of these letters takes two bytes in UTF-8, so 101 of them are 202 bytes. The message
    // must speak of 101 characters, and the name of 100 letters, 200 bytes long, must pass further
    // down.
    const QString name = QString("Ñ").repeated(101);
    const auto create = [&](const QString& given) {
        return runFichero(home.path(), {"lote", "graba_usuarios", "--rut", "44.172.635-K", "--nombre", given},
                          "4821\n");
    };
    const Outcome refused = create(name);
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err,
              "No se grabó nada: el valor «" + name +
                  "» de la opción --nombre es demasiado largo.\nTiene 101 caracteres y la columna "
                  "nomfun de exaacceso admite 100. Acórtelo y repita la orden.\n");
    EXPECT_EQ(portal.count(web::exaacceso()), 0);
    EXPECT_EQ(portal.count(exaiden()), 0);

    // One letter less is exactly the limit, and the same command then succeeds.
    EXPECT_EQ(create(name.chopped(1)).status, 0);
    EXPECT_THAT(web("SELECT nomfun FROM exaacceso"), ElementsAre(name.chopped(1)));
}

TEST_P(ReferralCopiesTest, CtrlCAtTheKeyPromptGivesTheTerminalItsEchoBack) {
    // The Python script runs the program on a terminal of its own, since a prompt that hides
    // typing needs one; env hands the installation's directory to the program.
    const Outcome outcome =
        runProgram("/usr/bin/python3",
                   {judge("interrupted_on_terminal.py"), "Clave: ", "env", "FICHERO_HOME=" + home.path(),
                    ficheroProgram(), "lote", "graba_usuarios", "--rut", "44.172.635-K", "--nombre", "INÉS"});
    EXPECT_EQ(outcome.out, "echo\n");
    // SIGINT is 2, so this is 130, the status by which shells report a program ended by Ctrl-C.
    EXPECT_EQ(outcome.status, 128 + SIGINT);
    EXPECT_EQ(portal.count(exaiden()), 0);
}

TEST_P(ReferralCopiesTest, AnOlderLocalCopyIsPublishedByItsOwnMark) {
    const QDate day = on("10/03/2021");
    // The mark is the value outside the inner braces. Row 3 has the agreement's code inside its
    // exam but 0 as its mark, and so must not be published.
    local.insertAll(localRisclinica(), {{{1, "A", day.addDays(1), "", mammogram}, agreementCode},
                                        {{2, "B", day, "", mammogram}, agreementCode},
                                        {{3, "C", day, "", mammogram, 6, "", agreementCode}, 0}});
    // With the centre out of reach, the program can succeed only from the local copy and the
    // portal. It runs twice to show that the second run publishes nothing again.
    setReachable(Db::centro, false);
    run("carga_numris");
    run("carga_numris");

    EXPECT_THAT(web("SELECT numris FROM imagenes22 ORDER BY numris"), ElementsAre("1", "2"));
}

TEST_P(ReferralCopiesTest, NormalisedRutsGoIntoTheMarkOfOrdinaryWaitingReferrals) {
    // One row of the three qualifies: the second has the mark RE, and the third is already marked
    // SI in marca1. The first is from 2020, so its age does not keep it out. 7654321-k becomes
    // 07.654.321-K in marca2, while rut stays as it was written.
    portal.insertAll(polis(),
                     {referral("7654321-k", 1, "01/03/2020"), referral("7654321-k", 2, "01/03/2022", "RE"),
                      with(referral("7654321-k", 3), &Referral::marca1, "SI")});
    run("arregla_rut");

    EXPECT_THAT(web("SELECT rut, marca2 FROM polis ORDER BY unico"),
                ElementsAre("7654321-k|07.654.321-K", "7654321-k|RE", "7654321-k|NU"));

    // A referral without a RUT is written by its own number, and only it.
    portal.insertAll(polis(), {referral("", 4), referral("NULL", 5), referral("", 6, "01/03/2022", "RE")});
    // The builder takes a text for the RUT, so the word NULL stands in the row until this
    // statement turns it into a real SQL NULL.
    portal.execute("UPDATE polis SET rut = NULL WHERE rut = 'NULL'");
    run("arregla_rut");
    // Normalising a missing RUT gives an empty mark, for the empty text as for NULL; the row
    // marked RE keeps its mark.
    EXPECT_THAT(web("SELECT unico, marca2 FROM polis WHERE unico > 3 ORDER BY unico"),
                ElementsAre("4|", "5|", "6|RE"));
}

TEST_P(ReferralCopiesTest, PendingChestXRaysAreMarkedOnceDone) {
    const auto xRay = [](const char* rut, const char* date) {
        return with(exam(rut, date), &CentreExam::codigo, chestXRayCode);
    };
    // A pending row is marked when a chest X-ray of the agreement was done on its date or later.
    // A1's last one is of 10 March, so the row of 11 March stays pending. OLD1's exam of 11
    // January 2021 is too old to count, although it follows the pending date of 1 January; OTHER1
    // had another exam and PRIVATE1 is outside the agreement.
    centre.insertAll(tipexa(), {xRay("A1", "10/03/2021"), xRay("A1", "12/01/2021"),
                                xRay("OLD1", "11/01/2021"), exam("OTHER1", "10/03/2021"),
                                with(xRay("PRIVATE1", "10/03/2021"), &CentreExam::codisa, 100)});
    for (const char* rut : {"A1", "OLD1", "OTHER1", "PRIVATE1"})
        local.insert(faltan(), {rut, on("01/01/2021"), chestXRayCode});
    local.insertAll(faltan(), {{"A1", on("10/03/2021"), chestXRayCode},
                               {"A1", on("11/03/2021"), chestXRayCode},
                               {"A1", on("01/01/2021"), mammogram}});
    // Imported lists can hold an empty date or one with a time. Such values are inserted as raw
    // text, and both rows must be marked like those with plain dates.
    for (const QString imported : {"", "2021-02-01 00:00:00"})
        local.execute(Sql("INSERT INTO faltan VALUES ('A1', ?, ?, '')", imported, chestXRayCode));
    run("acadoctora2");

    EXPECT_THAT(rows("SELECT * FROM faltan WHERE esta <> '' ORDER BY fecing", Db::local),
                ElementsAre("A1||04-01-070|XX", "A1|2021-01-01|04-01-070|XX",
                            "A1|2021-02-01 00:00:00|04-01-070|XX", "A1|2021-03-10|04-01-070|XX"));
}

TEST_P(ReferralCopiesTest, APendingListWithoutTheExamCodeIsNamedAndLeftAsItWas) {
    // The exam is later than the pending row's date, so there would be something to mark if the
    // program did not refuse the table.
    centre.insert(tipexa(), with(exam("A", "10/03/2021"), &CentreExam::codigo, chestXRayCode));
    local.execute("DROP TABLE faltan");
    local.execute("CREATE TABLE faltan (rut TEXT, fecing TEXT, esta TEXT)");
    local.execute("INSERT INTO faltan VALUES ('A', '2021-01-01', '')");

    EXPECT_EQ(runBatchProgram("acadoctora2"), 1);
    ASSERT_EQ(messages.shown.size(), 1U);
    EXPECT_EQ(messages.shown[0].text, "La tabla local «faltan» no tiene las columnas que se esperan.");
    EXPECT_EQ(messages.shown[0].detail, "Le faltan: codigo. Se usan: rut, fecing, codigo.");
    EXPECT_THAT(rows("SELECT * FROM faltan", Db::local), ElementsAre("A|2021-01-01|"));
}

} // namespace
} // namespace fichero
