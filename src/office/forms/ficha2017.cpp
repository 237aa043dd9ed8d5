/*
 * Runs the payment window around one PaymentSheet, which holds the state between the database and
 * the screen. The constructor loads it, FeePanels shows it, and each request from the panels goes
 * through `change`, which reads the boxes, alters the sheet and shows it again. `save` checks and
 * stores the sheet, and then enables the documents that need a stored plan. `issue` opens a window
 * that numbers a document, while `print` sends reports straight to the printer.
 */
#include "office/forms/ficha2017.h"

#include "consultation/forms/annexes.h"
#include "enrollment/school.h"
#include "office/documents.h"
#include "office/fees.h"
#include "office/forms/document_forms.h"
#include "office/forms/ingche.h"
#include "office/forms/people_summary.h"
#include "office/notices.h"
#include "office/payment_store.h"
#include "office/printouts.h"
#include "platform/printer.h"
#include "ui/choices.h"
#include "ui/parts.h"

namespace fichero {

// The sheet starts with its key alone and is read before the layouts are built, since
// `peopleSummary` and `top` take their values from it at that moment. If reading fails the window
// still opens, with its body disabled; the exit button is in `top`, outside the body, and goes on
// working.
Ficha2017::Ficha2017(const Services& services, qint64 unico, const QString& year, const QString& rut,
                     const QString& operatorRut, QWidget* parent)
    : Form(services, "ficha2017", "MENU DE OPCIONES", Fixed, parent), sheet_{.plan = {unico, year}},
      fees_(new FeePanels(feeActions())) {
    const bool loaded = attempt([&] {
        sheet_ = openSheet(school(), unico, year, rut, operatorRut, today());
        fees_->display(sheet_);
        showDocuments();
    });

    QLayout* people = column({peopleSummary(sheet_.student, sheet_.guardian), documentsPanel()});
    QWidget* body = container("cuerpo", column({fields({{people, 1}, {column({fees_}), 0}}), buttons()}));
    setLayout(column({top(), body}));
    resize(1330, sizeHint().height());

    fees_->setFocus();
    // A plan stored earlier makes its documents available at once; otherwise they wait for the
    // first save.
    if (sheet_.storedCourse) enableDocuments(*sheet_.storedCourse);
    // A sheet that could not be read must not be saved over what is stored.
    body->setEnabled(loaded);
}

// `fees_` is not yet set while FeePanels is being built, so these callbacks hold `this` and must
// not run before that is done. The cheque window runs inside `change`: what was typed is in the
// sheet before it opens, and the new cheques are shown once it closes.
FeePanels::Actions Ficha2017::feeActions() {
    return {
        .chooseCourse = [this](const QString& course) { change([&] { chooseCourse(sheet_, course); }); },
        .leaveUfDate = [this](QDate date) { change([&] { applyUfOf(school(), sheet_, date); }); },
        .leaveDiscount = [this] { change([&] { priceCourse(sheet_.plan); }); },
        .enterCheques =
            [this](const QString& paga) { change([&] { IngChe(services(), paga, sheet_, this).exec(); }); },
        .removeCheque =
            [this](const Cheque& cheque) {
                if (messages().ask("Cheques", "Esta Seguro de Eliminarlo"))
                    change([&] { removeCheque(sheet_, cheque); });
            },
    };
}

QLayout* Ficha2017::top() {
    QCheckBox* isNew = checkBox("nuevo", "Alumno Nuevo");
    QCheckBox* returning = checkBox("antiguo", "Alumno Antiguo");
    (sheet_.plan.nuevo == "S" ? isNew : returning)->setChecked(true);
    // Place 0 is the first box in the list, so the order of the two boxes decides between "S" and
    // "N".
    makeOneChoice({isNew, returning}, [this](int place) { sheet_.plan.nuevo = place == 0 ? "S" : "N"; });
    return row({banner(logo(services().installation, "logomaschicomas.jpg", 40),
                       "MATRICULA AÑO ACADEMICO AÑO " + sheet_.plan.ano, schoolName),
                Stretch{}, isNew, returning, button("salir", "Salir", [this] { leave(); })});
}

QWidget* Ficha2017::documentsPanel() {
    for (TextBox* box : {contractNumber_, contractDate_, enrollmentReceipt_, annualReceipt_})
        box->setLocked();
    return panel(
        "generados", "DATOS GENERADOS",
        row({field("Nº Contrato", contractNumber_), field("Fecha Contrato", contractDate_),
             field("Nº Boleta Basica", enrollmentReceipt_), field("N Boleta Anual", annualReceipt_)}));
}

QLayout* Ficha2017::buttons() {
    QHBoxLayout* strip = row({});
    const auto add = [strip](const QString& name, const QString& caption, bool usable,
                             const std::function<void()>& pressed) {
        QPushButton* result = button(name, caption, pressed);
        result->setMinimumHeight(42);
        result->setEnabled(usable);
        strip->addWidget(result);
        return result;
    };
    add("graba", "GRABA DATOS\nMATRICULA", true, [this] { save(); });
    // Kept apart from `needingAPlan_` because a stored plan is not enough for it: the operator
    // must be a cashier too.
    receipt_ = add("boleta", "IMPRIME BOLETA\nARANCEL BASICO", false, [this] { issue(boletamatricula); });
    needingAPlan_ = {
        add("contrato", "IMPRIME\nCONTRATO", false, [this] { issue(contratosdir); }),
        add("ficha", "IMPRIME FICHA\nMATRICULA", false,
            [this] { print([&] { return recordReports(school(), sheet_); }); }),
        add("salud", "IMPRIME\nFICHA SALUD", false,
            [this] { openHealthSheet(services(), enrolleeOf(sheet_), this); }),
        add("encuestas", "ENCUENTAS Y BENEFICIOS\nY CONSTANCIA", false,
            [this] { openSurveys(services(), enrolleeOf(sheet_), this); }),
        add("salida", "AUTORIZACION\nSALIDA ", false,
            [this] { print([&] { return std::vector{exitAuthorisation(sheet_, today())}; }); }),
    };
    changeOfClothes_ = add("muda", "AUTORIZACION CAMBIO \nMUDA ROPA", false, [this] {
        print([&] { return std::vector{clothesAuthorisation(enrolleeOf(sheet_))}; });
    });
    add("declaracion", "IMPRIME\nDECLARACION", true,
        [this] { print([&] { return std::vector{declarationReport(school(), sheet_, today())}; }); });
    return strip;
}

// The display runs even when the action fails, so the boxes always end up showing what the sheet
// then holds.
void Ficha2017::change(const std::function<void()>& action) {
    fees_->gather(sheet_);
    attempt(action);
    fees_->display(sheet_);
}

void Ficha2017::save() {
    fees_->gather(sheet_);
    const PaymentSheet taken = sheet_;
    if (isFullyDiscounted(taken.plan)) change([&] { sheet_.plan.diapago = sheet_.plan.cantcuotas = 0; });

    // The checks come before anything is written. A refusal or a failed write returns here, so the
    // documents are not enabled and no success is announced.
    if (messages().refuse(officeNotice, checkSheet(taken))) return;
    if (!attempt([&] { saveSheet(school(), taken, today()); })) return;
    messages().inform(officeNotice, officeSavedMessage);
    enableDocuments(taken.plan.curso);
}

// Callers pass the course that is stored, not one merely chosen in the drop-down. It matters for
// the change of clothes, which is enabled for preschool courses.
void Ficha2017::enableDocuments(const QString& course) {
    for (QPushButton* document : needingAPlan_)
        document->setEnabled(true);
    receipt_->setEnabled(sheet_.operatorIsCashier);
    if (isPreschool(course)) changeOfClothes_->setEnabled(true);
}

// The boxes are read first so that the document's window gets the amounts now on the screen. That
// window is modal, so the numbers read after it include one it has just issued.
void Ficha2017::issue(const DocumentWindow& window) {
    fees_->gather(sheet_);
    if (sheet_.plan.curso.isEmpty()) return messages().inform(officeNotice, courseMissingMessage);
    window(services(), sheet_, this);
    attempt([&] { showDocuments(); });
}

void Ficha2017::showDocuments() {
    const auto numberOf = [](const Receipt& receipt) {
        // Number 0 stands for a receipt not yet issued and leaves the box empty, while 152 shows
        // as "152".
        return receipt.nboleta == 0 ? QString() : QString::number(receipt.nboleta);
    };
    const IssuedDocuments issued = loadDocuments(school(), sheet_.plan);
    contractNumber_->setValue(QString::number(issued.contract.nrocontrato));
    contractDate_->setValue(dateText(issued.contract.fecontrato));
    enrollmentReceipt_->setValue(numberOf(issued.enrollmentReceipt));
    annualReceipt_->setValue(numberOf(issued.annualReceipt));
}

// The reports come as a function so that they are built inside `attempt`: a failure in reading
// their data is then handled like one in printing.
void Ficha2017::print(const std::function<std::vector<Report>()>& reports) {
    attempt([&] { services().printer.printOnDefault(reports()); });
}

} // namespace fichero
