/*
 * Checks the path from a Report to paper or PDF: a layout file is filled with the report's values
 * and lists, then printed with or without a dialog or written to a file. The fixture writes small
 * layouts into the installation, so a test can set the layout and the values side by side. Most
 * checks use the recording printer, while the last one works the dialog of a DesktopPrinter.
 */
#include "support/installation_test.h"
#include "support/user.h"
#include "ui/desktop_printer.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

namespace fichero {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;

class PrinterTest : public InstallationTest {
protected:
    // Printing reads no tables, so the installation is set up without a database.
    PrinterTest() : InstallationTest(std::vector<Db>{}) { writeLayout("saludo", "<p>Hola {{nombre}}.</p>"); }

    void writeLayout(const QString& name, const QString& html) {
        QFile file(installation.path("layouts/" + name + ".html"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(html.toUtf8());
    }

    static Report greeting(const QString& name) { return {"saludo", {{"nombre", name}}}; }
};
ON_SQLITE(PrinterTest);

TEST_P(PrinterTest, ValuesArePrintedAsTheyStand) {
    // A section is left out when its value is blank, as vacio is. Within sincero a 0 prints as
    // nothing and other values print as usual.
    writeLayout("valores", "{{> encabezado}}<p>{{texto}}|{{numero}}|{{fecha}}|{{#vacio}}no{{/vacio}}|"
                           "{{#sincero}}{{cero}}{{/sincero}}|{{#sincero}}{{numero}}{{/sincero}}</p>");
    // The markup and the {{cero}} inside texto must come out as plain characters and not be read
    // again as layout. The number is too large for 32 bits.
    printer.printOnDefault({{"valores",
                             {{"texto", "<b>O'ÑANDÚ</b> &amp; {{cero}}"},
                              {"numero", 56'912'345'678},
                              {"fecha", QDate(2026, 3, 5)},
                              {"vacio", " "},
                              {"cero", qint64(0)}}}});
    EXPECT_THAT(
        printer.take().at(0).pages,
        ElementsAre(
            "LICEO ZANDRELO QELT <b>O'ÑANDÚ</b> &amp; {{cero}}|56912345678|05/03/2026|||56912345678"));
}

TEST_P(PrinterTest, EveryAmountReadsWithOneBlankAfterItsSign) {
    // The sign is followed by a plain blank in some places and by a fixed one in others, in cells,
    // running text and bold; all must read alike.
    writeLayout("montos", R"(<table class="lista" width="100%">{{#filas}}<tr><td>{{n}}</td>
        <td align="right">$ {{monto}}</td><td class="total" align="right">$&nbsp;{{monto}}</td></tr>{{/filas}}
        </table><p class="texto">Total $ {{cero}}, pagado <b>$&nbsp;{{cero}}</b>.</p>)");
    Report report{"montos", {{"cero", "0"}}};
    for (const QString amount : {"0", "5", "-7", "3.500"})
        report.lists["filas"].push_back({{"n", "fila"}, {"monto", amount}});
    printer.printOnDefault({report});
    EXPECT_THAT(printer.take().at(0).pages,
                ElementsAre("fila $ 0 $ 0 fila $ 5 $ 5 fila $ -7 $ -7 fila $ 3.500 $ 3.500 "
                            "Total $ 0, pagado $ 0."));
}

TEST_P(PrinterTest, ALongListRepeatsItsHeadsAndHasEachRowOnce) {
    writeLayout("lista", R"({{> encabezado}}<p class="titulo">LISTA</p><p class="subtitulo">Año {{ano}}</p>
        <table class="lista" width="100%">
        <thead><tr><th align="left">Alumno</th><th align="right">Año</th></tr></thead>
        {{#filas}}<tr><td>fila-{{n}}.</td><td align="right">{{ano}}</td></tr>{{/filas}}</table>)");
    // The rows carry only n, so {{ano}} within the list has to come from the report's own values.
    Report report{"lista", {{"ano", "2026"}}};
    for (qint64 n = 0; n < 100; ++n)
        report.lists["filas"].push_back({{"n", n}});
    printer.printAfterDialog({report});

    const Print print = printer.take().at(0);
    EXPECT_THAT(print.pages, testing::Each(AllOf(HasText("Alumno Año"), HasText(" de 3"))));
    // The full stop after the number keeps the search for fila-1. from also matching fila-10.
    for (int n = 0; n < 100; ++n)
        EXPECT_EQ(print.text().count(QString("fila-%1. 2026").arg(n)), 1) << n;
}

TEST_P(PrinterTest, ABrokenLayoutPrintsNothingAndLeavesAFileAsItWas) {
    const QString path = installation.path("carta.pdf");
    printer.printToFile(greeting("ANA"), path);
    // In turn: a value that is not given, a list that is not given, a section that is not closed
    // and an included layout that does not exist.
    for (const char* html : {"{{apellido}}", "{{#filas}}x{{/filas}}", "{{#nombre}}x", "{{> ninguno}}"}) {
        SCOPED_TRACE(html);
        writeLayout("roto", html);
        const Report broken{"roto", {{"nombre", "LUZ"}}};
        // The first report is in order, but it must not print either when a later one of the same
        // call fails.
        EXPECT_THROW(printer.printOnDefault({greeting("LUZ"), broken}), Failure);
        EXPECT_THROW(printer.printToFile(broken, path), Failure);
    }
    // fichero.ini is a file, so no path can lead through it and the write has to fail.
    EXPECT_THROW(printer.printToFile(greeting("LUZ"), installation.path("fichero.ini/no_cabe.pdf")), Failure);
    EXPECT_THAT(printer.layouts(), IsEmpty());
    EXPECT_EQ(pdfText(path), "Hola ANA.");
}

TEST_P(PrinterTest, WithoutAPrinterEachPrintIsAFileOfItsOwnAndTheUserIsTold) {
    printer.installed = false;
    printer.printAfterDialog({greeting("ANA"), greeting("LUZ")});
    printer.printOnDefault({greeting("EVA")});

    // The name is made of the layout and the clock's time. The clock stands still, so the second
    // print would get the same name and takes -2 instead.
    const QString stem = installation.path("impresos/saludo-20240315-103000");
    EXPECT_THAT(messages.take(), ElementsAre(HasText(stem + ".pdf"), HasText(stem + "-2.pdf")));
    // Reports printed in one call share a file, one page each here.
    EXPECT_THAT(pdfPages(stem + ".pdf"), ElementsAre("Hola ANA.", "Hola LUZ."));
    EXPECT_THAT(pdfPages(stem + "-2.pdf"), ElementsAre("Hola EVA."));
}

TEST_P(PrinterTest, ACancelledDialogPrintsNothingAndTheNextOneStillComes) {
    // The dialog offers a PDF file also where the station has no printer.
    struct WithDialog : DesktopPrinter {
        using DesktopPrinter::DesktopPrinter;
        bool hasPrinter(Route) const override { return true; }
    } desktop(installation, messages, clock);

    const auto answer = [&](const QString& file, QDialogButtonBox::StandardButton button) {
        // The returned function runs after answer() has ended, so it holds copies of file and
        // button.
        return [this, file, button](User& dialog) {
            auto* printers = dialog.find<QComboBox>("printers");
            // The last entry of the list is the one that prints to a PDF file.
            printers->setCurrentIndex(printers->count() - 1);
            dialog.find<QLineEdit>("filename")->setText(installation.path(file));
            dialog.window().findChild<QDialogButtonBox*>()->button(button)->click();
        };
    };
    whileModal(
        [&] {
            desktop.printAfterDialog({greeting("ANA"), greeting("LUZ")});
        },
        {answer("ana.pdf", QDialogButtonBox::Cancel), answer("luz.pdf", QDialogButtonBox::Ok)});

    // Cancelling applies to one report: ANA is dropped without a message, and the dialog for LUZ
    // still comes.
    EXPECT_FALSE(QFile::exists(installation.path("ana.pdf")));
    EXPECT_EQ(pdfText(installation.path("luz.pdf")), "Hola LUZ.");
    EXPECT_THAT(messages.take(), IsEmpty());
}

} // namespace
} // namespace fichero
