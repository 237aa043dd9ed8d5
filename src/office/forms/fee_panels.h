// The half of the payment form that the cashier works in: the fee, the payments and the cheques.
#pragma once

#include "office/payment_sheet.h"
#include "ui/decimal_box.h"
#include "ui/grid.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>

namespace fichero {

class FeePanels : public QWidget {
public:
    // What the cashier can ask for. The panels only show a sheet and read it back.
    struct Actions {
        std::function<void(const QString& course)> chooseCourse;
        std::function<void(QDate date)> leaveUfDate;
        std::function<void()> leaveDiscount;
        std::function<void(const QString& paga)> enterCheques;
        std::function<void(const Cheque& cheque)> removeCheque;
    };

    explicit FeePanels(const Actions& actions);

    void display(const PaymentSheet& sheet);
    // Everything that can be typed but the UF's date, which counts once its box is left.
    void gather(PaymentSheet& sheet) const;

private:
    DecimalBox* figure(const QString& name, Decimal FeePlan::*member, int digits, int decimals = 0);
    QWidget* tariffPanel(const Actions& actions);
    QWidget* coursePanel(const Actions& actions);
    QLayout* paymentPanels(const Actions& actions);
    QLayout* planLine();
    QWidget* chequePanel(const Actions& actions);
    void displayCheques(const PaymentSheet& sheet);

    std::vector<std::pair<DecimalBox*, Decimal FeePlan::*>> figures_;
    DateBox* ufDate_ = new DateBox("fecufdia");
    QLabel* ufMissing_;
    TextBox* course_ = new TextBox("curso", extras().width("curso"));
    QComboBox* courses_;
    TextBox* reason_ = new TextBox("motivo", becados().width("nombeca"));
    DecimalBox* enrollmentCash_ = new DecimalBox("efectivo", 9);
    DecimalBox* enrollmentCheques_ = new DecimalBox("cheques", 9);
    DecimalBox* annualCash_ = new DecimalBox("efectivo", 9);
    DecimalBox* annualCheques_ = new DecimalBox("cheques", 9);
    DecimalBox* creditCard_ = new DecimalBox("tcredito", 9);
    DecimalBox* debitCard_ = new DecimalBox("tdebito", 9);
    QSpinBox* instalments_;
    NumberBox* paymentDay_ = new NumberBox("diapago", 2);
    Grid* grid_;
    std::vector<Cheque> gridRows_;
};

} // namespace fichero
