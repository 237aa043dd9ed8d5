/*
 * Follows students along the whole road through the school's programs, from the admitted list or
 * last year's record to payment, confirmation and a letter about debts. Each step uses the real
 * windows and leaves its rows in the database, where the next one finds them, so their order is
 * fixed. The steps also take the messages and prints they caused, which keeps these out of the
 * next step's checks. The SQL of the first road is recorded and searched for locks taken in
 * opposite orders.
 */
#include "consultation/forms/menuvalido.h"
#include "enrollment/forms/wizard_form.h"
#include "office/forms/menuconfirma.h"
#include "office/tables.h"
#include "roads_test.h"
#include "start/office_desk.h"
#include "start/setup.h"
#include "temp/school/tables.h"

#include <QRegularExpression>

#include <set>

namespace fichero {
namespace {

const QString recordChoice = "Ficha de matrícula y pagos";
// Of the sample: finished "OCTAVO BASICO" and has a 25 % scholarship.
const QString returning = "40.000.202-9";

// SQL Server lets nobody even read a locked table. So two transactions end in a deadlock there if each locks
// one table and then turns to the other's. Answers with such pairs.
QStringList crossedLocks(const QStringList& statements) {
    // Takes the word after each keyword as a table's name, so one statement can yield several
    // tables.
    static const QRegularExpression named(R"(\b(LOCK TABLE|FROM|INTO|UPDATE) (\w+))");
    std::set<QString> held;
    // Gathers pairs over all transactions, whereas held starts afresh after each COMMIT. If one
    // transaction locks cursos and reads extras, and a later one locks extras and reads cursos,
    // both (cursos, extras) and (extras, cursos) end up here.
    std::set<std::pair<QString, QString>> heldThenWanted;
    for (const QString& statement : statements) {
        if (statement == "COMMIT") held.clear();
        for (const QRegularExpressionMatch& match : named.globalMatch(statement)) {
            const QString table = match.captured(2);
            // A table that this transaction has already locked cannot make it wait again.
            if (held.contains(table)) continue;
            for (const QString& locked : held)
                heldThenWanted.emplace(locked, table);
            // Reads and writes count as wanting a table but not as holding it; just LOCK TABLE
            // adds to held.
            if (match.captured(1) == "LOCK TABLE") held.insert(table);
        }
    }
    QStringList crossed;
    // A crossing is reported twice, once from each side, as both pairs are in the set.
    for (const auto& [first, second] : heldThenWanted)
        if (heldThenWanted.contains({second, first})) crossed << first + " then " + second;
    return crossed;
}

// Finds the first line that contains the text. If there is none, value(0) gives an empty string,
// and the result is -1 unless the grid has an empty line.
int lineWith(const User& user, const QString& grid, const QString& text) {
    const QStringList lines = user.gridRows(grid);
    return static_cast<int>(lines.indexOf(lines.filter(text).value(0)));
}

class EnrollmentRoadTest : public RoadsTest {
protected:
    // The sample goes into colegio alone. What the batch programs are to read from local is put
    // there by admit().
    EnrollmentRoadTest() : RoadsTest({Db::colegio, Db::local}) { fillSampleIfEmpty(services, Db::colegio); }

    // Logs in as the sample's cashier, and does `work` in the window behind `choice`.
    void atTheDesk(const QString& choice, const std::function<void(User&)>& work) {
        // The two lambdas serve two windows in turn, first the login and then the menu. The menu
        // has to be left with "Salir", or openOffice would not return.
        whileModal([&] { openOffice(services); }, {[](User& login) { login.type("222222222\n1234\n\n"); },
                                                   [&](User& menu) {
                                                       menu.inModal([&] { menu.click(choice); }, work);
                                                       menu.click("Salir");
                                                   }});
    }

    // Presses `button`, presses `inside` in the window that it opens, and leaves that.
    static void through(User& user, const QString& button, const QStringList& inside) {
        // The window must close through the last button in `inside`, since inModal waits for its
        // end.
        user.inModal([&] { user.click(button); },
                     [&](User& window) {
                         for (const QString& each : inside)
                             window.click(each);
                     });
    }

    // Fills in what last year's record lacks before it can be saved for the new year: the
    // nationality in four containers and the marital status in three.
    static void completeLastYearsRecord(User& record) {
        record.click("Container1.Chilena");
        for (const QString member : {"Container2", "Container3", "Container4"}) {
            record.click(member + ".Chilena");
            record.pick(member + ".Combo1", "CASADO");
        }
        record.click("OTROS ANTECEDENTES DEL ALUMNO");
        record.click("Cierra Ventana");
    }

    // Pays in three ways, 100,000 in cash, 150,000 by cheque and 30,000 by card, and saves before
    // it prints. The order of the buttons is the order in which the callers expect the prints,
    // with the receipt first and the contract second.
    static void payAndPrint(User& payment) {
        payment.fill("ANU.efectivo", "100000");
        payment.inModal([&] { payment.click("ANU.ingche"); },
                        [](User& entry) {
                            // Tabs move from cell to cell of one cheque: number, date, kind, bank,
                            // amount and a last text.
                            entry.type("502\t01052024\tF\tBANCO DEL VALLE\t150000\tQELT\n\n");
                            entry.click("Salir");
                        });
        payment.fill("tcredito", "30000");
        payment.click("GRABA DATOS MATRICULA");

        through(payment, "IMPRIME BOLETA ARANCEL BASICO", {"Imprimir"});
        through(payment, "IMPRIME CONTRATO", {"Imprimir"});
        payment.click("IMPRIME FICHA MATRICULA");
        through(payment, "IMPRIME FICHA SALUD", {"IMPRIME"});
        through(payment, "ENCUENTAS Y BENEFICIOS Y CONSTANCIA", {"IMPRIME CONSTANCIA", "Salir"});
        payment.click("AUTORIZACION SALIDA ");
        payment.click("IMPRIME DECLARACION");
    }

    // Joins the boxes into one string, so that a single comparison covers the sheet and a failure
    // shows all the figures together. The order has to agree with the string in the test.
    static QString figuresOf(const User& payment) {
        QStringList figures;
        for (const char* box : {"curso", "ufdia", "menporcen", "final", "MAT.efectivo", "ANU.efectivo",
                                "ANU.cheques", "tcredito", "nrocontrato", "bolbas"})
            figures << payment.text(box);
        return figures.join('|');
    }

    void admit();
    void sendTheWizard();
    void printAsStaff();
    void recordAndPay();
    void confirm();
    void claimTheDebt();
};
ON_BOTH_ENGINES(EnrollmentRoadTest);

// Puts emilia on the new students' list in local and lets the two batch programs carry her over.
// The wizard admits her on the strength of that.
void EnrollmentRoadTest::admit() {
    db(Db::local).insert(nuevos2023(), {emilia, "ZORVAL", "BRENDAL", "EMILIA", "PRIMERO MEDIO"});
    run({"carganuevos", "cargacursonuevos"});
}

void EnrollmentRoadTest::sendTheWizard() {
    WizardForm form(services, WizardEdition::NewStudents);
    const User family(form);
    fillWizard(family);
    family.click("ENVIAR Y FINALIZAR");
    EXPECT_THAT(messages.take(), ElementsAre(stepOneDone));
}

void EnrollmentRoadTest::printAsStaff() {
    // The school forms its sections outside the program.
    db().execute(
        Sql("UPDATE matalumno SET cursole = 'PRIMERO MEDIO', letra = 'A' WHERE rutalum = ?", emilia));

    MenuValido form(services);
    User staff(form);
    staff.type("111111111\n1234\n\n");
    // The first grid chooses the section and the second a student in it, so the UPDATE above must
    // come before the form is opened.
    staff.doubleClickCell("Grid1", lineWith(staff, "Grid1", "PRIMERO MEDIO"), 0);
    staff.doubleClickCell("Grid2", lineWith(staff, "Grid2", emilia), 0);
    staff.click("Ficha Matricula");
    through(staff, "Ficha Salud", {"IMPRIME"});
    staff.click("SALIR");

    EXPECT_THAT(messages.take(), ElementsAre(HasText("Acceso Correcto")));
    // Stops here if nothing was printed, because front() needs at least one print.
    ASSERT_THAT(printer.layouts(), ElementsAre("fichaalum", "fichaalum2", "enfer11", "enfer12"));
    EXPECT_THAT(takePrints().front().text(), AllOf(HasText("2031"), HasText(emilia), HasText("05/03/2016"),
                                                   HasText("PRIMERO MEDIO"), HasText("12.345.678-5")));
}

void EnrollmentRoadTest::recordAndPay() {
    atTheDesk(recordChoice, [&](User& record) {
        findStudent(record, emilia);
        // This number came in through the wizard, so finding it here shows that the office reads
        // the family's own record.
        EXPECT_EQ(record.text("Container2.Text4"), "12.345.678-5");
        completeWizardsRecord(record);
        record.inModal([&] { record.click("GRABA"); },
                       [](User& payment) {
                           payment.pick("cursos", "PRIMERO MEDIO");
                           payAndPrint(payment);
                           payment.click("Salir");
                       });
        record.click("Salir");
    });
    // The record keeps the wizard's marker, so the payment form knows her by her id and RUT alone.
    EXPECT_THAT(messages.take(),
                ElementsAre(saved, saved, HasText("no tiene una ficha vigente del año 2031")));
    // Print 1 is the contract, after the receipt at 0. She has no scholarship and pays the full 32
    // UF: 32 x 37,160.22 = 1,189,127.04, printed as 1.189.127.
    EXPECT_THAT(takePrints().at(1).text(), AllOf(HasText("2031"), HasText(emilia), HasText("1.189.127")));
}

void EnrollmentRoadTest::confirm() {
    MenuConfirma form(services);
    const User clerk(form);
    clerk.type(emilia + "\n\n");
    // The name and course must appear from the RUT alone, before the button confirms the
    // enrollment.
    EXPECT_EQ(clerk.text("Text2") + '|' + clerk.text("Text3"), "ZORVAL BRENDAL EMILIA|PRIMERO MEDIO");
    clerk.click("VALIDA MATRICULA 2031");
    clerk.click("Salir");
    EXPECT_THAT(messages.take(), ElementsAre(HasText("VALIDADO CORRECTAMENTE")));
}

void EnrollmentRoadTest::claimTheDebt() {
    // The sections' lists and the instalments come from outside the program too, the latter after the plan.
    db().insert(cursos(), {"PRIMERO MEDIO", "A", 0});
    db().insert(cursoformados(), {"2031", emilia, "PRIMERO MEDIO", "A", "ZORVAL", "BRENDAL", "EMILIA"});
    // The plan exists since recordAndPay() saved the payment. The instalments copy its RUT, year
    // and number, which tie them to it.
    const FeePlan plan = db().first(extras(), Sql("WHERE rutalum = ?", emilia)).value();
    // Makes instalment 1 due on 5 March and instalment 2 due on 5 April. On 15 March, the day of
    // this enrollment, just the first is overdue, so the letter asks for 90,000 and names March,
    // not 180,000 and both months.
    for (const int month : {3, 4})
        db().insert(credito(), {.rut = plan.rutalum,
                                .ano = plan.ano,
                                .cuota = month - 2,
                                .fecven = QDate(2031, month, 5),
                                .valcuo = Decimal(90'000),
                                .pagado = "N",
                                .unico = plan.unico});

    atTheDesk("Informe de morosidad", [](User& summary) {
        summary.click("Genera Informe");
        summary.inModal(
            [&] { summary.doubleClickCell("muestra", lineWith(summary, "muestra", "PRIMERO MEDIO"), 0); },
            [](User& detail) {
                detail.click("IMPRIME CARTAS DE COBRANZA DE TODO EL CURSO");
                detail.click("Salir");
            });
        summary.click("Salir");
    });
    ASSERT_THAT(printer.layouts(), ElementsAre("cobranza"));
    EXPECT_THAT(takePrints().front().text(),
                AllOf(HasText("BRENDAL MUÑEZ INÉS"),
                      HasText("ZORVAL BRENDAL EMILIA RUT 44.172.635-K Curso PRIMERO MEDIO A"),
                      HasText("$ 90.000. Meses adeudados: Marzo- ")));
}

TEST_P(EnrollmentRoadTest, ANewStudentGoesFromTheAdmittedListToACollectionLetter) {
    // Records the statements of all six steps together, since the locks of one step can cross
    // those of another.
    const QStringList statements = statementsOf([&] {
        admit();
        sendTheWizard();
        printAsStaff();
        recordAndPay();
        confirm();
        claimTheDebt();
    });
    EXPECT_THAT(crossedLocks(statements), IsEmpty());

    EXPECT_THAT(rows(Sql("SELECT unico, ano, mat2024, fecmat FROM matalumno WHERE rutalum = ?", emilia)),
                ElementsAre("100001|2031|SI|2031-03-15"));
    // One line per table means that the wizard, the office and the payment wrote to the same
    // record 100001 and none of them added a second.
    for (const QString table : {"matapoderado", "matmadre", "matpadre", "matextras", "matotros", "masalum",
                                "encuestas", "familiares", "extras", "cheques", "boletas", "contratos"})
        EXPECT_THAT(rows(Sql("SELECT ano FROM " + table + " WHERE unico = 100001")), ElementsAre("2031"))
            << table;
}

TEST_P(EnrollmentRoadTest, ACashierEnrollsLastYearsStudentAndFindsTheSameFiguresLater) {
    // 32 UF at 37,160.22, less a quarter.
    const QString figures = "PRIMERO MEDIO|37,160.22|25|891,845|3,500|100,000|150,000|30,000|1|1";
    const auto saveAndPay = [&](User& record, const std::function<void(User&)>& work) {
        record.inModal([&] { record.click("GRABA"); },
                       [&](User& payment) {
                           // An empty function means that the sheet is just looked at, as on the
                           // second visit.
                           if (work) work(payment);
                           EXPECT_EQ(figuresOf(payment), figures);
                           payment.click("Salir");
                       });
        record.click("Salir");
    };

    atTheDesk(recordChoice, [&](User& record) {
        findStudent(record, returning);
        completeLastYearsRecord(record);
        saveAndPay(record, payAndPrint);
    });
    EXPECT_THAT(messages.take(), ElementsAre(saved, saved));
    EXPECT_THAT(printer.layouts(), ElementsAre("boletamatricula", "contratosdir", "fichaalum", "fichaalum2",
                                               "enfer11", "enfer12", "constancia", "kinder1", "declaracion"));
    // The second page of the record is left out, as the surname is not expected on it.
    for (const Print& print : takePrints())
        if (print.layout != "fichaalum2") {
            EXPECT_THAT(print.text(), HasText("ESTAVAL")) << print.layout;
        }

    // Twenty days later the sheet must still show the figures of the day it was saved, and not
    // work them out anew.
    clock.time = clock.time.addDays(20);
    atTheDesk(recordChoice, [&](User& record) {
        findStudent(record, returning);
        saveAndPay(record, {});
    });
    // Saving again on the second visit must update the row of 2031. A third line here would be a
    // duplicate.
    EXPECT_THAT(rows(Sql("SELECT ano FROM matalumno WHERE rutalum = ? ORDER BY ano", returning)),
                ElementsAre("2030", "2031"));
    // The RUT is the one typed at the login, so the payment is recorded under the cashier who took
    // it.
    EXPECT_THAT(rows(Sql("SELECT rutcajero FROM extras WHERE rutalum = ? AND ano = '2031'", returning)),
                ElementsAre("22.222.222-2"));
}

TEST_P(EnrollmentRoadTest, AWrongKeyOpensNothing) {
    whileModal([&] { openOffice(services); },
               [](User& login) {
                   login.type("222222222\n4321\n\n");
                   // The login stays open after a wrong key and has to be left by hand. No lambda
                   // waits for a menu, as none may open.
                   login.click("Salir");
               });
    EXPECT_THAT(messages.take(), ElementsAre("AVISO: Rut o clave incorrectos."));
}

} // namespace
} // namespace fichero
