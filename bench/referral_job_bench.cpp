/*
 * Measures the two batch programs of the referral job on generated data, each run in a process of
 * its own. Workload makes the rows in memory, fill() replaces the tables' contents with them, and
 * synchronise() times one run of both programs. Each size is run twice, first on fresh data and
 * then on what the first run left, to tell the cost of new work from that of finding nothing to
 * do. Bare reads of the same tables give the yardstick.
 */
#include "bench.h"
#include "referrals/codes.h"
#include "start/areas/sample_people.h"

namespace fichero {
namespace {

// The position in this list also picks the entry of agendas() and the list of appointments in
// Workload::add(), so the order has to match that of agendas().
const QStringList examTexts{"MAMOGRAFIA BILATERAL", "ECOTOMOGRAFIA ABDOMINAL", "RX TORAX AP-L",
                            "RX DE PELVIS"};

// Two referrals a patient over three years, each with its exam and appointment. Three in four have been
// performed, and one in five has an observation.
struct Workload {
    std::vector<Referral> referrals;
    std::vector<CentreExam> exams;
    // One list for each entry of agendas(), under the same index.
    std::array<std::vector<Appointment>, 4> appointments;
    std::vector<RisExam> performed;
    std::vector<ClinicEntry> clinics;
    std::vector<Observation> observations;

    // Everything follows from `number`, so equal counts give equal rows. Numbers 0 and 1 are
    // patient 0 with exam kinds 0 and 1; numbers 2 and 3 are patient 1 with kinds 2 and 3.
    void add(int number) {
        const int patient = number / 2;
        const int kind = number % 4;
        // 1,000,003 is prime, so the numbers are scattered but differ between patients up to that
        // many. The product is an int and stays in range up to about 271,000 patients, well above
        // the 50,000 used here.
        const QString rut = sampleRut(70'000'000 + patient * 7919 % 1'000'003);
        const QString code = examCodeOf(examTexts[kind]);
        const QString clinic = clinicTextOf(patient % 5 + 1);
        const QDate entered = QDate(2022, 1, 1).addDays(number % 1095);
        const QDate day = entered.addDays(10);
        const qint64 eleccion = agendas()[kind].eleccion;
        // Dividing by 4 first moves all four kinds together: numbers 0 to 3 are pending, 4 to 15
        // done, 16 to 19 pending again. A plain number % 4 would leave one kind of exam wholly
        // pending.
        const bool done = number / 4 % 4 != 0;

        referrals.push_back({.rut = rut,
                             .paterno = "ALVORÁN",
                             .materno = "BRENDAL",
                             .nombres = "ROSA ELISA",
                             .fecnac = QDate(1970, 5, 4),
                             .edad = 52,
                             .sexo = "F",
                             .direccion = "CALLE LAS ACACIAS",
                             .numdir = "120",
                             .telefono = "220000001",
                             .celular = "920000001",
                             .prevision = "FONASA B",
                             .ciudad = "R.OZOZOR",
                             .codigo = code,
                             .examen = examTexts[kind],
                             .fecing = entered,
                             .cesfam = clinic,
                             .prioridad = "BAJA",
                             .nomprof = "DRA. PAULA BELTRANZO",
                             .estado = states::entered,
                             .marca1 = "NU",
                             .marca2 = "NU",
                             .unico = number + 1});
        exams.push_back({rut, "ALVORÁN BRENDAL ROSA ELISA", day, "10:30", code, examTexts[kind], eleccion,
                         "MARTA VELDRANO", agreementCode, Decimal(18'500)});
        appointments[kind].push_back({rut, code, day, "10:30", done ? "X" : "", number % 3 ? "SI" : "NO"});
        if (done) performed.push_back({500'000 + number, rut, day, "10:30", code, eleccion});
        // Only the even number of each pair adds an entry, so there is one for each patient and
        // not for each referral.
        if (number % 2 == 0) clinics.push_back({rut, entered, patient % 5 + 1, clinic});
        if (number % 5 == 0)
            observations.push_back({rut, number + 1, "RECEPCION", entered, "09:15", "Confirma su hora."});
    }
};

class ReferralJobBench : public InstallationTest {
protected:
    ReferralJobBench() : InstallationTest({Db::portal, Db::centro, Db::local}) {}

    // Leaves the tables as if the job had never run: those that it fills are emptied as well,
    // since rows from an earlier size would make the next first run partly idle.
    void fill(int count) {
        Workload work;
        for (int number = 0; number < count; ++number)
            work.add(number);
        forEachTable(
            [](Database& database, const QString& name) { database.execute(Sql("TRUNCATE " + name)); });
        db(Db::portal).insertAll(polis(), work.referrals);
        Database& centre = db(Db::centro);
        centre.insertAll(tipexa(), work.exams);
        for (size_t i = 0; i < agendas().size(); ++i)
            centre.insertAll(agendas()[i].table, work.appointments[i]);
        centre.insertAll(risclinica(), work.performed);
        centre.insertAll(paciencorpo(), work.clinics);
        centre.insertAll(controlobs(), work.observations);
        // Refreshes the planner's statistics, which would otherwise still describe the previous
        // contents.
        forEachTable(
            [](Database& database, const QString& name) { database.execute(Sql("ANALYZE " + name)); });
    }

    // Adds up the best of three reads of each table, including those that are still empty.
    double bareRead() {
        double seconds = 0;
        forEachTable([&](Database& database, const QString& name) {
            seconds += bareReadSeconds(database, Sql("SELECT * FROM " + name));
        });
        return seconds;
    }

    // The time covers the start of both processes as well as their work. They run one after the
    // other in this order, and the larger of their peaks is kept.
    double synchronise() {
        return secondsOf([&] {
            for (const char* program : {"carga_cesfam_1", "carga_cesfam_juntos"})
                peakMegabytes = std::max(peakMegabytes, peakMegabytesOf(home.path(), program));
        });
    }

    // The highest over all runs of the test, since nothing resets it between sizes.
    double peakMegabytes = 0;

private:
    // The one list of tables behind emptying, analysing and reading. A table added to the job
    // belongs here too, or its old rows would survive fill() and its reading would be missing from
    // the yardstick.
    void forEachTable(const std::function<void(Database&, const QString&)>& each) {
        for (const char* name : {"polis", "imagenes22", "controlobs11"})
            each(db(Db::portal), name);
        for (const char* name : {"controlcorpo", "tipexa", "tiem01", "rayo01", "mamo01", "mamo02",
                                 "risclinica", "paciencorpo", "controlobs"})
            each(db(Db::centro), name);
    }
};
OVER_ODBC(ReferralJobBench);

TEST_P(ReferralJobBench, AHundredThousandReferrals) {
    fill(10'000);
    const double firstOfATenth = synchronise();
    const double idleOfATenth = synchronise();

    fill(100'000);
    const double readBefore = bareRead();
    const double first = synchronise();
    // Read again because the first run has added rows, and the idle run has to go through those as
    // well.
    const double readAfter = bareRead();
    const double idle = synchronise();
    // Checked after the second run, so these counts also show that it added nothing twice. Twelve
    // of every 16 referrals are done, which makes 75,000 of 100,000.
    EXPECT_EQ(db(Db::portal).count(polis(), "WHERE marca1 = 'SI' AND marca2 = 'G1'"), 100'000);
    EXPECT_EQ(db(Db::centro).count(controlcorpo(), "WHERE marca2 = 'YY'"), 100'000);
    EXPECT_EQ(db(Db::portal).count(imagenes22()), 75'000);

    figure("referral job: bare read of its tables, before the first run", readBefore, "s");
    figure("referral job: first run", first, "s");
    figure("referral job: first run / bare read", first / readBefore, "times", 10);
    figure("referral job: bare read of its tables, after the first run", readAfter, "s");
    figure("referral job: run with nothing new", idle, "s");
    figure("referral job: run with nothing new / bare read", idle / readAfter, "times", 3);
    figure("referral job: peak memory", peakMegabytes, "MB", 400);
    // Ten times the rows should take about ten times as long; 12 leaves a little room. Work that
    // grew with the square of the rows would come out near 100.
    figure("referral job: first run, 100,000 / 10,000 referrals", first / firstOfATenth, "times", 12);
    figure("referral job: nothing new, 100,000 / 10,000 referrals", idle / idleOfATenth, "times", 12);
}

} // namespace
} // namespace fichero
