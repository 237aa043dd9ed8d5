/*
 * Plays the people around the program in tests set in 2031: a family, an office clerk, a nurse and
 * the clinical centre. Some methods type into windows, others write rows straight into the
 * databases, and they share patient, day and exam code so that a test can mix them. As windows
 * hide and prints are taken, their texts are searched for years of the 2020s.
 */
#include "roads_test.h"

#include "referrals/codes.h"
#include "referrals/intake.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace fichero {
namespace {

const QString mammogramCode = "04-01-010";
const QString mammogram = "MAMOGRAFIA BILATERAL";
// Five days after the fixture's today, so the appointment lies ahead of the referral.
const QDate examDay(2031, 3, 20);

void expectNoOldYear(const QString& text, const QString& where) {
    // Finds 2020 to 2029 standing alone: "15/03/2024" matches but "120245" does not, so longer
    // numbers raise no alarm.
    static const QRegularExpression oldYear(R"((?<!\d)202\d(?!\d))");
    EXPECT_FALSE(text.contains(oldYear)) << where << " shows an old year: " << text;
}

} // namespace

RoadsTest::RoadsTest(const std::vector<Db>& used) : InstallationTest(used) {
    clock.time.setDate(QDate(2031, 3, 15));
    // On the application object the filter sees the events of every control, also in windows that
    // a test never names.
    QCoreApplication::instance()->installEventFilter(this);
}

// Each control is read as it leaves the screen, by when it holds all that it was to show.
bool RoadsTest::eventFilter(QObject* watched, QEvent* event) {
    // A control without one of these properties yields an empty text, which passes.
    if (event->type() == QEvent::Hide)
        for (const char* property : {"windowTitle", "title", "text", "plainText"})
            expectNoOldYear(watched->property(property).toString(), "The control " + watched->objectName());
    return false;
}

std::vector<Print> RoadsTest::takePrints() {
    for (const Print& print : printer.printed)
        expectNoOldYear(print.text(), print.layout);
    return printer.take();
}

void RoadsTest::run(const QStringList& programs) {
    // A failed program does not stop those after it; the last message shown, if there is one, goes
    // into the failure.
    for (const QString& program : programs)
        EXPECT_EQ(runBatchProgram(program), 0)
            << program << ": " << (messages.shown.empty() ? "" : messages.shown.back().detail);
}

void RoadsTest::fillWizard(const User& family) const {
    family.type(emilia + "\n\n");
    family.type("\n\n\n05032016\n14\n");
    family.fill("Container2.Text1", "brendal\nmuñez\ninés\n123456785\n");
    for (int page = 1; page < 4; ++page)
        family.click("PAGINA SIGUIENTE");
    family.click("Check1");
}

void RoadsTest::findStudent(User& record, const QString& rut) {
    record.inModal([&] { record.click("Busca Alumnos Antiguos"); },
                   [&](User& picker) { picker.type(rut + "\n\n"); });
}

void RoadsTest::completeWizardsRecord(const User& record) {
    record.click("Container1.Chilena");
    record.click("Container2.Chilena");
    record.pick("Container2.Combo1", "CASADO");
}

// Call it before fillIntake(), which picks this exam and this professional from the form's lists.
void RoadsTest::offerMammograms() {
    db(Db::portal).insert(examenes(), {mammogramCode, mammogram});
    db(Db::portal).insert(profesionales(), {"Dra. Solvera", nurse.clinicCode});
}

void RoadsTest::fillIntake(const User& intake) {
    intake.type("70000001k\nalvorán\nbrendal\nrosa\n04051971\n59\n \n\nlos aromos\n7b\n222\n992\nfonasa");
    intake.pick("profesionales", "Dra. Solvera");
    intake.pick("examenes", mammogram);
    intake.click("Alta");
}

bool RoadsTest::refer(const QString& rut) {
    const Referral typed{.rut = rut, .codigo = mammogramCode, .examen = mammogram};
    return !enterReferral(db(Db::portal), typed, nurse, clock.today());
}

void RoadsTest::book(const QString& rut) {
    Database& centre = db(Db::centro);
    centre.insert(paciencorpo(), {rut, examDay, nurse.clinicCode});
    centre.insert(
        tipexa(),
        {.rut = rut, .feccon = examDay, .codigo = mammogramCode, .eleccion = 6, .codisa = agreementCode});
    centre.insert(mamo01(), {rut, mammogramCode, examDay, "10:30", "", "NO"});
    centre.insert(controlobs(), {.rut = rut, .obs = "Confirma su hora"});
}

// Needs book() first: without its row the UPDATE changes nothing, and the images would belong to
// no appointment.
void RoadsTest::perform(const QString& rut, qint64 accessionNumber) {
    db(Db::centro).execute(Sql("UPDATE mamo01 SET ap = 'X' WHERE rut = ?", rut));
    db(Db::centro).insert(risclinica(), {accessionNumber, rut, examDay, "10:30", mammogramCode, 6});
}

} // namespace fichero
