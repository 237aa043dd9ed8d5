/*
 * Fills small tables in the centre's and the local database, runs one price program and compares
 * the resulting rows as text with fields joined by "|". Many values carry a leading blank on
 * purpose, so the expected rows show which fields a program trims. The statistics program also
 * writes hola.dbf, which a Python script reads back in the same text form. The last test runs the
 * programs on the sample data as separate processes.
 */
#include "referrals/centre_tables.h"
#include "start/setup.h"
#include "support/installation_test.h"
#include "temp/results/price_tables.h"

namespace fichero {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PricesTest : public InstallationTest {
protected:
    PricesTest() : InstallationTest({Db::centro, Db::local}) {}

    // Checks that nothing was shown but does not look at the status; tests that need it call
    // runBatchProgram directly.
    void run(const QString& program) {
        expectAllOrNothing([&] { runBatchProgram(program); });
        EXPECT_THAT(messages.take(), IsEmpty());
    }

    // Apart from the list, the price and the final "T", the fixed fields start with a blank, so a
    // copied row reveals whether it was trimmed.
    void addPrice(const QString& list, const QString& code) {
        db(Db::centro)
            .insert(precios(), {list, " P", code, " F", " C", " D", *Decimal::parse("10.5"), " Q", "T"});
    }

    QStringList prices(const Sql& where) {
        return rows("SELECT * FROM precios" + where + "ORDER BY tipo, codigo", Db::centro);
    }

    // The first entry is the list of fields, followed by one entry per record.
    QStringList dbf() {
        const Outcome read = runProgram(judge("read_dbf.py"), {home.filePath("hola.dbf")});
        EXPECT_EQ(read.status, 0) << read.err;
        return read.out.split('\n', Qt::SkipEmptyParts);
    }
};
ON_BOTH_ENGINES(PricesTest);

const QString dbfFields = "ANO C4|MES N12|CODISA N12|ISAPRE C60|REALIZADOS N12|PACIENTES N12|PESOS N12";

TEST_P(PricesTest, AListIsCopiedUnderItsNewCodeAndAgainOnASecondRun) {
    addPrice("CORI", " 1");
    addPrice("COM4", " 2");
    addPrice("FONA", " 3");
    run("actuavarune");
    run("carga plov");
    run("carga plov");
    // The first program turns CORI into C257 and trims just the "D" field; the second turns COM4
    // into C271 and trims them all. Running the second twice leaves two equal rows.
    EXPECT_THAT(
        prices("WHERE tipo LIKE 'C2%'"),
        ElementsAre("C257| P| 1| F| C|D|10.5| Q|T", "C271|P|2|F|C|D|10.5|Q|T", "C271|P|2|F|C|D|10.5|Q|T"));
    // Three originals, one C257 and two C271; the FONA price is not copied.
    EXPECT_EQ(db(Db::centro).count(precios()), 6);
}

TEST_P(PricesTest, TheTariffChangesOnlyTheFonasaPricesThatItNames) {
    addPrice("FONA", "1");
    addPrice("FONA", "2");
    addPrice("CORI", "1");
    // For code 1 the last row that has a price wins, so 8 replaces 7 and the empty one after it is
    // ignored. Code 2 has no price and keeps 10.5, and code 3 is in no list and adds nothing. A
    // changed row goes from "T" to "W".
    db(Db::local).insertAll(
        fonasa2022(), {{"1", Decimal(7)}, {" 1 ", Decimal(8)}, {"1", {}}, {"2", {}}, {"3", Decimal(9)}});
    run("carga_fonasa2022");
    EXPECT_THAT(prices({}), ElementsAre("CORI| P|1| F| C| D|10.5| Q|T", "FONA| P|1| F| C| D|8| Q|W",
                                        "FONA| P|2| F| C| D|10.5| Q|T"));
}

TEST_P(PricesTest, TheTwoExamsJoinEachListThatHoldsTheirModel) {
    addPrice("CORI", "05-01-110");
    addPrice("FONA", "05-01-111");
    run("conticarga");
    // CORI holds 05-01-110 and gains both exams, which take everything but code and name from that
    // row. FONA holds only 05-01-111 and gains none.
    EXPECT_THAT(prices("WHERE codigo > '05-01-111'"),
                ElementsAre("CORI| P|05-01-138| F| C|CINTIGRAFIA DE GLANDULAS SALIVALES|10.5| Q|T",
                            "CORI| P|05-01-139| F| C|DACRIOCINTIGRAFIA|10.5| Q|T"));
}

TEST_P(PricesTest, TheInstitutesFeesAreAppendedWithoutTheCentre) {
    db(Db::local).execute("INSERT INTO rexapar VALUES ('B', 'SEGUNDO', 20), ('A', 'PRIMERO', 10)");
    // The program must work from the local database alone, so the centre is cut off while it runs.
    setReachable(Db::centro, false);
    run("aacargar aranceloska");
    setReachable(Db::centro, true);
    EXPECT_THAT(rows("SELECT * FROM rprecios", Db::local), ElementsAre("0|B||SEGUNDO|20", "0|A||PRIMERO|10"));
}

TEST_P(PricesTest, AListedExamGetsTheNumberOfTheSamePatientDayAndCode) {
    const QDate day(2021, 5, 4);
    db(Db::centro).insertAll(risclinica(), {{71, "R1", day, "", "A"}, {72, "R2", day.addDays(1), "", "A"}});
    // In row order: the first matches and its 5 is overwritten with 72; the next two get 71, one
    // of them despite its blanks; the fourth has another code and the fifth another day, so they
    // keep 5 and 6.
    db(Db::local).insertAll(brenzi(), {{"R2", day.addDays(1), "A", 5},
                                       {"R1", day, "A"},
                                       {" R1", day, " A"},
                                       {"R1", day, "B", 5},
                                       {"R2", day, "A", 6}});
    run("brenzi");
    EXPECT_THAT(rows("SELECT npeticion FROM brenzi ORDER BY rowid", Db::local),
                ElementsAre("72", "71", "71", "5", "6"));
}

TEST_P(PricesTest, TheStatisticsOfThreeYearsReachTheTableAndTheFile) {
    db(Db::centro).insertAll(isapre(), {{9, "CAMPIÑA"}, {2, "VALLE"}});
    const auto exam = [](const QString& rut, QDate day, qint64 insurer, qint64 pesos) {
        return CentreExam{.rut = rut, .feccon = day, .codisa = insurer, .apagar = Decimal(pesos)};
    };
    // The first and last exams fall just outside 2019 to 2021, and insurer 7 is not in the
    // insurers' table, so these three are not counted.
    db(Db::centro)
        .insertAll(tipexa(), {exam("A", {2018, 12, 31}, 2, 1), exam("A", {2019, 1, 1}, 2, 10),
                              exam("A", {2019, 1, 31}, 2, 100), exam("B", {2019, 1, 31}, 2, 5'000'000'000),
                              exam("A", {2019, 1, 9}, 7, 1), exam("A", {2020, 2, 29}, 9, 20),
                              exam("A", {2021, 12, 31}, 9, 30), exam("A", {2022, 1, 1}, 9, 1)});
    ASSERT_EQ(runBatchProgram("informe_top_zorvela"), 0);
    // The second run must replace the rows of the first; otherwise the table would hold 144.
    ASSERT_EQ(runBatchProgram("informe_top_zorvela"), 0);

    const QStringList table = rows("SELECT * FROM okey ORDER BY rowid", Db::local);
    // Three years of twelve months for two insurers make 72 rows, months without exams included.
    // The assertion also guards the index below.
    ASSERT_EQ(table.size(), 72);
    EXPECT_EQ(table[1], "2019|2|2|VALLE|0|0|0");
    // January 2019 has three exams but two patients, since A comes twice, and 10 + 100 +
    // 5,000,000,000 pesos. That sum does not fit in 32 bits.
    EXPECT_THAT(
        rows("SELECT * FROM okey WHERE realizados + pacientes + pesos > 0 ORDER BY rowid", Db::local),
        ElementsAre("2019|1|2|VALLE|3|2|5000000110", "2020|2|9|CAMPIÑA|1|1|20", "2021|12|9|CAMPIÑA|1|1|30"));
    EXPECT_EQ(dbf(), QStringList{dbfFields} + table);
}

TEST_P(PricesTest, TheFileIsReplacedOnlyByARunThatSucceeds) {
    run("informe_top_zorvela");
    EXPECT_THAT(dbf(), ElementsAre(dbfFields));

    // Thirteen digits do not fit the twelve of CODISA, so the run fails and the earlier file,
    // which has fields but no records, must survive.
    db(Db::centro).insert(isapre(), {1'000'000'000'000, "TRECE CIFRAS"});
    EXPECT_EQ(runBatchProgram("informe_top_zorvela"), 1);
    EXPECT_THAT(messages.shown.back().detail, HasText("codisa"));
    EXPECT_THAT(dbf(), ElementsAre(dbfFields));
}

TEST_P(PricesTest, EveryProgramHasWorkInTheSample) {
    fillSampleIfEmpty(services, Db::centro);
    fillSampleIfEmpty(services, Db::local);
    for (const QString program : {"actuavarune", "carga plov", "carga_fonasa2022", "conticarga",
                                  "aacargar aranceloska", "brenzi", "informe_top_zorvela"}) {
        // The programs run one after another on the same data, so each is compared with the state
        // its predecessor left.
        const QStringList before = snapshot();
        EXPECT_EQ(runFichero(home.path(), {"lote", program}).status, 0) << program;
        EXPECT_NE(snapshot(), before) << program;
    }
}

} // namespace
} // namespace fichero
