/*
 * Measures the two delinquency screens over ODBC on a generated school. The fixture's constructor
 * builds all rows in memory and inserts them in bulk, then measure() compares each screen with a
 * bare read of the tables it is given. The totals checked along the way follow from the generated
 * data, so a change to the counts, the fee or the months changes them too.
 */
#include "bench.h"
#include "core/courses.h"
#include "enrollment/tables.h"
#include "office/forms/morosidad.h"
#include "office/forms/morosidad2.h"
#include "start/areas/sample_people.h"
#include "support/user.h"

namespace fichero {
namespace {

// 5,000 students in 28 sections, and 50,000 instalments, every one of them overdue.
class DelinquencyBench : public InstallationTest {
protected:
    DelinquencyBench() {
        std::vector<ReportedSection> sections;
        for (const QString& course : courseNames())
            for (const char* letter : {"A", "B"})
                sections.push_back({course, letter, std::ssize(sections)});

        std::vector<SectionMember> students;
        std::vector<FamilyMember> guardians;
        std::vector<Instalment> instalments;
        for (int number = 0; number < 5000; ++number) {
            // Students are dealt out in turn over the 28 sections. As 5,000 = 28 × 178 + 16, the
            // first 16 sections get 179 students and the others 178.
            const ReportedSection& section = sections[number % sections.size()];
            const StudentRecord record = sampleRecord(number, year, section.curso);
            const Student& s = record.student;
            students.push_back(
                {year, s.rutalum, section.curso, section.letra, s.patalum, s.matalum, s.nomalum});
            guardians.push_back(record.guardian);
            // March to December become instalments 1 to 10, so each student owes 10 × 45,000 =
            // 450,000.
            for (int month = 3; month <= 12; ++month)
                instalments.push_back(
                    {s.rutalum, year, month - 2, "1/10", QDate(2023, month, 5), fee, "N", fee, {}, s.unico});
        }
        db().insertAll(cursos(), sections);
        db().insertAll(cursoformados(), students);
        db().insertAll(matapoderado(), guardians);
        db().insertAll(credito(), instalments);
    }

    void measure(const QString& screen, const QStringList& tables, const std::function<void()>& show) {
        double bare = 0;
        for (const QString& table : tables)
            bare += bareReadSeconds(db(), Sql("SELECT * FROM " + table));
        // The best of three, as in bareReadSeconds(), so that the ratio compares like with like.
        // The statements are counted in a further run, outside the timing.
        const double seconds = std::min({secondsOf(show), secondsOf(show), secondsOf(show)});
        figure(screen + ", statements", static_cast<double>(statementsOf(show).size()), {}, 5);
        figure(screen + ", time", seconds, "s");
        figure(screen + ", against a bare read of its tables", seconds / bare, "times", 3);
    }

    const QString year = "2023";
    const Decimal fee{45'000};
};
OVER_ODBC(DelinquencyBench);

TEST_P(DelinquencyBench, BothScreens) {
    Morosidad summary(services);
    const User user(summary);
    measure("delinquency summary of 50,000 instalments", {"cursos", "cursoformados", "retirados", "credito"},
            [&] {
                user.click("Genera Informe");
                summary.repaint();
            });
    // 5,000 students × 450,000.
    EXPECT_EQ(user.text("total"), "2,250,000,000");

    measure("delinquency detail of one section", {"cursoformados", "retirados", "credito", "matapoderado"},
            [&] {
                // The window is built anew in each run, so its query and construction are part of
                // the time. The total is 179 students × 450,000, which holds while this section is
                // among the first 16.
                Morosidad2 detail(services, sectionDebt(db(), "KINDER", "A", {year, clock.today()}));
                EXPECT_EQ(User(detail).text("total"), "80,550,000");
            });
}

} // namespace
} // namespace fichero
