/*
 * Works the payment form of one enrollment, and the functions beneath it that open, save and
 * number a payment sheet, on both engines. The fixture stores UF values, yearly fees, operators, a
 * student and a guardian; a test adds the last course and perhaps a scholarship, which together
 * decide the proposed course and fee. It then opens the form, enters payments, saves, prints, and
 * compares messages, papers and rows. Opening again builds a new form, so whatever that shows was
 * read from the database. Receipts and contracts are issued from the saved sheet, hence a save
 * comes before them.
 */
#include "enrollment/tables.h"
#include "office/documents.h"
#include "office/forms/ficha2017.h"
#include "office/payment_store.h"
#include "support/installation_test.h"
#include "support/user.h"

namespace fichero {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// The student's RUT. Scholarships, repeated years and the last course are stored under it, while
// the enrollment itself is id 7 of 2022.
const QString rut = "40.000.003-3";
const QString cashier = "22.222.222-2";
const QString save = "GRABA DATOS MATRICULA";
const QString saved = "Aviso: Datos grabados correctamente....";
const QString receiptButton = "IMPRIME BOLETA ARANCEL BASICO";
// Buttons are found by their caption, so the two spaces in the middle have to stay.
const QString clothesButton = "AUTORIZACION CAMBIO  MUDA ROPA";

// Read from text so that figures such as 36789.45 are exact, with no detour through binary
// floating point. The text must be a valid number, as the result is used unchecked.
Decimal amount(const QString& text) {
    return Decimal::parse(text).value();
}

// Looks for a fragment within a message or a printed page, where the whole text would be too long
// to compare.
MATCHER_P(Says, text, "") {
    return arg.contains(text);
}

// At a UF of 36,789.45 the básica fee of 28.5 UF is 1,048,499.325 and the media fee of 32.25 UF
// 1,186,459.7625.
class Ficha2017Test : public InstallationTest {
protected:
    Ficha2017Test() {
        // Today, 15 March 2024, and 1 March have a UF and the days around them have none. Tests
        // move the clock or the date box to reach a day without one.
        db().insertAll(paramuf(), {{clock.today(), amount("36789.45")}, {QDate(2024, 3, 1), Decimal(36000)}});
        db().insert(arancelanual(), {"2022", amount("28.5"), amount("32.25")});
        // One operator for each kind of role: CAJERO, a role that merely begins with it, and
        // another. The role decides whether the receipt button is enabled.
        db().insertAll(office::exaacceso(), {{cashier, "ROSA IBRANDO", "CAJERO"},
                                             {"11.111.111-1", "ANA", "OTRO"},
                                             {"33.333.333-3", "LUZ", "CAJERO SUPLENTE"}});
        db().insert(matalumno(), {7, "2022", "DORVELA", "ESTAVAL", "TOMÁS", rut, QDate(2010, 5, 2), 12, "M"});
        // The first level of education is complete and the second incomplete, which the form must
        // show as basicacon and mediainc ticked.
        db().insert(matapoderado(), {.unico = 7,
                                     .ano = "2022",
                                     .paterno = "ESTAVAL",
                                     .materno = "HUERZAL",
                                     .nombres = "INÉS",
                                     .rut = "44.172.635-K",
                                     .parentezco = "MADRE",
                                     .telpar = 912345678,
                                     .teltrab = 221234567,
                                     .education = {{{.complete = "S"}, {.incomplete = "S"}}}});
    }

    // Stored under id 1 and year 2023, so the form has to find it by RUT and not by the
    // enrollment's id 7. It empties the whole table first: called after a save, it would remove
    // the saved enrollment too.
    void lastCourse(const QString& course) {
        db().remove(extras());
        db().insert(extras(), {.unico = 1, .ano = "2023", .rutalum = rut, .curso = course});
    }

    // Replaces all scholarships; a percentage of 0 leaves the student with none. It takes whole
    // numbers, so tests that need 12.5 insert the row themselves.
    void grant(int percent, const QString& vulnerable = {}, const QString& name = "EXCELENCIA") {
        db().remove(becados());
        if (percent > 0) db().insert(becados(), {rut, "2022", Decimal(percent), vulnerable, name});
    }

    // Reads the sheet as the form does, without a window, for tests of the figures alone.
    PaymentSheet sheet() { return openSheet(db(), 7, "2022", rut, cashier, clock.today()); }

    // Each call replaces the form and what was typed in it. user refers to the form, so it has to
    // be rebuilt right after.
    void open(const QString& operatorRut = cashier) {
        form.emplace(services, 7, "2022", rut, operatorRut);
        user.emplace(*form);
    }

    // Joins the texts with bars, so an empty box shows as nothing between two: "|30" is an empty
    // box followed by 30.
    QString shown(const QStringList& boxes) {
        QStringList texts;
        for (const QString& box : boxes)
            texts << user->text(box);
        return texts.join('|');
    }

    // The Tab leaves the box, which makes the form take the count.
    void typeInstalments(const QString& count) { user->fill("cantcuotas", count + '\t'); }

    // Each as it is typed, from its number to its place.
    void enterCheques(const QString& paga, const QStringList& typed) {
        // paga is MAT or ANU and names the payment to which the cheques belong. Tabs inside a text
        // move from field to field and the two Enters hand the cheque in; a field left empty is
        // just tabbed over.
        user->inModal([&] { user->click(paga + ".ingche"); },
                      [&](User& entry) {
                          for (const QString& cheque : typed)
                              entry.type(cheque + "\n\n");
                          entry.expectFitsScreen("ingche");
                          entry.click("Salir");
                      });
    }

    // Presses print while saves are made to fail, then once with success, and returns the text of
    // the one paper that came out. A paper printed before its number was stored would be counted
    // as a second one.
    QString printDocument(const QString& button) {
        user->inModal([&] { user->click(button); },
                      [&](User& document) {
                          document.expectFitsScreen(document.window().objectName() + "-form");
                          expectAllOrNothing([&] { document.click("Imprimir"); });
                      });
        EXPECT_EQ(printer.printed.size(), 1) << "nothing is printed for a failed save";
        return printer.take().at(0).text();
    }

    // Optional so that a test can store data before the form reads it and can open the form
    // repeatedly. user comes second and is destroyed first.
    std::optional<Ficha2017> form;
    std::optional<User> user;
};
ON_BOTH_ENGINES(Ficha2017Test);

TEST_P(Ficha2017Test, TheFeeAgreesWithFiguresWorkedByHand) {
    struct Case {
        QString last;
        QString percent;
        QString vulnerable;
        QString expected; // course, fee, total, enrollment fee, its cash, instalments
    };
    // Puts the figures in the order of Case::expected, unrounded, so that a wrong digit far behind
    // the point is noticed.
    const auto figures = [](const PaymentSheet& s) {
        return QStringList({s.plan.curso, s.plan.apagar.toString(), s.plan.final.toString(),
                            s.plan.valmatricula.toString(), s.enrollmentPayment.cash.toString(),
                            QString::number(s.plan.cantcuotas)})
            .join('|');
    };
    // For KINDER with 25 per cent the next course is PRIMERO BASICO, whose 1,048,499.325 less a
    // quarter is 786,374.49375. KINDER itself is charged the 32.25 UF fee. Instalments are 10, but
    // 9 for CUARTO MEDIO and 0 when nothing is left to pay. After CUARTO MEDIO, or a course not in
    // the sequence, no course is proposed and all figures are 0.
    for (const Case& c : std::vector<Case>{
             {"PRE-KINDER", "0", "", "KINDER|1186459.7625|1186459.7625|0|0|10"},
             {"KINDER", "25", "", "PRIMERO BASICO|1048499.325|786374.49375|0|0|10"},
             {"TERCERO BASICO", "12.5", "", "CUARTO BASICO|1048499.325|917436.909375|0|0|10"},
             {"SEPTIMO BASICO", "0", "", "OCTAVO BASICO|1048499.325|1048499.325|0|0|10"},
             {"OCTAVO BASICO", "100", "", "PRIMERO MEDIO|1186459.7625|0|3500|3500|0"},
             {"PRIMERO MEDIO", "100", "S", "SEGUNDO MEDIO|1186459.7625|0|0|0|0"},
             {"SEGUNDO MEDIO", "40", "S", "TERCERO MEDIO|1186459.7625|711875.8575|0|3500|10"},
             {"TERCERO MEDIO", "0", "", "CUARTO MEDIO|1186459.7625|1186459.7625|3500|3500|9"},
             {"CUARTO MEDIO", "0", "", "|0|0|0|0|0"},
             {"TALLER", "0", "", "|0|0|0|0|0"},
         }) {
        lastCourse(c.last);
        db().remove(becados());
        if (c.percent != "0") db().insert(becados(), {rut, "2022", amount(c.percent), c.vulnerable, "BECA"});
        EXPECT_EQ(figures(sheet()), c.expected);
        // Opening a sheet also records the scholarship in becas. The percentages are compared as
        // amounts, so the way an engine writes them does not matter, and a missing row counts as
        // 0.
        EXPECT_EQ(amount(rows("SELECT porcen FROM becas WHERE nulo = 'N'").value(0, "0")), amount(c.percent))
            << c.last;
    }

    // Of two grants the first counts, and the enrollment fee goes only with a full grant for vulnerability.
    lastCourse("OCTAVO BASICO");
    grant(100);
    // The second grant is for vulnerability but of 50 per cent. If the two were mixed, the
    // enrollment fee of 3500 would disappear.
    db().insert(becados(), {rut, "2022", Decimal(50), "S", "VULNERABILIDAD"});
    const PaymentSheet twice = sheet();
    EXPECT_EQ(figures(twice), "PRIMERO MEDIO|1186459.7625|0|3500|3500|0");
    EXPECT_EQ(twice.discountReason, "EXCELENCIA");
}

TEST_P(Ficha2017Test, TheDiscountShownIsTheOneThatTheTotalAndTheContractUse) {
    lastCourse("TERCERO BASICO");
    // 33.333333 per cent of 1,048,499.325 leaves 698,999.55, shown as 699,000; a box rounded to 33
    // would give 702,495. A full grant leaves the total box empty.
    for (const auto& [percent, expected] : std::vector<std::pair<QString, QString>>{
             {"100", "100|"}, {"12.5", "12.5|917,437"}, {"33.333333", "33.333333|699,000"}}) {
        db().remove(becados());
        db().insert(becados(), {rut, "2022", amount(percent), "", "BECA"});
        open();
        EXPECT_EQ(shown({"menporcen", "final"}), expected) << percent;
        // Entering and leaving the box without typing makes the form read its own text back, which
        // must not change the discount or the total.
        user->click("menporcen");
        user->type("\t");
        EXPECT_EQ(shown({"menporcen", "final"}), expected) << "after leaving the box";
    }
    user->expectFitsScreen("ficha2017-beca");

    grant(0);
    db().insert(becados(), {rut, "2022", amount("12.5"), "", "BECA"});
    open();
    user->fill("ANU.efectivo", "1000");
    user->click(save);
    EXPECT_EQ(amount(rows("SELECT menporcen FROM extras WHERE ano = '2022'").value(0)), amount("12.5"));
    // 12.5 per cent of 28.5 UF is 3.5625 UF. The contract writes decimals with a comma, the screen
    // with a point.
    EXPECT_THAT(printDocument("IMPRIME CONTRATO"), Says("Descuento por beca (12,5 %) UF 3,5625"));
}

TEST_P(Ficha2017Test, ACashierTakesThePaymentsAndFindsThemAgain) {
    lastCourse("OCTAVO BASICO");
    grant(25);
    open();
    // Before the first save there is nothing that a contract or a receipt could refer to.
    EXPECT_FALSE(user->enabled("IMPRIME CONTRATO") || user->enabled(receiptButton));
    EXPECT_TRUE(user->ticked("basicacon") && user->ticked("mediainc") && !user->ticked("mediacon"));

    user->click("Alumno Nuevo");
    // 1,500 in cash and the cheque of 2,000 make up the enrollment fee of 3,500.
    user->fill("MAT.efectivo", "1500");
    enterCheques("MAT", {"501\t01062024\tD\tbanco del valle\t2000\tqelt"});
    user->fill("ANU.efectivo", "100.000");
    // The first entry is empty and is refused with three messages. The third gives no type, bank
    // or place and takes F, BANCO SUR and QELT from the cheque before it. The two accepted cheques
    // add up to 200,000.
    enterCheques("ANU",
                 {"\t\t\t\t\t", "502\t01052024\tF\tBANCO SUR\t150000\tQELT", "503\t01072024\t\t\t50000\t"});
    EXPECT_EQ(messages.take().size(), 3) << "a cheque without number, date and amount";
    user->fill("tcredito", "30000");
    user->fill("tdebito", "4000");
    typeInstalments("6");

    expectAllOrNothing([&] { user->click(save); });
    EXPECT_THAT(messages.take(), ElementsAre(saved));
    EXPECT_TRUE(user->enabled(receiptButton) && !user->enabled(clothesButton));
    // The fees are stored unrounded, next to a tenth of each: 104,849.9325 is a tenth of
    // 1,048,499.325. The total of 889,844.821875 is 1,186,459.7625 less 25 per cent.
    EXPECT_THAT(
        rows("SELECT * FROM extras WHERE ano = '2022'"),
        ElementsAre("7|2022|40.000.003-3|DORVELA|ESTAVAL|TOMÁS|N|N|S|5|6|PRIMERO MEDIO|104849.9325|"
                    "1048499.325|118645.97625|1186459.7625|1186459.7625|25|889844.821875|3500|28.5|32.25|"
                    "2024-03-15|36789.45|M|22.222.222-2|ROSA IBRANDO|S|N"));
    const QString whose = "|40.000.003-3|DORVELA|ESTAVAL|TOMÁS|";
    // The tail that the payment rows share. A date that has not been set is stored as 1900-01-01
    // and not as NULL.
    const QString recorded = "|0|1900-01-01|2024-03-15|22.222.222-2|ROSA IBRANDO|";
    // There is one row for each kind of payment, and the card amounts belong to ANU.
    EXPECT_THAT(rows("SELECT * FROM ficha ORDER BY paga"),
                ElementsAre("7|2022|ANU" + whose + "100000|200000|30000|4000|25" + recorded + "0|N|0",
                            "7|2022|MAT" + whose + "1500|2000|0|0|0" + recorded + "0|N|0"));
    EXPECT_THAT(rows("SELECT * FROM cheques WHERE paga = 'MAT'"),
                ElementsAre("7|2022|MAT" + whose + "501|2024-06-01|D|BANCO DEL VALLE|2000|QELT" + recorded +
                            "1" + QString("|1900-01-01").repeated(5) + "|0||0|1900-01-01|N"));

    // On a later day, which has no UF.
    clock.time = clock.time.addDays(3);
    // This operator is no cashier and may print the contract but no receipt. The UF and its date
    // are those of the day of the save, so the missing UF of the new day raises no notice.
    open("11.111.111-1");
    EXPECT_EQ(shown({"curso", "final", "menporcen", "motivo", "fecufdia", "ufdia", "cantcuotas", "sinuf"}),
              "PRIMERO MEDIO|889,845|25|EXCELENCIA|15/03/2024|36,789.45|6|");
    EXPECT_EQ(shown({"MAT.efectivo", "MAT.cheques", "ANU.efectivo", "ANU.cheques", "tcredito", "tdebito"}),
              "1,500|2,000|100,000|200,000|30,000|4,000");
    // The cheques of both payments stand together by date, neither by number nor by payment.
    EXPECT_THAT(user->gridRows("muescheque"), ElementsAre("ANU|502|01/05/2024|F|BANCO SUR|150,000|QELT",
                                                          "MAT|501|01/06/2024|D|BANCO DEL VALLE|2,000|QELT",
                                                          "ANU|503|01/07/2024|F|BANCO SUR|50,000|QELT"));
    EXPECT_TRUE(user->ticked("Alumno Nuevo"));
    EXPECT_TRUE(user->enabled("IMPRIME CONTRATO") && !user->enabled(receiptButton));
    user->expectFitsScreen("ficha2017");
    open("33.333.333-3");
    EXPECT_TRUE(user->enabled(receiptButton)) << "a role that begins with CAJERO";
}

TEST_P(Ficha2017Test, ASecondSaveReplacesOnlyWhatIsPaidAndKeepsTheStatesOfCheques) {
    lastCourse("KINDER");
    open();
    enterCheques("MAT", {"1\t01042024\t\t\t10\t"});
    // The number 4 is given twice with different dates, and both cheques are stored and counted.
    enterCheques("ANU", {"2\t02042024\t\t\t20\t", "3\t03042024\t\t\t30\t", "4\t04042024\t\t\t40\t",
                         "4\t05042024\t\t\t50\t"});
    user->click(save);
    // State 6 marks a voided cheque: it leaves the list and the sum, so 30 + 40 + 50 = 120 is
    // expected on reopening. State 3 with its date must outlive the next save.
    db().execute("UPDATE cheques SET estado = '6' WHERE nroche = 2");
    db().execute("UPDATE cheques SET estado = '3', fecha1 = '2024-04-03' WHERE nroche = 3");

    open();
    messages.take();
    messages.answer = false;
    // A double click on the first column asks whether to remove the cheque, and one on the second
    // does nothing. Two clicks therefore give one question, and the answer no changes nothing.
    user->doubleClickCell("muescheque", 2, 0);
    user->doubleClickCell("muescheque", 2, 1);
    EXPECT_THAT(messages.take(), ElementsAre("Cheques: Esta Seguro de Eliminarlo"));
    EXPECT_EQ(user->text("ANU.cheques"), "120");
    messages.answer = true;
    // Row 2 is the first cheque numbered 4. Removing it takes the other one of that number as
    // well, and 120 falls to 30. Row 0 is the cheque of MAT, whose sum becomes empty.
    user->doubleClickCell("muescheque", 2, 0);
    user->doubleClickCell("muescheque", 0, 0);
    EXPECT_EQ(shown({"MAT.cheques", "ANU.cheques"}), "|30");
    printDocument("IMPRIME CONTRATO");
    messages.take();

    expectAllOrNothing([&] { user->click(save); });
    // Cheque 1 is still there although it was removed on screen: nothing is paid under MAT any
    // more, so the save leaves the stored rows of MAT alone. Under ANU both cheques numbered 4 are
    // gone, while 2 and 3 keep their states.
    EXPECT_THAT(rows("SELECT nroche, estado, fecha1 FROM cheques ORDER BY nroche"),
                ElementsAre("1|1|1900-01-01", "2|6|1900-01-01", "3|3|2024-04-03"));
    EXPECT_THAT(rows("SELECT paga, cheques FROM ficha ORDER BY paga"), ElementsAre("ANU|30", "MAT|10"));
    EXPECT_EQ(db().count(extras(), "WHERE ano = '2022'"), 1);
}

TEST_P(Ficha2017Test, AChequeVoidedUnderAnOpenFormIsNotStoredAgain) {
    lastCourse("KINDER");
    const QString cheque = "2\t02042024\t\t\t20\t";
    open();
    enterCheques("ANU", {cheque});
    user->click(save);
    open();
    // Voids the cheque after the form has read it as live. The save must notice the stored state,
    // report it and not write the cheque a second time.
    db().execute("UPDATE cheques SET estado = '6'");
    user->click(save);
    EXPECT_THAT(messages.take(), ElementsAre(saved, Says("El cheque Nº 2 fue anulado")));
    EXPECT_THAT(rows("SELECT estado FROM cheques"), ElementsAre("6"));

    // Handed in anew, it counts, then and later.
    open();
    // The same number typed in anew is a new cheque beside the voided one. Later saves must not
    // confuse the two, so no further warning comes.
    enterCheques("ANU", {cheque});
    user->click(save);
    open();
    user->click(save);
    EXPECT_THAT(messages.take(), ElementsAre(saved, saved));
    EXPECT_THAT(rows("SELECT estado FROM cheques ORDER BY estado"), ElementsAre("1", "6"));
}

TEST_P(Ficha2017Test, ATypedEnrollmentFeeStaysUntilTheCourseChanges) {
    lastCourse("OCTAVO BASICO");
    open();
    // The cash box is emptied as well, so nothing is stored as paid. On reopening, the form
    // proposes the typed fee of 2,000 as cash, not the usual 3,500.
    user->fill("valmatricula", "2000");
    user->fill("MAT.efectivo", "");
    user->click(save);
    open();
    EXPECT_EQ(shown({"curso", "valmatricula", "MAT.efectivo"}), "PRIMERO MEDIO|2,000|2,000");

    // Marked as repeating, the student stays in the last course, OCTAVO BASICO. That is another
    // course than the saved one, so the typed fee is dropped, and this course has none.
    db().insert(repitente(), {rut});
    open();
    EXPECT_EQ(shown({"curso", "valmatricula", "MAT.efectivo"}), "OCTAVO BASICO||");
}

TEST_P(Ficha2017Test, RefusalsComeInTheirOrder) {
    const QString nine = "Aviso: solamente los alumnos de 4 medio puedes hacerlo hasta 9 cuotas.";
    // Neither a last course nor a scholarship is stored, so the form opens without a course and
    // the first save meets all the basic refusals at once.
    open();
    user->click(save);
    EXPECT_THAT(messages.take(),
                ElementsAre("Aviso: Debe indicar la cantidad de cuotas..",
                            "Aviso: Debe seleccionar curso del alumno...",
                            "Aviso: Si selecciona pago con cuponeras debe indicar cantidad de cuotas"));
    user->pick("cursos", "CUARTO MEDIO");
    EXPECT_EQ(shown({"cantcuotas", "valmatricula", "MAT.efectivo", "final"}), "9|3,500|3,500|1,186,460");
    user->click("cantcuotas");
    // Two steps up from 9 stop at 10: the save complains about the limit of 9 for this course but
    // not about more than 10. A typed 11 gets past the stop, and then both refusals come.
    user->press(Qt::Key_Up);
    user->press(Qt::Key_Up);
    user->click(save);
    EXPECT_THAT(messages.take(), ElementsAre(nine));
    typeInstalments("11");
    user->click(save);
    EXPECT_THAT(messages.take(), ElementsAre(nine, "Aviso: Las cuotas no puedes ser mayor a 10.."));

    grant(100, "S", "VULNERABILIDAD SOCIAL");
    open();
    user->pick("cursos", "PRIMERO MEDIO");
    EXPECT_EQ(shown({"valmatricula", "MAT.efectivo"}), "|");
    // With a full grant for vulnerability, neither the enrollment fee nor the yearly one may
    // receive money. One payment of each kind is entered to see both refusals.
    user->fill("MAT.efectivo", "3500");
    user->fill("tdebito", "1");
    user->click(save);
    const QString free = "Aviso: Si tiene 100 de descuento no puede ingresar valor a pagar en arancel ";
    EXPECT_THAT(messages.take(), ElementsAre(free + "basico..", free + "anual.."));
    EXPECT_EQ(shown({"cantcuotas", "diapago"}), "0|");
    // None of the refused saves has stored a row.
    EXPECT_EQ(db().count(extras()), 0);

    // Another reason is enough for the 3,500 to be accepted, while the yearly fee is still free
    // and its payment has to be emptied. The percentage itself is not touched.
    user->fill("motivo", "OTRO");
    user->fill("tdebito", "");
    user->click(save);
    EXPECT_THAT(messages.take(), ElementsAre(saved));
    // With nothing owed, no way of paying is marked and the total is 0. The contract has its own
    // sentence for the case without instalments.
    EXPECT_THAT(rows("SELECT contado, concheq, concup, final FROM extras"), ElementsAre("N|N|N|0"));
    EXPECT_THAT(printDocument("IMPRIME CONTRATO"),
                AllOf(Says("No se pactan cuotas"), Says("Arancel básico de matrícula $ 0 "),
                      Says("Abono al arancel anual $ 0")));
}

TEST_P(Ficha2017Test, AFeeWithoutAUfIsNotSaved) {
    // Takes away today's UF and leaves the one of 1 March. Without a UF the fees cannot be worked
    // out and stay empty, with a notice beside them.
    db().remove(paramuf(), Sql("WHERE fecha = ?", clock.today()));
    lastCourse("SEXTO BASICO");
    db().insert(repitente(), {rut});
    open();
    EXPECT_FALSE(user->enabled("cursos"));
    EXPECT_EQ(shown({"curso", "anubasica", "sinuf"}), "SEXTO BASICO||No hay UF\npara esa fecha.");
    user->expectFitsScreen("ficha2017-sin-uf");

    const auto refused = [&] {
        user->click(save);
        EXPECT_THAT(messages.take(), ElementsAre(Says("Falta el valor de la UF")));
    };
    refused();
    // At 36,000 the básica fee of 28.5 UF is 1,026,000, of which menbasica shows a tenth, 102,600;
    // the media fee of 32.25 UF is 1,161,000. apagar is still empty, and the save is still
    // refused.
    user->fill("fecufdia", "01032024\t");
    EXPECT_EQ(shown({"ufdia", "menbasica", "anumedia", "apagar", "sinuf"}), "36,000.00|102,600|1,161,000||");
    refused();
    // After a visit to the discount box the total is filled in. Then a date without a UF is given:
    // the total of 1,026,000 stays on screen, but the save must go by the missing UF and refuse.
    user->click("menporcen");
    user->fill("fecufdia", "02032024\t");
    EXPECT_EQ(shown({"ufdia", "anubasica", "final"}), "||1,026,000");
    refused();

    // A date that does not exist is reported and left in the box to be corrected.
    user->fill("fecufdia", "31022024\t");
    EXPECT_THAT(messages.take(), ElementsAre(Says("Fecha Incorrecta")));
    EXPECT_EQ(user->text("fecufdia"), "31/02/2024");

    // Typed without a Tab: the click on the save button takes the cursor out of the box, and the
    // UF of that date must be in place before the save looks at it.
    user->fill("fecufdia", "01032024");
    user->click(save);
    EXPECT_THAT(messages.take(), ElementsAre(saved));
}

TEST_P(Ficha2017Test, DocumentsKeepTheirNumbersAndEachSaveRewritesTheContract) {
    // A receipt of this very payment that is not live, under number 40. It is not used again, but
    // numbering goes on after it, so the next one is 41.
    db().insert(boletas(), {7, "2022", "MAT", 40, clock.today(), "S"});
    lastCourse("OCTAVO BASICO");
    grant(25);
    open();
    // A typed amount may have points for thousands and a comma for decimals: this is 37000.5.
    user->fill("ufdia", "37.000,5");
    user->fill("tcredito", "30000");
    user->click(save);
    // Picked but not saved. The papers below still say PRIMERO MEDIO, since they are made from the
    // stored sheet.
    user->pick("cursos", "SEGUNDO MEDIO");

    // Printing a second time must give the same numbers and texts and must not issue anything new.
    for (int time = 0; time < 2; ++time) {
        EXPECT_THAT(printDocument(receiptButton),
                    AllOf(Says("Nº 41"), Says("DORVELA ESTAVAL TOMÁS"), Says("Total recibido $ 3.500")));
        EXPECT_THAT(printDocument("IMPRIME CONTRATO"),
                    AllOf(Says("Nº 1 "), Says("PRIMERO MEDIO"), Says("UF 24,1875"), Says("$ 30.000")));
        EXPECT_EQ(shown({"nrocontrato", "fecontrato", "bolbas", "bolanu"}), "1|15/03/2024|41|");
    }
    const QString people = "|40.000.003-3|DORVELA ESTAVAL TOMÁS|44.172.635-K|ESTAVAL HUERZAL INÉS|";
    // 25 per cent of 32.25 UF is 8.0625, which leaves 24.1875 UF, and at 37,000.5 that is
    // 894,949.59375. The last lines of the test work the same way: 28.5 less 7.125 is 21.375 UF,
    // or 790,885.6875.
    EXPECT_THAT(rows("SELECT * FROM contratos"),
                ElementsAre("7|2022|1|2024-03-15|PRIMERO MEDIO" + people +
                            "3500|32.25|8.0625|0|24.1875|CUPONERA|5|10|25|0|41|0|894949.59375|N"));

    // The stored discount outlives its scholarship, as a discount of another kind.
    grant(0);
    open();
    user->pick("cursos", "SEXTO BASICO");
    // The save alone rewrites the stored contract, without printing it. Its number and date
    // remain, and the discount moves to the columns for other kinds.
    user->click(save);
    EXPECT_THAT(rows("SELECT * FROM contratos"),
                ElementsAre("7|2022|1|2024-03-15|SEXTO BASICO" + people +
                            "0|28.5|0|7.125|21.375|CUPONERA|5|10|0|25|41|0|790885.6875|N"));
}

TEST_P(Ficha2017Test, AReceiptNumberStandsForOnePaymentAndNoneIsNumberedForNothing) {
    lastCourse("OCTAVO BASICO");
    open();
    user->click(save);
    printDocument("IMPRIME CONTRATO");
    // A repeated print must equal the given paper in every character, and the form must show its
    // number. The number is cut out as the word that follows the first "Nº ".
    const auto receipt = [&](const QString& paper) {
        EXPECT_EQ(printDocument(receiptButton), paper);
        EXPECT_EQ(user->text("bolbas"), paper.section("Nº ", 1).section(' ', 0, 0));
    };
    const QString first = printDocument(receiptButton);
    EXPECT_THAT(first, AllOf(Says("BOLETA ARANCEL BASICO Nº 1 "), Says("PRIMERO MEDIO"), Says("15/03/2024"),
                             Says("Total recibido $ 3.500"), Says("Caja: ROSA IBRANDO")));
    clock.time = clock.time.addDays(1);
    // Another day and another cashier, yet the paper still names the first date and ROSA IBRANDO:
    // what was issued is read back and not made up again.
    open("33.333.333-3");
    receipt(first);

    // Changed on the screen only, it is not what was received.
    const auto refused = [&](const QString& why) {
        // The document window stays open after the refusal and is left by hand. Nothing may have
        // reached the printer.
        user->inModal([&] { user->click(receiptButton); },
                      [&](User& document) {
                          document.click("Imprimir");
                          document.click("Salir");
                      });
        EXPECT_THAT(messages.take(), ElementsAre(Says(why)));
        EXPECT_THAT(printer.take(), IsEmpty());
    };
    user->fill("MAT.efectivo", "2000");
    refused("no es el que está grabado");

    // Saved, it is another payment, which gets a paper of its own; the first number is not given again.
    user->click(save);
    messages.take();
    // The amount changed from 3,500 to 2,000 and was saved, so a second receipt is issued with the
    // day and the cashier of the moment.
    const QString second = printDocument(receiptButton);
    EXPECT_THAT(second,
                AllOf(Says("Nº 2 "), Says("16/03/2024"), Says("Total recibido $ 2.000"), Says("Caja: LUZ")));
    receipt(second);
    // The replaced receipt is marked A and keeps its row, which is what prevents its number from
    // being given out again. Its wording is kept too, in boletasemitidas.
    EXPECT_THAT(rows("SELECT nboleta, nulo FROM boletas ORDER BY nboleta"), ElementsAre("1|A", "2|N"));
    EXPECT_THAT(
        rows("SELECT * FROM boletasemitidas ORDER BY nboleta"),
        ElementsAre("1|2024-03-15|7|2022|MAT|" + rut +
                        "|DORVELA ESTAVAL TOMÁS|PRIMERO MEDIO|44.172.635-K|ESTAVAL HUERZAL INÉS|3500|" +
                        cashier + "|ROSA IBRANDO",
                    "2|2024-03-16|7|2022|MAT|" + rut +
                        "|DORVELA ESTAVAL TOMÁS|PRIMERO MEDIO|44.172.635-K|ESTAVAL HUERZAL INÉS|2000|"
                        "33.333.333-3|LUZ"));
    EXPECT_THAT(rows("SELECT bolbas FROM contratos"), ElementsAre("2"));

    // Another course is another payment too, even of the same amount.
    open();
    user->pick("cursos", "SEGUNDO MEDIO");
    user->fill("MAT.efectivo", "2000");
    user->click(save);
    EXPECT_THAT(printDocument(receiptButton), AllOf(Says("Nº 3 "), Says("SEGUNDO MEDIO"), Says("$ 2.000")));

    // A receipt issued before what it says was kept goes on under its number, and says so from then on.
    db().remove(boletasemitidas());
    const QString kept = printDocument(receiptButton);
    EXPECT_THAT(kept, AllOf(Says("Nº 3 "), Says("16/03/2024"), Says("$ 2.000")));
    receipt(kept);

    // Nothing paid gets no number.
    user->fill("MAT.efectivo", "");
    refused("una boleta por $ 0 no se numera");
    EXPECT_EQ(db().count(boletas()), 3);
}

TEST_P(Ficha2017Test, PrintsTheRecordAndTheAuthorisationsAndOpensTheAnnexes) {
    // Three rows with different marks: the live mother is printed and the father marked '@' is
    // left out, but the nationality is printed even though its row is marked.
    db().insert(matmadre(), {.unico = 7, .ano = "2022", .nombres = "MADRE VIGENTE"});
    db().insert(matpadre(), {.unico = 7, .ano = "2022", .nombres = "PADRE ANULADO", .nulo = "@"});
    db().insert(matextras(), {.unico = 7, .ano = "2022", .alumnacio = "PERUANA", .nulo = "@"});
    lastCourse("PRE-KINDER");
    open();
    user->click(save);

    for (const QString button : {"ficha", "AUTORIZACION SALIDA ", "muda", "IMPRIME DECLARACION"})
        user->click(button);
    // Four buttons give five papers, as the student's record takes two pages.
    ASSERT_THAT(printer.layouts(),
                ElementsAre("fichaalum", "fichaalum2", "kinder1", "kinder2", "declaracion"));
    const std::vector<Print> prints = printer.take();
    EXPECT_TRUE(std::ranges::none_of(prints, &Print::afterDialog));
    EXPECT_THAT(prints[0].text() + prints[1].text(), AllOf(Says("Alumno Antiguo"), Says("MADRE VIGENTE"),
                                                           Says("PERUANA"), Not(Says("PADRE ANULADO"))));
    // Both telephones of the guardian appear, the first being telpar and the second teltrab.
    EXPECT_THAT(prints[2].text(), AllOf(Says("912345678 221234567"), Says("15 de Marzo del 2024")));
    EXPECT_THAT(prints[3].text(), AllOf(Says("KINDER"), Says("44.172.635-K")));
    // The declaration puts the first names before the surnames, unlike the receipt and the
    // contract.
    EXPECT_THAT(prints[4].text(),
                AllOf(Says("TOMÁS DORVELA ESTAVAL"), Says("INÉS ESTAVAL HUERZAL"), Says("15/03/2024")));

    // Opens a window, checks which one it is and leaves it. The cast throws if the window is not a
    // Form, so a plain dialog would fail here.
    const auto opens = [&](const QString& button, const QString& name) {
        user->inModal([&] { user->click(button); },
                      [&](User& annex) {
                          EXPECT_EQ(annex.window().objectName(), name);
                          dynamic_cast<Form&>(annex.window()).leave();
                      });
    };
    opens("IMPRIME FICHA SALUD", "enfer10");
    opens("encuestas", "ingencuestas");
    // The survey depends on the course shown: KINDER opens the general one and TERCERO MEDIO its
    // own, even before the course is saved.
    user->pick("cursos", "TERCERO MEDIO");
    opens("encuestas", "ingencuestercero");
}

TEST_P(Ficha2017Test, StationsShareNeitherANumberNorARow) {
    PaymentSheet shared = sheet();
    // A course with an enrollment fee, so that there is an amount for which a receipt can be
    // numbered.
    chooseCourse(shared, "PRIMERO MEDIO");
    runStations(6, [&](int station, const Services& own) {
        Database& school = own.databases[Db::colegio];
        // A copy for each station, since they run at the same time and each sets its own id.
        // Integer division gives the stations 0 to 5 the ids 1, 1, 2, 2, 3, 3, so each enrollment
        // is saved and numbered by two of them. They must end up sharing one receipt, one contract
        // and one row.
        PaymentSheet mine = shared;
        mine.plan.unico = station / 2 + 1; // 0 would be no id
        saveSheet(school, mine, clock.today());
        issueReceipt(school, mine, clock.today());
        issueContract(school, mine, clock.today());
    });
    EXPECT_THAT(rows("SELECT nboleta FROM boletas ORDER BY nboleta"), ElementsAre("1", "2", "3"));
    EXPECT_THAT(rows("SELECT nrocontrato FROM contratos ORDER BY nrocontrato"), ElementsAre("1", "2", "3"));
    EXPECT_EQ(db().count(extras()), 3);
    EXPECT_EQ(db().count(ficha()), 3);
}

// Another family's enrollment stands under id 0, which is nobody's: a sheet without an id shows none of it
// and stores nothing, not even the scholarship that opening it records.
TEST_P(Ficha2017Test, ASheetWithoutAnIdShowsNothingOfAnotherAndStoresNothing) {
    const QString other = "40.000.099-9";
    // The student's own row gets id 0 as well, so a lookup by id alone would join it with the
    // other family's rows.
    db().execute("UPDATE matalumno SET unico = 0");
    db().insert(extras(),
                {.unico = 0, .ano = "2022", .rutalum = other, .cantcuotas = 3, .curso = "SEXTO BASICO"});
    db().insert(ficha(), {{.unico = 0, .ano = "2022", .paga = "ANU", .rutalum = other}, Decimal(999)});
    db().insert(matapoderado(), {.unico = 0, .ano = "2022", .paterno = "AJENO"});
    lastCourse("PRIMERO BASICO");
    grant(50);
    // Taken before the form is built, because opening a sheet is itself able to write the
    // scholarship.
    const QStringList before = snapshot();

    // Built directly, as open() is tied to id 7.
    form.emplace(services, 0, "2022", rut, cashier);
    user.emplace(*form);
    // Each value was chosen to be recognisable. The 3 is looked for between bars, as the count of
    // instalments stands in the middle of the joined text and a bare 3 could be part of another
    // figure.
    EXPECT_THAT(shown({"nomapo", "curso", "cantcuotas", "ANU.efectivo"}),
                Not(AnyOf(HasText("AJENO"), HasText("SEXTO"), HasText("999"), HasText("|3|"))));
    user->click(save);
    EXPECT_THAT(messages.take(), ElementsAre(Says("La matrícula no tiene número")));
    EXPECT_EQ(snapshot(), before);
}

TEST_P(Ficha2017Test, AStudentNotMarkedLiveIsStillSavedUnderTheRut) {
    db().execute("UPDATE matalumno SET nulo = '@'");
    lastCourse("PRIMERO BASICO");
    grant(50);
    open();
    // Neither the student nor the guardian is shown, but the course and the scholarship still come
    // by RUT: half of 1,048,499.325 is shown as 524,250.
    EXPECT_EQ(shown({"rutalum", "nomalum", "nomapo", "final"}), "|||524,250");
    enterCheques("ANU", {"2\t02042024\t\t\t20\t"});
    user->click(save);
    // The RUT in these rows cannot come from the boxes, which are empty; it is the one with which
    // the form was opened.
    for (const char* table : {"extras", "ficha", "cheques"})
        EXPECT_THAT(rows(Sql(QString("SELECT rutalum FROM %1 WHERE unico = 7").arg(table))),
                    ElementsAre(rut));

    messages.take();
    user->click("IMPRIME FICHA MATRICULA");
    EXPECT_THAT(messages.take(), ElementsAre(Says("no tiene una ficha vigente")));
    EXPECT_THAT(printer.layouts(), IsEmpty());
}

// Rows that others marked are not the enrollment's as the cashier sees it, but its save reaches them.
TEST_P(Ficha2017Test, RowsNotMarkedLiveAreUnseenButTheSaveReachesThem) {
    lastCourse("KINDER");
    db().insert(extras(), {.unico = 7, .ano = "2022", .cantcuotas = 3, .curso = "SEXTO BASICO", .nulo = "@"});
    db().insert(ficha(), {{.unico = 7, .ano = "2022", .paga = "ANU", .nulo = "@"}, Decimal(999)});
    db().insert(contratos(), {.unico = 7, .ano = "2022", .nrocontrato = 5, .nulo = "@"});
    open();
    // Nothing of the marked rows appears: the course follows from KINDER, the instalments are the
    // usual 10 and there is no contract number.
    EXPECT_EQ(shown({"curso", "cantcuotas", "ANU.efectivo", "nrocontrato"}), "PRIMERO BASICO|10||0");

    user->fill("ANU.efectivo", "100");
    user->click(save);
    // With no live row to be seen, the first save adds one and leaves the marked one as it is.
    EXPECT_THAT(rows("SELECT nulo, curso FROM extras WHERE ano = '2022' ORDER BY nulo"),
                ElementsAre("@|SEXTO BASICO", "N|PRIMERO BASICO"));
    // The marked payment of 999 is gone: a save replaces the rows of the payment whatever their
    // mark.
    EXPECT_THAT(rows("SELECT nulo, efectivo FROM ficha"), ElementsAre("N|100"));
    // The contract keeps its empty course, as the sheet knew of no contract to rewrite.
    EXPECT_THAT(rows("SELECT curso FROM contratos"), ElementsAre(""));

    open();
    user->pick("cursos", "SEGUNDO BASICO");
    user->click(save);
    // Now there is a live row, so the save updates instead of inserting, and the marked row of the
    // same enrollment changes with it.
    EXPECT_THAT(rows("SELECT nulo, curso FROM extras WHERE ano = '2022' ORDER BY nulo"),
                ElementsAre("@|SEGUNDO BASICO", "N|SEGUNDO BASICO"));
}

TEST_P(Ficha2017Test, ASheetThatCouldNotBeReadCannotBeSaved) {
    // The database cannot be reached when the form opens. A save would then write an empty sheet
    // over the stored one, so the button is off, and leaving the form must still work.
    setReachable(Db::colegio, false);
    open();
    EXPECT_THAT(messages.take(), ElementsAre("no se conecta"));
    EXPECT_FALSE(user->enabled(save));
    user->click("Salir");
    EXPECT_FALSE(form->isVisible());
}

} // namespace
} // namespace fichero
