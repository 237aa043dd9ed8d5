/*
 * Takes cheques for one fee and appends them to the caller's PaymentSheet. Each one is checked
 * before it joins the list, and the running total is then summed again from the sheet. The sheet
 * is held by reference, so it must outlive the window, and closing the window does not undo what
 * was added.
 */
#include "office/forms/ingche.h"

#include "core/amounts.h"
#include "office/notices.h"
#include "ui/parts.h"

namespace fichero {

IngChe::IngChe(const Services& services, const QString& paga, PaymentSheet& sheet, QWidget* parent)
    : Form(services, "ingche", "INGRESO DE CHEQUES", CloseBox, parent), paga_(paga), sheet_(sheet),
      total_(subheading({})) {
    const QString fee = paga == kind::enrollmentFee ? "Arancel basico " : "Arancel Anual ";
    setLayout(column({
        banner(nullptr, "Cheques del " + fee + sheet.plan.ano,
               sheet.plan.rutalum + "  " + sheet.studentName()),
        panel("cheque", {},
              fields({{field("NºCheque", number_), 0},
                      {field("Fec.Vcto.", due_), 0},
                      {field("Tipo", type_), 0},
                      {field("Banco", bank_), 1},
                      {field("Valor $", amount_), 0},
                      {field("Plaza", place_), 1}})),
        row({button("agrega", "Agrega Cheque", [this] { add(); }), total_, Stretch{},
             button("salir", "Salir", [this] { leave(); })}),
    }));
    for (Box* box : std::initializer_list<Box*>{number_, bank_, place_})
        box->keepWhole();
    showTotal();
    number_->setFocus();
}

// The focus returns to the number before the check, so it is there after a refusal as well. A
// refused cheque leaves the boxes as typed, to be corrected.
void IngChe::add() {
    Cheque cheque;
    cheque.paga = paga_;
    cheque.nroche = number_->value();
    cheque.fecche = due_->value();
    cheque.tipche = type_->value();
    cheque.banche = bank_->value();
    cheque.valche = amount_->value();
    cheque.plache = place_->value();
    number_->setFocus();
    if (messages().refuse(officeNotice, checkCheque(cheque))) return;

    sheet_.muescheque.push_back(cheque);
    showTotal();
    // The cheques of one family come from one book, so its bank and place stay for the next.
    number_->setValue(0);
    due_->setValue({});
    amount_->setValue({});
}

// Counts the fee's cheques that were in the sheet before the window opened: with 50000 there
// already, adding 30000 shows 80000.
void IngChe::showTotal() {
    total_->setText("Total en cheques $ " + amountText(sheet_.inCheques(paga_)));
}

} // namespace fichero
