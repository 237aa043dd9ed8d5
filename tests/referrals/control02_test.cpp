/*
 * Drives the referral entry window by keyboard and mouse, then reads the portal's tables to see
 * what was saved. The constructor fills the lists and one known patient before a test opens its
 * form, and the messages shown are taken after each click. A plain save writes polis and polisiden
 * under one number; a repeated exam must first give its reason, which goes to polisobs. The last
 * test skips the window and has several stations call enterReferral at once.
 */
#include "portal_fixture.h"
#include "referrals/forms/control02.h"

namespace fichero {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QString saved = "Aviso: DATOS GRABADOS CORRECTAMENTE";
const QString badRut =
    "Error de Ingreso: Debe colocar el rut del paciente, si el rut es menor que 10 millones "
    "debe anteponer un cero";
const QString noReason = "Aviso: Debe ingresar obligatoriamente el motivo por el cual el paciente se va a "
                         "volver a hacer el examen";

class Control02Test : public PortalFixture {
protected:
    Control02Test() {
        portal().insertAll(examenes(),
                           {{"04-01-070", "RX TORAX AP-L"}, {"04-01-010", "MAMOGRAFIA BILATERAL"}});
        // Two of the three belong to clinic 3, the nurse's, so her box must offer 2 names and
        // leave out Dr. Ajeno.
        portal().insertAll(profesionales(), {{"Dra. Solvera", 3}, {"Dr. Ajeno", 1}, {"Dr. Olvares", 3}});
        portal().insert(pacien(), {rosa, "ALVORÁN DE LA CASTRIÑO", "BRENDAL", "ROSA", QDate(1970, 5, 4), 53,
                                   "F", "LAS ACACIAS", "12", "221", "991"});
    }

    static void chooseExam(const User& user) {
        user.pick("profesionales", "Dra. Solvera");
        user.pick("examenes", "MAMOGRAFIA BILATERAL");
        user.click("Alta");
    }

    // An earlier request for the same patient and exam, made by another clinic. Without an exam
    // date it does not hold up a new one, as the first test shows.
    Referral earlier(QDate entered, const QString& state, QDate exam = {}) const {
        return {.rut = rosa,
                .codigo = "04-01-010",
                .fecing = entered,
                .cesfam = otherClinic,
                .estado = state,
                .fecexa = exam};
    }
};
ON_BOTH_ENGINES(Control02Test);

TEST_P(Control02Test, SavesATypedReferralWholeAndStartsOver) {
    portal().insert(polis(), earlier(QDate(2021, 12, 31), "INFORMADO"));
    Control02 form(services, nurse);
    const User user(form);
    EXPECT_EQ(user.find<QComboBox>("profesionales")->count(), 2);
    EXPECT_EQ(user.find<QComboBox>("examenes")->itemText(0), "MAMOGRAFIA BILATERAL");

    // Enter in the RUT box looks the patient up and fills in the surname from pacien, with the
    // lower-case k accepted.
    user.type("44172635k\n");
    EXPECT_EQ(user.text("paterno"), "ALVORÁN DE LA CASTRIÑO");
    // Each line end moves on to the next box, so the order of these words follows the form. The
    // lone space picks the sex, saved as F. What is typed replaces what the lookup brought: the
    // birth year becomes 1971 and the age 52, where pacien has 1970 and 53.
    user.type("o'ñandú\n brendal\nrosa\n04051971\n52\n \n\nlos aromos\n7b\n222\n992\nfonasa");
    chooseExam(user);
    user.expectFitsScreen("control02");

    expectAllOrNothing([&] { user.click("graba"); });
    EXPECT_THAT(messages.take(), ElementsAre(saved));
    // Number 1 goes to the new row, since the earlier referral, inserted directly, would otherwise
    // show up here too. Typed text is stored in capitals and the RUT with its dots and dash.
    EXPECT_THAT(
        portalRows("SELECT * FROM polis WHERE unico = 1"),
        ElementsAre("44.172.635-K|O'ÑANDÚ|BRENDAL|ROSA||||1971-05-04|52|F|LOS AROMOS|7B|222|992|FONASA|"
                    "R.OZOZOR|04-01-010|MAMOGRAFIA BILATERAL|2024-03-15||CONSULTORIO TELMIR PRADUL|ALTA|"
                    "DRA. SOLVERA|EN TRAMITE|1900-01-01||NU|NU|1"));
    // The companion row carries the same number 1, with the RUT and name of the user who entered
    // it.
    EXPECT_THAT(portalRows("SELECT * FROM polisiden"),
                ElementsAre("44.172.635-K|O'ÑANDÚ|BRENDAL|ROSA|04-01-010|MAMOGRAFIA BILATERAL|2024-03-15|1|"
                            "71.000.002-6|Olga Ibrando"));
    EXPECT_THAT(portalRows("SELECT * FROM polisobs"), IsEmpty());

    EXPECT_TRUE(user.focused("rut"));
    EXPECT_FALSE(user.ticked("Alta"));
    // The three texts are joined to check them at once: the exam and the insurance are blank
    // again, and only the city keeps its value.
    EXPECT_EQ(user.text("examenes") + user.text("prevision") + user.text("ciudad"), "R.OZOZOR");
    // Saving the emptied form reports every missing item in one go, in this order, instead of
    // stopping at the first.
    user.click("graba");
    EXPECT_THAT(messages.take(),
                ElementsAre(badRut, "Error de Ingreso: Debe ingresar el apellido del paciente",
                            "Error de Ingreso: Debe ingresar el Nombre del paciente",
                            "Error de Ingreso: Debe ingresar la fecha de nacimiento",
                            "Error de Ingreso: Debe ingresar el sexo del paciente",
                            "Error de Ingreso: Debe ingresar el nombre del profesional",
                            "Error de Ingreso: Debe indicar que prioridad es",
                            "Error de Ingreso: Debe indicar que examen se va a realizar el paciente"));
}

TEST_P(Control02Test, AChosenExamIsSavedAsItsBoxShowsIt) {
    const QString longest =
        "ECOTOMOGRAFIA MAMARIA BILATERAL CON TRANSDUCTOR LINEAL DE ALTA FRECUENCIA Y DOPPLER.";
    // The first 50 characters of the long name, which is what the exam's box shows once the name
    // is picked.
    const QString shown = "ECOTOMOGRAFIA MAMARIA BILATERAL CON TRANSDUCTOR LI";
    portal().insert(examenes(), {"04-04-012", longest});
    Control02 form(services, nurse);
    const User user(form);
    user.type("44172635K\n");
    user.click("Femenino");
    user.pick("profesionales", "Dra. Solvera");
    user.pick("examenes", longest);
    user.click("Baja");
    EXPECT_EQ(user.text("examen"), shown);
    user.expectFitsScreen("control02-examen-largo");

    user.click("graba");
    EXPECT_THAT(messages.take(), ElementsAre(saved));
    // UNION ALL keeps both rows although they are equal; a plain UNION would merge them and hide a
    // table that was not written.
    EXPECT_THAT(portalRows("SELECT examen FROM polis UNION ALL SELECT examen FROM polisiden"),
                ElementsAre(shown, shown));
}

TEST_P(Control02Test, ARepeatIsSavedOnlyWithItsReason) {
    // The one to be shown is INFORMADO, examined on 08/09/2022. It was entered first of the three,
    // so the date of entry does not decide; the newest entry has no exam date at all.
    portal().insertAll(polis(), {earlier(QDate(2023, 1, 1), "EN TRAMITE"),
                                 earlier(QDate(2022, 1, 1), "INFORMADO", QDate(2022, 9, 8)),
                                 earlier(QDate(2022, 2, 1), "CITADO", QDate(2022, 3, 1))});
    Control02 form(services, nurse);
    const User user(form);
    user.type("44172635K");
    chooseExam(user); // the first click leaves the RUT box, and so looks the patient up
    // Taken after the lookup, so that the comparison further down covers just the refused saves.
    const QStringList before = snapshot();

    // The first click saves nothing and says nothing. It brings up the earlier exam and turns off
    // the ordinary button, leaving the save to the one in the repetition panel.
    user.click("graba");
    EXPECT_THAT(messages.take(), IsEmpty());
    EXPECT_EQ(user.text("estado") + ' ' + user.text("fecexa"), "INFORMADO 08/09/2022");
    EXPECT_FALSE(user.enabled("graba"));
    user.expectFitsScreen("control02-repeticion");

    // This text still draws the message about the reason, while " Dolor. " further down is
    // accepted and stored without its outer spaces.
    user.type(" Dolor ");
    user.click("repeticion.Graba");
    EXPECT_THAT(messages.take(), ElementsAre(noReason));
    // One RUT is short of a character and the other has a gap. Both faults are told together, the
    // reason first and the RUT second.
    for (const QString incomplete : {"98765433", "441 2635K"}) {
        user.fill("rut", incomplete);
        user.click("repeticion.Graba");
        EXPECT_THAT(messages.take(), ElementsAre(noReason, badRut)) << incomplete;
    }
    EXPECT_EQ(snapshot(), before);

    user.fill("rut", "44172635K");
    user.fill("motivo", " Dolor. ");
    expectAllOrNothing([&] { user.click("repeticion.Graba"); });
    EXPECT_THAT(messages.take(), ElementsAre(saved));
    // None of these details was typed: they come from the patient's row in pacien. Both marks read
    // RE on a repeated exam.
    EXPECT_THAT(portalRows("SELECT fecnac, edad, sexo, direccion, numdir, telefono, celular, marca1, marca2 "
                           "FROM polis WHERE unico = 1"),
                ElementsAre("1970-05-04|53|F|LAS ACACIAS|12|221|991|RE|RE"));
    // The join returns a row only if the reason was saved under the same number as the companion
    // row.
    EXPECT_THAT(portalRows("SELECT o.unico, o.motivo FROM polisobs o JOIN polisiden i ON i.unico = o.unico"),
                ElementsAre("1|Dolor."));
    EXPECT_FALSE(user.visible("repeticion"));
    EXPECT_TRUE(user.enabled("graba"));
}

TEST_P(Control02Test, StationsEnteringTheSameRequestsSaveEachOnce) {
    // Six stations each enter the same ten exams, 60 calls in all. Ten rows may remain, and since
    // the highest number is 10, the repeated calls must not use up numbers.
    runStations(6, [&](int, const Services& station) {
        for (int exam = 0; exam < 10; ++exam)
            enterReferral(station.databases[Db::portal], {.rut = rosa, .codigo = QString::number(exam)},
                          nurse, clock.today());
    });
    EXPECT_THAT(
        portalRows("SELECT COUNT(*), COUNT(DISTINCT codigo), COUNT(DISTINCT unico), MAX(unico) FROM polis"),
        ElementsAre("10|10|10|10"));
}

} // namespace
} // namespace fichero
