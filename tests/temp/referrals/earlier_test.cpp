/*
 * Checks the programs that follow referrals by rules of their own: carga_polis, nuevo_citados,
 * nuevo_citados_2, carga_polis_web, carga_polis_2 and the trial prueba1. Three of them also make a
 * referral for an exam that nobody asked for, which addUnreferredExam prepares and madeReferral
 * describes. Where a program is run twice, the first run makes the rows and the second must find
 * them again, which the marks and the hours show. The tests put dates on both sides of each
 * program's limits, so moving a date by one day can change what a test proves.
 */
#include "job_fixture.h"

namespace fichero {
namespace {

class EarlierReferralJobTest : public JobFixture {
protected:
    // An exam that no referral asked for, of a patient whom the centre knows.
    void addUnreferredExam() {
        // The names are longer than the portal's columns and begin with spaces: madeReferral
        // expects them trimmed, then cut to 15 characters for the surname and 20 for the first
        // names.
        centre.insert(paciente(), {"A1", " ALVORÁN DE LA BRENA", "DORVELA", "ROSA ELISA NORMA AURORA",
                                   on("04/05/1970"), 51, "F", " CALLE UNO", 0, 920'000'001});
        centre.insert(paciencorpo(), {"A1", on("01/01/2020"), 6, "MOSDRU"});
        centre.insert(tipexa(), {"A1", "ALVORÁN ROSA", on("10/04/2021"), "08:00", mammogram, " MAMOGRAFIA", 6,
                                 " DRA. PAULA", agreementCode});
        // The X makes this appointment count as REALIZADO. Its hour is 11:15 while the exam above
        // has 08:00, so an expected hour tells which of the two a program took.
        centre.insert(mamo01(), appointment("A1", "10/04/2021", "X"));
    }

    // A referral as the centre keeps it, without a number. A date left out is read back as
    // 1900-01-01, which stands for no appointment yet.
    static CentreReferral copy(const QString& rut, const QString& state, QDate date = {}, qint64 clinic = 1) {
        return {.rut = rut,
                .estado = state,
                .feccon = date,
                .codigo = mammogram,
                .codconsul = clinic,
                .fecing = on("01/03/2021")};
    }

    // The whole polis row made from the exam of addUnreferredExam. The placeholder %1 takes the
    // mark, which differs by program: G1 from nuevo_citados_2 and ZA from carga_polis_web. Rows
    // made this way share the number 98989, so that number does not identify one of them.
    const QString madeReferral =
        "A1|ALVORÁN DE LA B|DORVELA|ROSA ELISA NORMA AUR||||1970-05-04|51|F|CALLE UNO||0|920000001|||"
        "04-01-010|MAMOGRAFIA|2020-12-31||CONSULTORIO GRELAN MOSDRU||DRA. "
        "PAULA|REALIZADO|2021-04-10|08:00|SI|%1|98989";
};
ON_BOTH_ENGINES(EarlierReferralJobTest);

TEST_P(EarlierReferralJobTest, TheCopyTakesAnyDateAndLacksTheLastExamCode) {
    // This copy was entered in 2021, a year before the referral of B1 below, and still counts as
    // its duplicate: B1 is neither copied nor marked SI.
    centre.insert(controlcorpo(), copy("B1", "CITADO"));
    portal.insertAll(polis(), {with(referral("A1", 1, "01/03/2019"), &Referral::examen,
                                    "PROY. COMPLEMENTARIA DE MAMAS AXILAR U OTRAS"),
                               referral("B1", 2), referral("C1", 3, "01/03/2019")});
    run("carga_polis");

    // The exam text of A1 has no code in this program, so its copy is made with an empty one. The
    // condition on unico leaves out the row inserted by hand, which has no number.
    EXPECT_THAT(atCentre("SELECT unico, codigo FROM controlcorpo WHERE unico > 0 ORDER BY unico"),
                ElementsAre("1|", "3|04-01-010"));
    EXPECT_THAT(web("SELECT marca1 FROM polis ORDER BY unico"), ElementsAre("SI", "NU", "SI"));
}

TEST_P(EarlierReferralJobTest, AnAppointmentOnTheDayOfTheReferralDoesNotCount) {
    // Both copies were entered on 1 March 2021. An appointment on that day leaves A1 waiting, and
    // one on the next day makes B1 CITADO.
    centre.insertAll(controlcorpo(), {copy("A1", "EN TRAMITE"), copy("B1", "EN TRAMITE")});
    centre.insertAll(rayo01(), {appointment("A1", "01/03/2021"), appointment("B1", "02/03/2021")});
    // A row with little more than a RUT and an exam code, and NULL in hecho, must neither stop the
    // run nor displace the appointment of 2 March.
    centre.execute(Sql("INSERT INTO rayo01 (rut, real, hecho) VALUES ('B1', ?, NULL)", mammogram));
    run("nuevo_citados");

    EXPECT_THAT(centreStates(), ElementsAre("A1|EN TRAMITE|1900-01-01||", "B1|CITADO|2021-03-02|11:15|YY"));
}

TEST_P(EarlierReferralJobTest, NumberingMakesAMissingReferralAndFindsItAgain) {
    addUnreferredExam();
    addAtFirstClinic({"B1", "OLD1"});
    // Two rows made from exams, which only their marks tell apart.
    portal.insertAll(polis(),
                     {referral("B1", 98989, "31/12/2020", "G1"), referral("B1", 98989, "31/12/2020", "ZA")});
    // B1's exam of 1 April 2021 and its appointment of 1 January 2021 both count. OLD1, with an
    // exam one day earlier, and NO VISIT1, with an appointment on 31 December 2020, get no
    // referral.
    centre.insertAll(tipexa(),
                     {exam("B1", "01/04/2021"), exam("OLD1", "31/03/2021"), exam("NO VISIT1", "01/04/2021")});
    centre.insertAll(mamo01(), {appointment("B1", "01/01/2021"), appointment("OLD1", "31/03/2021"),
                                appointment("NO VISIT1", "31/12/2020")});
    expectAllOrNothing([&] { runBatchProgram("nuevo_citados_2"); });
    EXPECT_THAT(web("SELECT * FROM polis WHERE rut = 'A1'"), ElementsAre(madeReferral.arg("G1")));

    // The second run must find the row made for A1 instead of making another: its hour changes
    // from the exam's 08:00 to the appointment's 11:15. Of B1's two rows just one is written and
    // becomes G2, though both have the same RUT, number and date; an update by those alone would
    // have changed both.
    run("nuevo_citados_2");
    EXPECT_THAT(webStates(),
                ElementsAre("98989|REALIZADO|2021-04-10|11:15|G1", "98989|EN TRAMITE|1900-01-01||G1",
                            "98989|CITADO|2021-01-01|11:15|G2"));
}

TEST_P(EarlierReferralJobTest, ReferralsFollowExamsOnTheirOwnDate) {
    addUnreferredExam();
    addAtFirstClinic({"B1"});
    portal.insert(polis(), referral("B1", 1, "01/10/2020"));
    // Missing exam dates come as NULL too, and the program must take that like the empty date it
    // writes itself.
    portal.execute("UPDATE polis SET fecexa = NULL");
    // The exams are stored out of order on purpose. Referral 1 takes the earliest that counts, of
    // 1 November 2020; the two of December get rows of their own, and the one of 31 October is
    // left out.
    centre.insertAll(tipexa(), {exam("B1", "01/12/2020"), exam("B1", "01/11/2020"), exam("B1", "02/12/2020"),
                                exam("B1", "31/10/2020")});
    centre.insertAll(mamo01(), {appointment("B1", "01/11/2020", "X", "SI"), appointment("B1", "02/12/2020")});
    expectAllOrNothing([&] { runBatchProgram("carga_polis_web"); });
    EXPECT_THAT(web("SELECT * FROM polis WHERE rut = 'A1'"), ElementsAre(madeReferral.arg("ZA")));
    // Three rows were made in the first run: one for A1 and two for B1's later exams. Referral 1
    // existed already and is not among them.
    EXPECT_EQ(portal.count(polis(), "WHERE marca2 = 'ZA'"), 3);

    run("carga_polis_web");
    // On the second run the made rows are found by their exam and change from ZA to MM. The exam
    // of 1 December has no appointment on its own date, so its state is empty.
    EXPECT_THAT(webStates(),
                ElementsAre("1|INFORMADO|2020-11-01|08:00|MM", "98989|REALIZADO|2021-04-10|08:00|MM",
                            "98989||2020-12-01|08:00|MM", "98989|CITADO|2020-12-02|08:00|MM"));
}

TEST_P(EarlierReferralJobTest, TheCentresCopyFollowsExamsOnTheirOwnDate) {
    addUnreferredExam();
    addAtFirstClinic({"WAITING1", "UNDATED1", "DATED1"});
    // One patient for each way to match: WAITING1 has a copy still in process, which keeps its
    // exam from being written anywhere; UNDATED1 has copies at two clinics, and just the one at
    // the patient's own clinic is filled; DATED1 already has the date of its exam.
    centre.insertAll(controlcorpo(),
                     {copy("WAITING1", "EN TRAMITE"), copy("WAITING1", "CITADO"), copy("UNDATED1", "CITADO"),
                      copy("UNDATED1", "CITADO", {}, 2), copy("DATED1", "CITADO", on("10/03/2021"))});
    // STRANGER1 has two equal exams, and must end with one row.
    for (const char* rut : {"WAITING1", "UNDATED1", "DATED1", "STRANGER1", "STRANGER1"})
        centre.insert(tipexa(), exam(rut, "10/03/2021"));
    centre.insertAll(mamo01(),
                     {appointment("WAITING1", "10/03/2021"), appointment("UNDATED1", "10/03/2021", "X", "SI"),
                      appointment("DATED1", "11/03/2021")});
    expectAllOrNothing([&] { runBatchProgram("carga_polis_2"); });

    // XX marks a copy just made and YY one that was found. STRANGER1 shows YY because its second
    // exam found the row made by the first. A1 comes last although its exam was stored first: it
    // is of April, the others of March.
    EXPECT_THAT(centreStates(),
                ElementsAre("WAITING1|EN TRAMITE|1900-01-01||", "WAITING1|CITADO|1900-01-01||",
                            "UNDATED1|INFORMADO|2021-03-10|08:00|YY", "UNDATED1|CITADO|1900-01-01||",
                            "DATED1||2021-03-10|08:00|YY", "STRANGER1||2021-03-10|08:00|YY",
                            "A1|REALIZADO|2021-04-10|08:00|XX"));
    // The centre has no patient record for STRANGER1, so the made row has empty or zero values
    // instead of failing.
    EXPECT_THAT(
        atCentre("SELECT telefono, edad, fecnac, codconsul FROM controlcorpo WHERE rut = 'STRANGER1'"),
        ElementsAre("|0|1900-01-01|0"));
    // The last field is the row number, which the database gives out, so section() cuts it off.
    // The clinic code expected here is 5 although the patient's clinic entry says 6: the two
    // tables number clinics differently.
    EXPECT_EQ(atCentre("SELECT * FROM controlcorpo WHERE rut = 'A1'").value(0).section('|', 0, -2),
              "A1|ALVORÁN "
              "ROSA|REALIZADO|2021-04-10|08:00|0|920000001|04-01-010|MAMOGRAFIA||XX||999999999|5|MOSDRU|2021-"
              "04-10|||"
              "ALVORÁN DE LA B|DORVELA|ROSA ELISA NORMA AUR|1970-05-04|51|F||CALLE UNO|||DRA. PAULA|BAJA");
}

TEST_P(EarlierReferralJobTest, TheTrialNamesEachBranchForOnePatient) {
    addUnreferredExam();
    addAtFirstClinic({"B1"});
    centre.insert(controlcorpo(), copy("B1", "CITADO"));
    // Agenda 9 leads to mamo02 and agenda 6 to mamo01. The first exam fills the existing copy, and
    // the second finds none free and makes a new one.
    centre.insertAll(tipexa(),
                     {with(exam("B1", "01/10/2020"), &CentreExam::eleccion, 9), exam("B1", "05/10/2020")});
    centre.insert(mamo02(), appointment("B1", "01/10/2020", "X"));
    centre.insert(mamo01(), appointment("B1", "05/10/2020"));
    // A1 also has an exam and an appointment, but the trial is asked for B1 and leaves A1 without
    // a row.
    run("prueba1", {"--rut", "B1"});

    // The title has to be read first, because take() empties the list of messages.
    EXPECT_EQ(messages.shown.at(0).title, "Error de Ingreso");
    EXPECT_EQ(messages.take().join('|').remove("Error de Ingreso: "),
              "paso aqui|realizado|sii 1|si 2|si 3|si 4|citado|entro3");
    EXPECT_THAT(centreStates(),
                ElementsAre("B1|REALIZADO|2020-10-01|08:00|YY", "B1|CITADO|2020-10-05|08:00|XX"));
}

// The trial follows one patient: without a RUT it would follow nobody, and end as though it had done its
// work.
TEST_P(EarlierReferralJobTest, TheTrialWithoutARutIsRefusedAsWrongUsage) {
    // A patient with an empty RUT has an entry, an exam and an appointment, so a blank option that
    // got through would find work to do and leave a row.
    addAtFirstClinic({"", "44.172.635-K"});
    centre.insertAll(tipexa(), {exam("", "01/10/2020"), exam("44.172.635-K", "01/10/2020")});
    centre.insertAll(mamo01(), {appointment("", "01/10/2020"), appointment("44.172.635-K", "01/10/2020")});
    // The last text is the empty input mask of a RUT: it is not blank, yet has no digit.
    for (const char* rut : {"", "   ", "  .   .   -"}) {
        const Outcome outcome = runFichero(home.path(), {"lote", "prueba1", "--rut", rut, "--consola"});
        EXPECT_EQ(outcome.status, 2) << '"' << rut << '"';
        EXPECT_EQ(outcome.out, "") << '"' << rut << '"';
        EXPECT_EQ(outcome.err, "Falta el RUT del paciente en --rut.\nVea «fichero lote prueba1 --help».\n")
            << '"' << rut << '"';
    }
    EXPECT_EQ(centre.count(controlcorpo()), 0);

    // The same tables with a real RUT give one row, so the refusals above were due to the option
    // and not to the data.
    EXPECT_EQ(runFichero(home.path(), {"lote", "prueba1", "--rut", "44.172.635-K", "--consola"}).status, 0);
    EXPECT_THAT(centreStates(), ElementsAre("44.172.635-K|CITADO|2020-10-01|08:00|XX"));
}

} // namespace
} // namespace fichero
