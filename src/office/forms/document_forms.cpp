/*
 * Shows one small window per document, with the student, the guardian and the amount paid, and
 * prints it on request. DocumentForm holds the shared layout, and a Document gives it the
 * captions, the fee whose payments are shown and a function that makes the report. The two public
 * functions each fill in a Document and run the window modally. Opening a window issues nothing:
 * the number is asked for when the button is pressed.
 */
#include "office/forms/document_forms.h"

#include "core/amounts.h"
#include "office/documents.h"
#include "office/printouts.h"
#include "platform/printer.h"
#include "ui/form.h"
#include "ui/parts.h"

#include <QFormLayout>

namespace fichero {
namespace {

struct Document {
    QString name;
    QString title;
    QString paga;
    QString amountCaption;
    std::function<Report(Database&, QDate today)> issue;
};

class DocumentForm : public Form {
public:
    DocumentForm(const Services& services, const PaymentSheet& sheet, const Document& document,
                 QWidget* parent)
        : Form(services, document.name, document.title, CloseBox, parent) {
        auto* lines = new QFormLayout;
        lines->addRow("Alumno", subheading(sheet.plan.rutalum + "  " + sheet.studentName()));
        lines->addRow("Apoderado", subheading(sheet.guardian.rut + "  " + sheet.guardianName()));
        lines->addRow(document.amountCaption, subheading("$ " + amountText(sheet.paid(document.paga))));
        setLayout(column({
            banner(nullptr, document.title + ' ' + sheet.plan.ano),
            panel("datos", {}, lines),
            row({button("imprime", "Imprimir", [this, document] { print(document); }), Stretch{},
                 button("salir", "Salir", [this] { leave(); })}),
        }));
    }

private:
    // The report is issued inside `attempt`, so a failure in numbering or in printing leaves the
    // window open for another try. It closes itself only after both went through.
    void print(const Document& document) {
        const bool printed = attempt([&] {
            services().printer.printOnDefault(
                {document.issue(database(Db::colegio), services().clock.today())});
        });
        if (printed) leave();
    }
};

} // namespace

void boletamatricula(const Services& services, const PaymentSheet& sheet, QWidget* parent) {
    // The function refers to `sheet` without copying it, which holds because `exec` does not
    // return until the window is closed.
    const Document receipt{
        "boletamatricula", "BOLETA ARANCEL BASICO", kind::enrollmentFee, "Total recibido",
        [&](Database& school, QDate today) { return receiptReport(issueReceipt(school, sheet, today)); }};
    DocumentForm(services, sheet, receipt, parent).exec();
}

void contratosdir(const Services& services, const PaymentSheet& sheet, QWidget* parent) {
    const Document contract{"contratosdir", "CONTRATO DE MATRICULA", kind::annualFee,
                            "Abono al arancel anual", [&](Database& school, QDate today) {
                                return contractReport(sheet, issueContract(school, sheet, today));
                            }};
    DocumentForm(services, sheet, contract, parent).exec();
}

} // namespace fichero
