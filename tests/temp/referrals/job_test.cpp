/*
 * Tests the copy of referrals to the centre, the four steps after it and the combined run, by
 * filling small tables and comparing what the programs leave. The copy, carga_cesfam_1, takes
 * referrals from polis to controlcorpo. Step 1 writes appointment states at the centre, step 2
 * writes states and numbers on the portal, step 3 publishes RIS exams in imagenes22, and step 4
 * mirrors the observations in controlobs11. Later tests stop runs at chosen statements, hold
 * locks, or run several stations at once, and require that running again completes the work
 * without doubling it. Within a test the programs share the tables, so the order of the runs is
 * part of what is expected.
 */
#include "job_fixture.h"
#include "start/areas/area.h"

#include <QRegularExpression>

namespace fichero {
namespace {

class ReferralJobTest : public JobFixture {
protected:
    // Work for the copy and for each of the four steps.
    void addPatient(const QString& rut, qint64 number) {
        // The second referral repeats the first on the same day and is a duplicate; the third is a
        // repeated request, marked RE. So a patient gives two copies at the centre, one published
        // exam and one observation, and the totals of the later tests are built on that. The
        // numbers number to number + 2 are taken, so patients need numbers at least three apart.
        portal.insertAll(polis(), {referral(rut, number), referral(rut, number + 1),
                                   referral(rut, number + 2, "02/03/2022", "RE")});
        addAtFirstClinic({rut});
        centre.insert(tipexa(), exam(rut, "10/03/2022"));
        centre.insert(mamo01(), appointment(rut, "10/03/2022", "X"));
        centre.insert(risclinica(), {number, rut, on("10/03/2022"), "11:20", mammogram, 6});
        centre.insert(controlobs(), {.rut = rut, .obs = "LLAMADA"});
    }

    // The copy has to come first: the combined run works on the referrals that it brought to the
    // centre.
    void synchronise() {
        run("carga_cesfam_1");
        run("carga_cesfam_juntos");
    }
};
ON_BOTH_ENGINES(ReferralJobTest);

// A leading space is ignored, but small letters or a text that stops short of the whole beginning
// give no code. Both spellings of the breast ultrasound give the same one.
TEST(ReferralCodes, ExamTextsGoByTheirBeginningAndTheirCase) {
    const std::pair<const char*, const char*> cases[]{
        {" RX TORAX AP-L DE PIE", "04-01-070"},
        {"rx torax ap-l", ""},
        {"RX TORAX", ""},
        {"", ""},
        {"ECOTOMGRAFIA MAMARIA", "04-04-012"},
        {"ECOTOMOGRAFIA MAMARIA", "04-04-012"},
    };
    for (const auto& [text, code] : cases)
        EXPECT_EQ(examCodeOf(text), code) << text;
}

TEST_P(ReferralJobTest, TheCopyPreparesEveryColumn) {
    // The values are in small letters, with spaces in front and too long, so that the copy has
    // something to do in nearly all columns. The code 99-99-999 is not what the copy takes: it
    // works out 04-01-070 from the exam text.
    portal.insert(polis(), {"44.172.635-k",
                            " alvorán de la brendalera",
                            "dorvela estaval fuendar",
                            "rosa elisa norma aurora",
                            "",
                            "",
                            "",
                            on("04/05/1970"),
                            51,
                            "F",
                            " calle uno",
                            "12b",
                            "fono 1",
                            "cel 2",
                            "fonasa b",
                            "QELT",
                            "99-99-999",
                            " RX TORAX AP-L " + QString(60, 'x'),
                            on("01/01/2022"),
                            "",
                            " consultorio liorn vaskel sur",
                            "ALTA",
                            "dra. paula",
                            "EN TRAMITE",
                            {},
                            "",
                            "NU",
                            "NU",
                            7});
    run("carga_cesfam_1");

    // The joined name is cut to 50 characters, which leaves one letter of the first names. The
    // exam text is cut to 50 as well: its 14 leading characters leave room for 36 of the 60 x. The
    // separate surnames are cut to 15 and the first names to 20. The 4 after the number is the
    // clinic's code, found from its text.
    EXPECT_THAT(
        atCentre("SELECT * FROM controlcorpo"),
        ElementsAre("44.172.635-K|ALVORÁN DE LA BRENDALERA DORVELA ESTAVAL FUENDAR R|EN TRAMITE|1900-01-01||"
                    "FONO 1|CEL 2|04-01-070|RX TORAX AP-L " +
                    QString(36, 'x') +
                    "||||7|4|CONSULTORIO LIORN VASKEL SUR|2022-01-01|||ALVORÁN DE LA B|DORVELA ESTAVAL|"
                    "ROSA ELISA NORMA AUR|1970-05-04|51|F|FONASA B|CALLE UNO|12B||DRA. PAULA|ALTA|1"));
    EXPECT_THAT(web("SELECT marca1, marca2 FROM polis"), ElementsAre("SI|NU"));
    // The copy is not one of the four steps and writes nothing in their log.
    EXPECT_EQ(centre.count(registrocesfam()), 0);
}

TEST_P(ReferralJobTest, TheCopySkipsDuplicatesButNotRepeatedRequests) {
    // A copy entered on 31 December 2021 does not stop the new referral of B1, but one of 1
    // January 2022 does stop that of C1.
    centre.insertAll(controlcorpo(),
                     {{.rut = "B1", .codigo = mammogram, .unico = 90, .fecing = on("31/12/2021")},
                      {.rut = "C1", .codigo = mammogram, .unico = 91, .fecing = on("01/01/2022")}});
    // Two referrals of B1 share the number 4 and differ in their date, so marking by number alone
    // would mark both. D1 has an exam and a clinic that are not in the lists, and is copied all
    // the same, with an empty code and clinic 0.
    portal.insertAll(polis(),
                     {referral("A1", 1), referral("A1", 2), referral("A1", 3, "02/03/2022", "RE"),
                      referral("B1", 4), referral("B1", 4, "31/12/2021"), referral("C1", 5),
                      with(with(referral("D1", 6), &Referral::examen, "OTRO"), &Referral::cesfam, "POSTA")});
    run("carga_cesfam_1");
    // The second run must add nothing, not even the request marked RE, which was copied once
    // already.
    run("carga_cesfam_1");

    EXPECT_THAT(
        atCentre(
            "SELECT unico, codigo, codconsul, nomconsul FROM controlcorpo WHERE unico < 90 ORDER BY rowid"),
        ElementsAre("1|04-01-010|1|CONSULTORIO VORESKALIN", "3|04-01-010|1|CONSULTORIO VORESKALIN",
                    "4|04-01-010|1|CONSULTORIO VORESKALIN", "6||0|"));
    EXPECT_THAT(web("SELECT unico, marca1 FROM polis ORDER BY unico, fecing"),
                ElementsAre("1|SI", "2|NU", "3|SI", "4|NU", "4|SI", "5|NU", "6|SI"));
}

// A referral without a RUT is one patient's, who cannot be told apart from any other without one: each is
// copied and marked by its own number, and none takes another's appointment.
TEST_P(ReferralJobTest, ReferralsWithoutARutAreEachCopiedAndMarkedAndPairedWithNobody) {
    // The empty input mask of a RUT, which counts as no RUT although it is not blank.
    const QString mask = "  .   .   -";
    for (const QString program : {"carga_cesfam_1", "carga_polis"}) {
        SCOPED_TRACE(program.toStdString());
        portal.remove(polis());
        centre.remove(controlcorpo());
        // Four ways of having no RUT, each on a referral of its own, and two equal referrals of A1
        // for contrast: A1's second is a duplicate and keeps NU, while the first four must not be
        // taken for duplicates of one another.
        portal.insertAll(polis(), {referral("", 1), referral("   ", 2), referral("NULL", 3),
                                   referral(mask, 4), referral("A1", 5), referral("A1", 6)});
        portal.execute("UPDATE polis SET rut = NULL WHERE rut = 'NULL'");
        run(program);
        // Run again, because a copy that cannot be found by its RUT could easily be made a second
        // time.
        run(program);

        EXPECT_THAT(atCentre("SELECT unico FROM controlcorpo ORDER BY unico"),
                    ElementsAre("1", "2", "3", "4", "5"));
        EXPECT_THAT(web("SELECT unico, marca1 FROM polis ORDER BY unico"),
                    ElementsAre("1|SI", "2|SI", "3|SI", "4|SI", "5|SI", "6|NU"));
    }

    // These appointments have no RUT either. A plain comparison of texts would pair them with the
    // copies above; the one of A1 shows that real pairs are still made.
    centre.insert(mamo01(), appointment("", "10/03/2022", "X"));
    centre.insert(mamo01(), appointment(mask, "11/03/2022", "X"));
    centre.insert(mamo01(), appointment("A1", "12/03/2022", "X"));
    // Gives all copies one entry date before the appointments, so that a date cannot be the reason
    // why one stays unpaired.
    centre.execute("UPDATE controlcorpo SET fecing = '2022-03-01'");
    // In the order of copying. The mask loses its leading spaces on the way, and just the row of
    // A1 has a state, from its own appointment of 12 March.
    const QStringList untouched{"|EN TRAMITE|1900-01-01||", "|EN TRAMITE|1900-01-01||",
                                "|EN TRAMITE|1900-01-01||", mask.trimmed() + "|EN TRAMITE|1900-01-01||",
                                "A1|REALIZADO|2022-03-12|11:15|YY"};
    for (const char* program : {"carga_cesfam_2", "nuevo_citados", "carga_cesfam_juntos"}) {
        run(program);
        EXPECT_THAT(centreStates(), testing::ElementsAreArray(untouched)) << program;
    }

    // Nor is a RIS exam without a RUT that of an agreement's exam without one.
    centre.insert(tipexa(), exam("", "10/03/2022"));
    // An exam and two RIS rows that agree in day and code and lack a RUT, one as the mask and one
    // empty. None of the three programs that publish exams may join them.
    centre.insert(risclinica(), {77, mask, on("10/03/2022"), "11:20", mammogram, 6});
    centre.insert(risclinica(), {78, "", on("10/03/2022"), "11:20", mammogram, 6});
    for (const char* program : {"carga_cesfam_a", "carga_cesfam_a_valido", "grabrisclinica_numris"})
        run(program);
    EXPECT_EQ(portal.count(imagenes22()), 0);
}

// Each patient stands for one rule. For A1 an appointment in rayo01 wins over a later one in
// tiem01, because the agenda that comes last decides, and its date may be the day of the referral
// itself. For B1 the one in rayo01 is older than the referral, so tiem01 decides with its latest,
// of 9 March. C1 has one that is too old and one for another exam, and keeps waiting.
TEST_P(ReferralJobTest, Step1FollowsTheLatestAppointmentOfTheLastAgenda) {
    for (const char* rut : {"A1", "B1", "C1", "D1", "E1"})
        centre.insert(controlcorpo(),
                      {.rut = rut, .estado = "EN TRAMITE", .codigo = mammogram, .fecing = on("01/03/2022")});
    // A second copy of A1, entered in 2021, which the step must leave alone.
    centre.insert(controlcorpo(),
                  {.rut = "A1", .estado = "ANTIGUA", .codigo = mammogram, .fecing = on("31/12/2021")});
    // The reported text of D1 has a space in front and still counts as SI.
    centre.insertAll(tiem01(),
                     {appointment("A1", "10/03/2022"), appointment("B1", "09/03/2022"),
                      appointment("B1", "05/03/2022", "X"), appointment("D1", "02/03/2022", "X", " SI")});
    centre.insertAll(rayo01(), {appointment("A1", "01/03/2022", "X"), appointment("B1", "28/02/2022", "X"),
                                appointment("C1", "28/02/2022"),
                                with(appointment("C1", "05/03/2022"), &Appointment::real, chestXRayCode)});
    // With an X but an empty reported text, E1 fits none of the three states: its date and hour
    // are written and its state becomes empty.
    centre.insert(mamo02(), appointment("E1", "02/03/2022", "X", ""));
    run("carga_cesfam_2");

    EXPECT_THAT(centreStates(),
                ElementsAre("A1|REALIZADO|2022-03-01|11:15|YY", "B1|CITADO|2022-03-09|11:15|YY",
                            "C1|EN TRAMITE|1900-01-01||", "D1|INFORMADO|2022-03-02|11:15|YY",
                            "E1||2022-03-02|11:15|YY", "A1|ANTIGUA|1900-01-01||"));
    // The date and hour are those of the clock that the tests hold still.
    EXPECT_THAT(atCentre("SELECT * FROM registrocesfam"), ElementsAre("PASO 1/4|2024-03-15|10:30"));
}

// The copy writes a RUT's "K" in capitals; the agendas may hold it as "k".
TEST_P(ReferralJobTest, Step1FindsTheAppointmentHoweverItsKIsWritten) {
    centre.insert(
        controlcorpo(),
        {.rut = "44.172.635-K", .estado = "EN TRAMITE", .codigo = mammogram, .fecing = on("01/03/2022")});
    // The RUT is the same but for its small k, so a comparison by exact letters would leave the
    // copy waiting.
    centre.insert(tiem01(), appointment("44.172.635-k", "10/03/2022"));
    run("carga_cesfam_2");
    EXPECT_THAT(centreStates(), ElementsAre("44.172.635-K|CITADO|2022-03-10|11:15|YY"));
}

// The number given is the count of the patient's requests: in "G1 RE" there are two, so RE becomes
// G2, and in "NU RE" both become G2. Requests already numbered keep their mark, unless the patient
// has a single one: "G2" alone becomes G1. Above five requests the state is still written but the
// marks stay, as in the last two cases.
TEST_P(ReferralJobTest, Step2NumbersTheNewestRequests) {
    // The marks of a patient's requests before and after; a star stands where the state was written.
    const std::pair<QString, QString> cases[]{
        {"NU", "G1*"},
        {"G2", "G1*"},
        {"G1 RE", "G1 G2*"},
        {"NU RE", "G2* G2*"},
        {"G2 G2 RE", "G2 G2 G3*"},
        {"G1 G2 G3 G4 RE", "G1 G2 G3 G4 G5*"},
        {"G1 G2 G3 G4 G5 NU", "G1 G2 G3 G4 G5 NU*"},
        {"G1 G2 G3 G4 RE NU RE", "G1 G2 G3 G4 RE* NU RE*"},
    };
    // One patient for each case, whose RUT its marks spell.
    const auto rutOf = [](const QString& marks) { return '9' + QString(marks).remove(' ').left(11); };
    qint64 number = 0;
    for (const auto& [before, after] : cases) {
        // The longest case is cut to 11 characters and ends in REN, so it still differs from the
        // case ending in RE. Two cases with one RUT would be counted as one patient.
        const QString rut = rutOf(before);
        // The number keeps growing over all patients, and the query below sorts by it, so the
        // marks come back in the order they are written in the case.
        for (const QString& mark : before.split(' '))
            portal.insert(polis(), referral(rut, ++number, "01/03/2022", mark));
        addAtFirstClinic({rut});
        centre.insert(tipexa(), exam(rut, "10/03/2022"));
        centre.insert(mamo01(), appointment(rut, "10/03/2022"));
    }
    run("carga_cesfam_3");

    // The rows are turned back into the notation of the cases: "G1|EN TRAMITE G2|CITADO" becomes
    // "G1 G2*".
    for (const auto& [before, after] : cases)
        EXPECT_EQ(web(Sql("SELECT marca2, estado FROM polis WHERE rut = ? ORDER BY unico", rutOf(before)))
                      .join(' ')
                      .replace("|CITADO", "*")
                      .remove("|EN TRAMITE"),
                  after);
    EXPECT_THAT(atCentre("SELECT paso FROM registrocesfam"), ElementsAre("PASO 2/4"));
}

// Most patients here break one condition and must not be linked: AGENDA21 has its exam in an
// agenda that holds no appointment of it, PRIVATE1 is outside the agreement, and OLD EXAM1 and OLD
// VISIT1 have an exam or an appointment of 2021.
TEST_P(ReferralJobTest, Step2LinksByClinicAgendaAgreementAndDate) {
    addAtFirstClinic({"MOVED1", "AGENDA21", "PRIVATE1", "OLD EXAM1", "OLD VISIT1", "TWICE1"});
    // MOVED1 now has three clinic entries, and the newest, of 1 January 2021, decides. Its code 7
    // pairs with the referral made with clinicTextOf(4), so the codes of this table are not the
    // numbers that clinicTextOf takes.
    centre.insertAll(paciencorpo(), {{"MOVED1", on("01/01/2021"), 7}, {"MOVED1", on("01/06/2020"), 6}});
    // UNLISTED1 has no clinic entry, and is linked to the referral without a clinic and not to the
    // one of the first clinic. The two referrals of TWICE1 share the number 9; the one entered in
    // 2021 must stay as it is.
    portal.insertAll(polis(),
                     {referral("MOVED1", 1), with(referral("MOVED1", 2), &Referral::cesfam, clinicTextOf(4)),
                      referral("UNLISTED1", 3), with(referral("UNLISTED1", 4), &Referral::cesfam, ""),
                      referral("AGENDA21", 5), referral("PRIVATE1", 6), referral("OLD EXAM1", 7),
                      referral("OLD VISIT1", 8), referral("TWICE1", 9), referral("TWICE1", 9, "31/12/2021")});
    // TWICE1 has its later exam in agenda 9, so its state comes from mamo02, with 8 March, and not
    // from the later appointment in mamo01.
    centre.insertAll(tipexa(), {exam("MOVED1", "10/03/2022"), exam("UNLISTED1", "10/03/2022"),
                                with(exam("AGENDA21", "10/03/2022"), &CentreExam::eleccion, 2),
                                with(exam("PRIVATE1", "10/03/2022"), &CentreExam::codisa, 100),
                                exam("OLD EXAM1", "31/12/2021"), exam("OLD VISIT1", "10/03/2022"),
                                with(exam("TWICE1", "20/03/2022"), &CentreExam::eleccion, 9),
                                exam("TWICE1", "10/03/2022")});
    for (const char* rut : {"MOVED1", "UNLISTED1", "AGENDA21", "PRIVATE1", "OLD EXAM1", "TWICE1"})
        centre.insert(mamo01(), appointment(rut, "11/03/2022"));
    // MOVED1 gets an earlier appointment marked X after the later one was stored; the later one
    // still decides, so it is CITADO and not REALIZADO.
    centre.insertAll(mamo01(),
                     {appointment("OLD VISIT1", "31/12/2021"), appointment("MOVED1", "05/03/2022", "X")});
    centre.insert(mamo02(), appointment("TWICE1", "08/03/2022", "X"));
    // A referral with NULL in its mark must be numbered like one with NU. The query below would
    // not list it otherwise, since NULL <> 'NU' is not true in SQL.
    portal.execute("UPDATE polis SET marca2 = NULL WHERE unico = 2");
    run("carga_cesfam_3");

    EXPECT_THAT(web("SELECT unico, estado, fecexa, horexa FROM polis WHERE marca2 <> 'NU' ORDER BY unico"),
                ElementsAre("2|CITADO|2022-03-11|11:15", "4|CITADO|2022-03-11|11:15",
                            "9|REALIZADO|2022-03-08|11:15"));
}

// An exam is known by its patient, day and code. RIS rows 1 and 2 are the same exam of A1 at two
// hours, so just the first is published; rows 3 and 4 differ in day or code from the centre's exam
// and match nothing.
TEST_P(ReferralJobTest, Step3PublishesEachExamOfTheAgreementOnce) {
    const QDate day = on("10/03/2022");
    centre.insertAll(tipexa(),
                     {exam("A1", "10/03/2022"), exam("KNOWN1", "10/03/2022"), exam("OLD1", "31/12/2021"),
                      with(exam("PRIVATE1", "10/03/2022"), &CentreExam::codisa, 100)});
    std::vector<RisExam> performed{
        {1, "A1", day, " 9:20", mammogram, 6},    {2, "A1", day, "11:40", mammogram, 6},
        {3, "A1", day.addDays(1), "", mammogram}, {4, "A1", day, "", chestXRayCode},
        {5, "KNOWN1", day, "", mammogram},        {6, "OLD1", on("31/12/2021"), "", mammogram}};
    // The last of these has the agreement's code as its row number.
    performed.resize(agreementCode, {7, "PRIVATE1", day, "", mammogram});
    // Filled up with rows of PRIVATE1 to as many as the agreement's code, 143. A published row
    // gets that code in place of its row number in the local copy, so row 143 looks published
    // without having been; its patient is outside the agreement, and it must not reach the portal.
    centre.insertAll(risclinica(), performed);
    // KNOWN1 is already published under another number. It must be kept as it is and not be joined
    // by RIS row 5.
    portal.insert(imagenes22(), {99, "KNOWN1", day, "", mammogram});

    // The order matters: the first two programs leave no row marked C at the centre, which the
    // check at the top of the loop requires, and the last one marks them there.
    for (const char* program : {"grabrisclinica_numris", "carga_cesfam_a", "carga_cesfam_a_valido"}) {
        EXPECT_EQ(centre.count(risclinica(), "WHERE tipo = 'C'"), 0);
        // Takes back what the program before published for A1, so that the next one has it to do
        // again.
        portal.remove(imagenes22(), "WHERE rut = 'A1'");
        run(program);
        run(program);
        EXPECT_THAT(web("SELECT * FROM imagenes22 ORDER BY numris"),
                    ElementsAre("1|A1|2022-03-10|9:20|04-01-010|6", "99|KNOWN1|2022-03-10||04-01-010|0"))
            << program;
    }
    // The limit on numris hides the filler rows. Rows 2 and 5 have the mark too, although they
    // were not published themselves: their exam is on the portal through another row.
    EXPECT_THAT(rows("SELECT numris, rowid FROM risclinica WHERE numris < 7 ORDER BY numris", Db::local),
                ElementsAre("1|143", "2|143", "3|3", "4|4", "5|143"));
    EXPECT_THAT(atCentre("SELECT numris FROM risclinica WHERE tipo = 'C' ORDER BY numris"),
                ElementsAre("1", "2", "5"));
    // Six runs leave four entries, so not all three programs write to the log.
    EXPECT_EQ(centre.count(registrocesfam()), 4);
    EXPECT_EQ(centre.count(registrocesfam(), "WHERE paso = 'PASO 3/4'"), 4);
}

TEST_P(ReferralJobTest, Step3TakesAServerWhoseColumnsAreWiderThanOurs) {
    // A server's own table may have wider columns than the layout here. The program must read it
    // and bring the hour over whole, with its seconds.
    Table<RisExam> wider = risclinica();
    for (ColumnLayout& column : wider.columns)
        column.width = 20;
    centre.execute("DROP TABLE risclinica");
    centre.create(wider);
    centre.insert(wider, {1, "A1", on("10/03/2022"), "11:20:35", mammogram, 6, "AMBULATORIO"});
    centre.insert(tipexa(), exam("A1", "10/03/2022"));
    run("carga_cesfam_a");

    EXPECT_THAT(web("SELECT numris, hora FROM imagenes22"), ElementsAre("1|11:20:35"));
}

// The tables hold an exam that would be published, so the empty portal and log at the end show
// that the run stopped before its work, and not that it had none.
TEST_P(ReferralJobTest, Step3WithoutItsLocalCopyNamesItAndPublishesNothing) {
    centre.insert(tipexa(), exam("A", "10/03/2022"));
    centre.insert(risclinica(), {1, "A", on("10/03/2022"), "", mammogram, 6});
    local.execute("DROP TABLE risclinica");
    for (const char* program : {"carga_cesfam_a", "grabrisclinica_numris"}) {
        EXPECT_EQ(runBatchProgram(program), 1) << program;
        ASSERT_EQ(messages.shown.size(), 1U) << program;
        EXPECT_EQ(messages.shown.front().text, "Falta la tabla local «risclinica».");
        EXPECT_THAT(messages.shown.front().detail, HasText("«fichero instalar» la crea vacía"));
        // The next program's messages are counted from zero, so those of this one are cleared.
        messages.shown.clear();
        EXPECT_EQ(portal.count(imagenes22()), 0) << program;
        EXPECT_EQ(centre.count(registrocesfam()), 0) << program;
    }
}

// The count is drawn when output goes to a terminal, so the program runs on one, which the Python
// script provides. Two patients give one exam each, shown as 2 and 3.
TEST_P(ReferralJobTest, Step3ShowsItsCaptionAndCountsFromTwoOnATerminal) {
    addPatient("A1", 10);
    addPatient("B1", 20);
    const Outcome outcome =
        runProgram("/usr/bin/python3", {judge("on_terminal.py"), "env", "FICHERO_HOME=" + home.path(),
                                        ficheroProgram(), "lote", "carga_cesfam_a", "--consola"});

    EXPECT_EQ(outcome.status, 0);
    // A counter is redrawn after a carriage return and without a newline, so the text is split at
    // both. Repeated drawings of one line are then dropped.
    QStringList shown = outcome.out.split(QRegularExpression("[\r\n]"), Qt::SkipEmptyParts);
    shown.removeDuplicates();
    EXPECT_THAT(shown, ElementsAre("paso 3", "registro  2", "registro  3"));
}

TEST_P(ReferralJobTest, Step4MirrorsTheObservationsAndAFailedRunKeepsTheOldOnes) {
    // The observation has a semicolon and a line break, which would show if the text passed
    // through a separated format without quoting.
    centre.insert(controlobs(),
                  {"A", 1, "RECEPCION", on("02/03/2022"), "09:15", "No contesta;\nse insistirá"});
    run("carga_cesfam_b");
    centre.insert(controlobs(), {.rut = "B", .unico = 2});
    run("carga_cesfam_b");
    EXPECT_EQ(web("SELECT * FROM controlobs11 ORDER BY rut"),
              atCentre("SELECT * FROM controlobs ORDER BY rut"));

    centre.remove(controlobs(), "WHERE rut = 'A'");
    // The centre will hold two observations of B, and the index lets the portal accept one. The
    // run therefore fails while it is inserting, when the old rows have already been replaced, and
    // the snapshot must show those old rows again.
    portal.execute("CREATE UNIQUE INDEX one_each ON controlobs11 (rut)");
    centre.insert(controlobs(), {.rut = "B", .unico = 3});
    const QStringList before = snapshot();
    EXPECT_EQ(runBatchProgram("carga_cesfam_b"), 1);
    EXPECT_EQ(snapshot(), before);

    // Without the second row of B the same run succeeds. A is gone from the portal as well, so the
    // step replaces the list and does not merely add to it.
    centre.remove(controlobs(), "WHERE unico = 2");
    run("carga_cesfam_b");
    EXPECT_THAT(web("SELECT rut, unico FROM controlobs11"), ElementsAre("B|3"));
    // Three runs succeeded; the failed one left no entry.
    EXPECT_EQ(centre.count(registrocesfam(), "WHERE paso = 'PASO 4/4'"), 3);
}

// Each program is first run undisturbed, to count its statements and keep its result. Then, for
// each statement in turn, the tables are filled anew, the run is made to fail there and is started
// once more. The result must equal the undisturbed one, wherever the first run stopped.
TEST_P(ReferralJobTest, ARunStoppedAtAnyStatementAndStartedAgainEndsTheSame) {
    const auto startOver = [&] {
        for (const Db which : {Db::portal, Db::centro, Db::local})
            for (const TableLayout& table : tablesOf(which))
                db(which).remove(table);
        addPatient("A1", 10);
    };
    // Row numbers are the database's own: a server does not take back those of an undone insert.
    const auto tables = [&] {
        // Cuts the last field, the row number, from the lines of two of the centre's tables: a
        // line that ends in "|ALTA|1" then ends in "|ALTA". The lambda returns by value, so the
        // list outlives the temporary snapshot it was edited in.
        return snapshot().replaceInStrings(
            QRegularExpression(R"(^(centro\.(controlcorpo|risclinica).*)\|\d+$)"), "\\1");
    };
    for (const char* program : {"carga_cesfam_1", "carga_cesfam_juntos", "carga_cesfam_a_valido"}) {
        const auto prepare = [&] {
            startOver();
            // The other programs need referrals already at the centre. This run belongs to the
            // preparation and is not counted among the statements below.
            if (program != QString("carga_cesfam_1")) run("carga_cesfam_1");
        };
        prepare();
        const qsizetype statements = statementsOf([&] { run(program); }).size();
        // Has to be taken before the loop, which empties the tables on its first pass.
        const QStringList undisturbed = tables();
        for (int n = 1; n <= statements; ++n) {
            prepare();
            // A failure that the program passed over would give status 0 and be caught here,
            // before the second run could cover it up.
            runFailingAt(n, [&] { EXPECT_EQ(runBatchProgram(program), 1); });
            run(program);
            // Stops at the first difference, since the statement number in the message is what is
            // needed to find it.
            ASSERT_EQ(tables(), undisturbed) << program << " stopped at statement " << n;
        }
    }
}

// The expected lines show the order of saving. The copy saves the centre before the portal, so a
// failure between them leaves referrals copied but not marked; step 2 saves the portal before its
// log. The combined run saves the portal, then the centre, and its local tables last.
TEST_P(ReferralJobTest, ARunStoppedHalfwaySaysWhatItSavedAndWhatToRunAgain) {
    const auto rerun = [](const QString& program) {
        return "Lo demás no se grabó. Cuando se corrija la causa, corra de nuevo «fichero lote " + program +
               "»: completa lo que falta.";
    };
    const auto prepare = [&](const QString& program) {
        for (const Db which : {Db::portal, Db::centro, Db::local})
            for (const TableLayout& table : tablesOf(which))
                db(which).remove(table);
        addPatient("A1", 10);
        if (program != "carga_cesfam_1") run("carga_cesfam_1");
    };
    const struct {
        QString program, failing;
        QStringList told;
    } cases[]{
        {"carga_cesfam_1",
         "UPDATE polis",
         {"The test made a statement fail.", "Quedó grabado en «centro»: controlcorpo.",
          "No se grabó en «portal»: polis.", rerun("carga_cesfam_1")}},
        {"carga_cesfam_3",
         "INSERT INTO registrocesfam",
         {"The test made a statement fail.", "Quedó grabado en «portal»: polis.",
          "No se grabó en «centro»: registrocesfam.", rerun("carga_cesfam_3")}},
        {"carga_cesfam_a",
         "INSERT INTO registrocesfam",
         {"The test made a statement fail.", "Quedó grabado en «portal»: imagenes22.",
          "Quedó grabado en «local»: risclinica.", "No se grabó en «centro»: registrocesfam.",
          rerun("carga_cesfam_a")}},
        {"carga_cesfam_b",
         "INSERT INTO registrocesfam",
         {"The test made a statement fail.", "Quedó grabado en «portal»: controlobs11.",
          "No se grabó en «centro»: registrocesfam.", rerun("carga_cesfam_b")}},
        {"carga_cesfam_juntos",
         "INSERT INTO registros",
         {"The test made a statement fail.", "Quedó grabado en «portal»: polis, imagenes22, controlobs11.",
          "Quedó grabado en «centro»: controlcorpo.", "No se grabó en «local»: risclinica, registros.",
          rerun("carga_cesfam_juntos")}},
        // Its states and its log are one transaction.
        {"carga_cesfam_2", "INSERT INTO registrocesfam", {"The test made a statement fail."}},
    };
    for (const auto& [program, failing, told] : cases) {
        SCOPED_TRACE(program.toStdString());
        prepare(program);
        // A first run without a fault records the statements, so that the one to fail can be found
        // by its beginning and not by a fixed number.
        const QStringList sent = statementsOf([&] { run(program); });
        const auto at = std::ranges::find_if(sent, [&](const QString& s) { return s.startsWith(failing); });
        // Without a match, the subtraction below would give a position behind the last statement
        // and nothing would fail.
        ASSERT_NE(at, sent.end());
        // Filled again because the recording run did all the work; a run with nothing left to
        // write might not send the statement.
        prepare(program);
        messages.take();
        // Statements are counted from 1 and the iterator's distance from 0, hence the addition.
        runFailingAt(int(at - sent.begin()) + 1, [&] { EXPECT_EQ(runBatchProgram(program), 1); });
        ASSERT_EQ(messages.shown.size(), 1U);
        EXPECT_EQ(messages.shown.front().text.split('\n'), told);
    }

    // Without its local log, the combined run is refused before it does any of its work.
    prepare("carga_cesfam_juntos");
    // Dropped after the preparation, which empties the local tables and would fail on a missing
    // one.
    local.execute("DROP TABLE registros");
    messages.take();
    EXPECT_EQ(runBatchProgram("carga_cesfam_juntos"), 1);
    ASSERT_EQ(messages.shown.size(), 1U);
    EXPECT_EQ(messages.shown.front().text, "Falta la tabla local «registros».");
    EXPECT_THAT(messages.shown.front().detail, HasText("«fichero instalar» la crea vacía"));
    // Both would have rows if the log had been looked for at the end of the run.
    EXPECT_EQ(portal.count(imagenes22()), 0);
    EXPECT_EQ(local.count(localRisclinica()), 0);
}

// Step 4 reads the centre's observations inside its transaction on the portal, itself inside the step's
// transaction on the centre. The driver's default undoes a refused statement alone; with "7.4-0" the whole
// transaction then refuses every later statement.
TEST_P(ReferralJobTest, AStepKeptWaitingByTheCentreSaysSoAndFinishesOnEveryDriverSetting) {
    addPatient("A", 10);
    QStringList settings{""};
    // The setting belongs to the PostgreSQL driver, so the other engine is tried with the empty
    // one alone.
    if (GetParam() == Engine::Postgres) settings << "Protocol=7.4-0;";
    for (const QString& setting : settings) {
        SCOPED_TRACE(setting.toStdString());
        for (const Db which : {Db::portal, Db::centro})
            addDriverOptions(which, setting);
        // Taken before the program starts, so that its first read of the observations has to wait.
        // The lock goes when the program says that it is waiting, and the rest of the run proves
        // that it can go on from there.
        WriteLock rebuild(installation, Db::centro, "controlobs", WriteLock::Everyone);
        const Outcome outcome =
            runFicheroUntilItSays(home.path(), {"lote", "carga_cesfam_b"}, [&] { rebuild.release(); });

        EXPECT_EQ(outcome.err, "Esperando la base de datos «centro»: otro programa está grabando en ella.\n");
        EXPECT_EQ(outcome.status, 0);
        // The mirror must be complete after each setting, and not merely the exit status good.
        EXPECT_EQ(web("SELECT * FROM controlobs11"), atCentre("SELECT * FROM controlobs"));
    }
    // One entry for each setting: a statement tried again after the wait must not log the step
    // twice.
    EXPECT_EQ(centre.count(registrocesfam(), "WHERE paso = 'PASO 4/4'"), settings.size());
}

// A server keeps a transaction waiting for a table, an embedded file for the whole file.
TEST_P(ReferralJobTest, ARunThatGivesUpWaitingNamesTheDatabaseAndTheTableItWaitedFor) {
    const bool server = GetParam() == Engine::Postgres;
    const struct {
        QString program;
        Db db;
        QString table;
        WriteLock::Kept kept;
        QStringList told;
    } cases[]{
        {"carga_cesfam_1", Db::portal, "imagenes22", WriteLock::Writers,
         QStringList{"La base de datos «portal» está ocupada: otro programa está grabando en ella.",
                     "Quedó grabado en «centro»: controlcorpo."} +
             (server ? QStringList{"No se grabó en «portal»: imagenes22."} : QStringList{}) +
             QStringList{"Lo demás no se grabó. Cuando se corrija la causa, corra de nuevo «fichero lote "
                         "carga_cesfam_1»: completa lo que falta."}},
        {"carga_cesfam_b",
         Db::centro,
         "controlobs",
         WriteLock::Everyone,
         {"La base de datos «centro» está ocupada: otro programa está grabando en ella. No se grabó nada."}},
    };
    // Gives the copy something to save, so that the first case has work done at the centre before
    // it meets the lock on the portal.
    addPatient("A", 10);
    GivingUp patience;
    // The databases keep a pointer to this object, which notes each database waited for and gives
    // up. It is taken away again below, before the object goes out of scope.
    databases.bePatient(&patience);
    for (const auto& [program, which, table, kept, told] : cases) {
        SCOPED_TRACE(program.toStdString());
        // Held until the end of this pass, so the run cannot succeed by waiting longer.
        WriteLock other(installation, which, table, kept);
        messages.take();
        EXPECT_EQ(runBatchProgram(program), 1);
        ASSERT_EQ(messages.shown.size(), 1U);
        EXPECT_EQ(messages.shown.front().text.split('\n'), told);
    }
    databases.bePatient(nullptr);
    // One wait for each case, in their order: a program that went on to try another database after
    // giving up would add a name.
    EXPECT_THAT(patience.waitedFor, ElementsAre("portal", "centro"));
}

// Rows that tie on what the programs sort by are taken in the same order on every engine, whatever order
// they were stored in: of one hour's appointments the furthest is the latest, of one hour's exams the one of
// the greater agenda number, and of one day's clinic entries the greater clinic code.
TEST_P(ReferralJobTest, TiedRowsGiveTheSameTablesOnEveryEngine) {
    // Gives the rows to one patient, in the order given or, for a RUT ending in 2, reversed. P1
    // and P2 thus hold equal rows stored in opposite orders, and any difference between their
    // results comes from the order of storage.
    const auto stored = [](const QString& rut, const auto& rows) {
        auto ordered = rows;
        for (auto& row : ordered)
            row.rut = rut;
        // The parentheses matter: with braces this would be a vector of two iterators instead of
        // the rows between them.
        std::vector reversed(ordered.rbegin(), ordered.rend());
        return rut.endsWith('2') ? reversed : ordered;
    };
    // One hour in the states CITADO, REALIZADO and INFORMADO; the last is the furthest on and must
    // win for both patients.
    const std::vector<Appointment> oneHour{appointment({}, "10/03/2022"), appointment({}, "10/03/2022", "X"),
                                           appointment({}, "10/03/2022", "X", "SI")};
    const QStringList ruts{"P1", "P2"};
    for (const QString& rut : ruts) {
        centre.insertAll(mamo01(), stored(rut, oneHour));
        centre.insert(controlcorpo(),
                      {.rut = rut, .estado = "EN TRAMITE", .codigo = mammogram, .fecing = on("01/03/2022")});
    }
    run("carga_cesfam_2");
    EXPECT_THAT(centreStates(),
                ElementsAre("P1|INFORMADO|2022-03-10|11:15|YY", "P2|INFORMADO|2022-03-10|11:15|YY"));
    // Puts the state back so that the second program has to choose for itself; the date and hour
    // stay from the first.
    centre.execute("UPDATE controlcorpo SET estado = 'EN TRAMITE'");
    run("nuevo_citados");
    EXPECT_THAT(centreStates(),
                ElementsAre("P1|INFORMADO|2022-03-10|11:15|YY", "P2|INFORMADO|2022-03-10|11:15|YY"));

    // Two exams of one hour, whose agendas say different things; and two clinics entered on one day.
    centre.insertAll(
        tiem01(), {appointment("P1", "10/03/2022", "X", "NO"), appointment("P2", "10/03/2022", "X", "NO")});
    // Agenda 1 leads to tiem01, where the exam is just done, and agenda 6 to mamo01, where it is
    // reported. The greater number wins, hence INFORMADO below.
    const CentreExam inTiem01 = with(exam({}, "10/03/2022"), &CentreExam::eleccion, 1);
    // Clinic 2 has the greater code and wins, so the referrals 2 and 4, made at that clinic, are
    // numbered, and 1 and 3 stay NU.
    const std::vector<ClinicEntry> oneDay{{{}, on("01/01/2020"), 2, "TOLVANESKIRAD"},
                                          {{}, on("01/01/2020"), 1, "VORESKALIN"}};
    for (const QString& rut : ruts) {
        centre.insertAll(tipexa(), stored(rut, std::vector{exam({}, "10/03/2022"), inTiem01}));
        centre.insertAll(paciencorpo(), stored(rut, oneDay));
        portal.insertAll(
            polis(), {referral(rut, rut.endsWith('1') ? 1 : 3),
                      with(referral(rut, rut.endsWith('1') ? 2 : 4), &Referral::cesfam, clinicTextOf(2))});
    }
    run("carga_cesfam_3");
    EXPECT_THAT(webStates(), ElementsAre("1|EN TRAMITE|1900-01-01||NU", "2|INFORMADO|2022-03-10|11:15|G1",
                                         "3|EN TRAMITE|1900-01-01||NU", "4|INFORMADO|2022-03-10|11:15|G1"));

    // Of one hour's appointments on the exam's own date the first counts: the one least far on.
    run("carga_polis_2");
    // The states of step 1 stay on the first two copies, and one new row is made for each patient,
    // with the exam's hour. CITADO is the least far on of the three appointments in mamo01.
    EXPECT_THAT(centreStates(),
                ElementsAre("P1|INFORMADO|2022-03-10|11:15|YY", "P2|INFORMADO|2022-03-10|11:15|YY",
                            "P1|CITADO|2022-03-10|08:00|YY", "P2|CITADO|2022-03-10|08:00|YY"));
}

TEST_P(ReferralJobTest, AReferralEnteredDuringARunReachesTheCentre) {
    addPatient("A", 10);
    // A second set of connections, so the new referrals come from outside the run and its
    // transactions, as from a user at a clinic.
    Databases clinic(installation);
    qint64 entered = 0;
    // Called for the statements of the run: each one sent to the centre brings a new referral onto
    // the portal, numbered from 100. They arrive between the reading of the portal and its
    // marking, where a mark set on all waiting rows would also hit referrals that were not copied.
    databases.observe([&](Db which, const Sql&) {
        if (which == Db::centro)
            clinic[Db::portal].insert(polis(), referral("A", 100 + entered++, "03/03/2022", "RE"));
    });
    run("carga_cesfam_1");
    // The observer holds references to local variables, and it would go on adding referrals during
    // the second run.
    databases.observe({});

    // A referral is marked as copied exactly when its copy exists.
    EXPECT_EQ(web("SELECT unico FROM polis WHERE marca1 = 'SI' ORDER BY unico"),
              atCentre("SELECT unico FROM controlcorpo ORDER BY unico"));
    // At least one came too late for this run and is still waiting under its own mark; without
    // such a row the test would prove nothing. The second run then brings the rest over.
    EXPECT_GT(portal.count(polis(), "WHERE marca1 = 'RE'"), 0);
    run("carga_cesfam_1");
    EXPECT_EQ(centre.count(controlcorpo(), "WHERE unico >= 100"), entered);
}

TEST_P(ReferralJobTest, ARepeatedRequestNumberedBeforeItsCopyIsStillCopied) {
    addPatient("A1", 10);
    // Numbering first overwrites the RE in marca2 with G3, the count of the patient's three
    // requests. The copy can still tell the repeated request 12 by marca1, which numbering leaves
    // alone, so 12 is copied and the duplicate 11 is not.
    run("carga_cesfam_3");
    run("carga_cesfam_1");

    EXPECT_THAT(web("SELECT unico, marca1, marca2 FROM polis ORDER BY unico"),
                ElementsAre("10|SI|G3", "11|NU|G3", "12|SI|G3"));
    EXPECT_THAT(atCentre("SELECT unico FROM controlcorpo ORDER BY unico"), ElementsAre("10", "12"));
}

TEST_P(ReferralJobTest, RunsAtTheSameTimeWriteNothingTwice) {
    for (int i = 0; i < 20; ++i)
        addPatient(QString::number(i), 10 * i);
    // Four stations run the copy and the combined run at once over the same 20 patients. Each
    // patient should give two copies, one image and one observation, hence 40, 20 and 20 whatever
    // the order in which the stations take turns.
    runStations(4, [&](int, const Services&) { synchronise(); });

    EXPECT_EQ(centre.count(controlcorpo()), 40);
    EXPECT_EQ(portal.count(imagenes22()), 20);
    EXPECT_EQ(portal.count(controlobs11()), 20);
    // One entry for each station. The combined run logs here and not in registrocesfam, which
    // stays empty.
    EXPECT_THAT(rows("SELECT * FROM registros", Db::local),
                ElementsAre("2024-03-15|10:30", testing::_, testing::_, testing::_));
    EXPECT_EQ(centre.count(registrocesfam()), 0);
}

TEST_P(ReferralJobTest, TheCombinedRunRefusesALocalTableOfAnotherShapeBeforeItWritesTheCentre) {
    addPatient("A", 10);
    run("carga_cesfam_1");
    // As the sqlite3 shell makes it from a file whose heading names a column more.
    local.execute(Sql("DROP TABLE registros"));
    local.execute(Sql("CREATE TABLE registros (fecha TEXT, hora TEXT, nota TEXT)"));
    // Taken after the table was changed, so that it differs from the later one just by what the
    // refused run wrote. The patient's referrals are at the centre with their appointment waiting,
    // so there was something to write.
    const QStringList before = snapshot();

    EXPECT_EQ(runBatchProgram("carga_cesfam_juntos"), 1);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "La tabla local «registros» no tiene las columnas que se esperan.");
    EXPECT_THAT(messages.shown[0].detail, HasText("Le faltan: "));
    EXPECT_EQ(snapshot(), before);
}

TEST_P(ReferralJobTest, StatementsDoNotGrowWithTheRowsAndNothingNewWritesNothing) {
    addPatient("A1", 0);
    // This run also does the work for the first patient, so the next one is measured on the 19 new
    // patients alone: as many statements for 19 as for one.
    const QStringList forOne = statementsOf([&] { synchronise(); });
    for (int i = 1; i < 20; ++i)
        addPatient(QString::number(i), 10 * i);
    EXPECT_EQ(statementsOf([&] { synchronise(); }).size(), forOne.size());

    // The lookahead passes over the two names of local tables, since the combined run logs itself
    // even when it finds nothing new. Any other write is then one that repeats finished work.
    const QRegularExpression writesToAServer("^(UPDATE|INSERT INTO|DELETE FROM) (?!risclinica|registros)");
    EXPECT_THAT(statementsOf([&] { synchronise(); }).filter(writesToAServer), IsEmpty());
}

} // namespace
} // namespace fichero
