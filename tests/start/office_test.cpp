/*
 * Takes a cashier through a whole enrolment in the real windows: login, the student's record,
 * payment, printing, and a second visit twenty days later. The windows are worked by functions
 * that are handed down to the call that opens them, so the calls nest as the windows do. Student,
 * cashier and prices come from the sample rows that the fixture loads.
 */
#include "start/areas/area.h"
#include "start/office_desk.h"
#include "support/installation_test.h"
#include "support/user.h"

namespace fichero {
namespace {

using testing::ElementsAre;

const QString recordChoice = "Ficha de matrícula y pagos";
const QString saved = "Aviso: Datos grabados correctamente....";
// Of the sample: finished "OCTAVO BASICO" and has a 25 % scholarship.
const QString rut = "40.000.202-9";

class OfficeTest : public InstallationTest {
protected:
    OfficeTest() {
        for (const Area::Sample& sample : everyArea().samples)
            if (sample.db == Db::colegio) sample.fill(db(), services);
    }

    // Logs in as the sample's cashier, and does `work` in the window behind `choice`.
    void atTheDesk(const QString& choice, const std::function<void(User&)>& work) {
        // The login takes 222222222 without dots or dash; the enrolment later carries it as
        // 22.222.222-2.
        whileModal([&] { openOffice(services); }, {[](User& login) { login.type("222222222\n1234\n\n"); },
                                                   [&](User& menu) {
                                                       menu.inModal([&] { menu.click(choice); }, work);
                                                       menu.click("Salir");
                                                   }});
    }

    // Presses `button`, presses `inside` in the window that it opens, and leaves that.
    static void through(User& user, const QString& button, const QStringList& inside) {
        user.inModal([&] { user.click(button); },
                     [&](User& window) {
                         for (const QString& each : inside)
                             window.click(each);
                     });
    }

    static void findTheStudent(User& record) {
        record.inModal([&] { record.click("Busca Alumnos Antiguos"); },
                       [](User& picker) { picker.type(rut + "\n\n"); });
    }

    static void completeLastYearsRecord(User& record) {
        record.click("Container1.Chilena");
        // These three are given a nationality and a marital status, Container1 a nationality only.
        for (const QString member : {"Container2", "Container3", "Container4"}) {
            record.click(member + ".Chilena");
            record.pick(member + ".Combo1", "CASADO");
        }
        record.click("OTROS ANTECEDENTES DEL ALUMNO");
        record.click("Cierra Ventana");
    }

    // Enters 100,000 in cash, 150,000 by cheque and 30,000 in tcredito, and saves before it
    // prints. figuresOf() has to find the same amounts afterwards.
    static void payAndPrint(User& payment) {
        payment.fill("ANU.efectivo", "100000");
        payment.inModal([&] { payment.click("ANU.ingche"); },
                        [](User& entry) {
                            // Tabs part the columns of the cheque's row; the fifth, 150000, comes
                            // back in the box ANU.cheques.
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
        // The caption ends in a space, which belongs to the button's name.
        payment.click("AUTORIZACION SALIDA ");
        payment.click("IMPRIME DECLARACION");
    }

    // Compares what the boxes show, so the thousands separators and decimals count too.
    static QString figuresOf(const User& payment) {
        QStringList figures;
        for (const char* box : {"curso", "ufdia", "menporcen", "final", "MAT.efectivo", "ANU.efectivo",
                                "ANU.cheques", "tcredito", "nrocontrato", "bolbas"})
            figures << payment.text(box);
        return figures.join('|');
    }
};
ON_BOTH_ENGINES(OfficeTest);

TEST_P(OfficeTest, ACashierEnrollsLastYearsStudentAndFindsTheSameFiguresLater) {
    // 32 UF at 37,163.39, less a quarter.
    const QString figures = "PRIMERO MEDIO|37,163.39|25|891,921|3,500|100,000|150,000|30,000|1|1";
    // On the first visit `work` pays and prints; the second passes an empty function, so the
    // figures must come from what was stored.
    const auto saveAndPay = [&](User& record, const std::function<void(User&)>& work) {
        record.inModal([&] { record.click("GRABA"); },
                       [&](User& payment) {
                           if (work) work(payment);
                           EXPECT_EQ(figuresOf(payment), figures);
                           payment.click("Salir");
                       });
        record.click("Salir");
    };

    atTheDesk(recordChoice, [&](User& record) {
        findTheStudent(record);
        completeLastYearsRecord(record);
        saveAndPay(record, payAndPrint);
    });
    // One for the record and one for the payment.
    EXPECT_THAT(messages.take(), ElementsAre(saved, saved));
    // Seven print actions give these nine layouts, in the order of the clicks.
    EXPECT_THAT(printer.layouts(), ElementsAre("boletamatricula", "contratosdir", "fichaalum", "fichaalum2",
                                               "enfer11", "enfer12", "constancia", "kinder1", "declaracion"));
    for (const Print& print : printer.take())
        if (print.layout != "fichaalum2") {
            EXPECT_THAT(print.text(), HasText("ESTAVAL")) << print.layout;
        }

    // Today is now 4 April 2024, yet the UF in the payment window must still be the 37,163.39 of
    // the enrolment.
    clock.time = clock.time.addDays(20);
    atTheDesk(recordChoice, [&](User& record) {
        findTheStudent(record);
        saveAndPay(record, {});
    });
    // The enrolment adds a row for 2022 and leaves last year's in place.
    EXPECT_THAT(rows(Sql("SELECT ano FROM matalumno WHERE rutalum = ? ORDER BY ano", rut)),
                ElementsAre("2021", "2022"));
    EXPECT_THAT(rows(Sql("SELECT rutcajero FROM extras WHERE rutalum = ? AND ano = '2022'", rut)),
                ElementsAre("22.222.222-2"));
}

TEST_P(OfficeTest, AWrongKeyOpensNothing) {
    // One function is enough, as no menu opens after the refusal; the login stays and has to be
    // closed.
    whileModal([&] { openOffice(services); },
               [](User& login) {
                   login.type("222222222\n4321\n\n");
                   login.click("Salir");
               });
    EXPECT_THAT(messages.take(), ElementsAre("AVISO: Rut o clave incorrectos."));
}

} // namespace
} // namespace fichero
