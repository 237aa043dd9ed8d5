/*
 * Measures how long the follow-up form takes to list 10,000 of 100,000 referrals, and how many
 * statements it needs. The constructor fills the portal database. The test then runs the form's
 * report once to count statements and check the total, and three more times for the clock, before
 * it sets the best time against a bare read of the same rows.
 */
#include "bench.h"
#include "referrals/codes.h"
#include "referrals/forms/nuevo10.h"
#include "support/user.h"

#include <QApplication>

namespace fichero {
namespace {

class FollowUpBench : public InstallationTest {
protected:
    // Half of each clinic's referrals are still waiting, and one patient in ten has an observation.
    FollowUpBench() : InstallationTest({Db::portal}) {
        std::vector<Referral> referrals;
        std::vector<Observation> observations;
        for (int i = 0; i < 100'000; ++i) {
            const QString rut = QString::number(70'000'000 + i);
            // Multiplying by 7919 modulo the prime 5003 scatters the surnames, so the rows don't
            // arrive in name order: i = 1 gives 2916 and i = 2 gives 829. Each surname comes back
            // after 5003 rows.
            referrals.push_back({.rut = rut,
                                 .paterno = QString("ALVORÁN %1").arg(i * 7919 % 5003),
                                 .materno = "BRENDAL",
                                 .nombres = "ROSA INÉS",
                                 .fecnac = QDate(1970, 5, 4),
                                 .telefono = "220000000",
                                 .celular = "920000000",
                                 .examen = "MAMOGRAFIA BILATERAL",
                                 .fecing = QDate(2023, 1, 1).addDays(i % 365),
                                 .cesfam = clinicTextOf(1 + i % 5),
                                 .prioridad = "BAJA",
                                 .nomprof = "DRA. PAULA SOLVERA",
                                 .estado = i % 2 == 0 ? states::entered : states::reported});
            // Goes by the tens digit of i, not the last one. The rows listed below are those where
            // i is a multiple of 10, so a test on the last digit would give an observation to all
            // of them or to none.
            if (i / 10 % 10 == 0) observations.push_back({.rut = rut, .obs = "No contesta el teléfono."});
        }
        db(Db::portal).insertAll(polis(), referrals);
        db(Db::portal).insertAll(controlobs11(), observations);
        // Gives the planner fresh statistics after the bulk insert, so that the timings don't
        // depend on when the server gathers them by itself.
        db(Db::portal).execute("ANALYZE polis, controlobs11");
    }
};
OVER_ODBC(FollowUpBench);

TEST_P(FollowUpBench, TenThousandLinesOfAHundredThousandReferrals) {
    const QString clinic = clinicTextOf(1);
    Nuevo10 form(services, {.clinicCode = 1, .clinic = clinic});
    const User user(form);
    // The last day that the generated dates reach, so this limit leaves out no row.
    user.fill("hasta", "31122023");
    const auto generate = [&] {
        user.click("Genera Informe");
        // Handles the events that the click has queued, so that their work is timed too.
        QApplication::processEvents();
    };

    const auto statements = static_cast<double>(statementsOf(generate).size());
    // Clinic 1 has the rows where i % 5 is 0 and the waiting ones have an even i, which leaves
    // every tenth row. Another total would make the timings below meaningless, so the test stops
    // here.
    ASSERT_EQ(user.text("total"), "10,000");
    const double shown = std::min({secondsOf(generate), secondsOf(generate), secondsOf(generate)});
    const double bare = bareReadSeconds(
        db(Db::portal), Sql("SELECT rut, paterno, materno, nombres, fecnac, edad, telefono, celular, examen, "
                            "fecing, prioridad, nomprof, estado FROM polis WHERE cesfam = ? AND estado = ?",
                            clinic, states::entered));

    figure("follow-up list of 10,000 lines", statements, "statements", 2);
    figure("follow-up list of 10,000 lines, on screen", shown, "s");
    figure("the same against a bare read of its rows", shown / bare, "times", 3);
}

} // namespace
} // namespace fichero
