// The window in which the cashier types the cheques handed in for one fee.
#pragma once

#include "office/payment_sheet.h"
#include "ui/decimal_box.h"
#include "ui/form.h"

#include <QLabel>

namespace fichero {

// Adds each cheque to the sheet's list; nothing reaches the database until the sheet is saved.
class IngChe : public Form {
public:
    IngChe(const Services& services, const QString& paga, PaymentSheet& sheet, QWidget* parent);

private:
    void add();
    void showTotal();

    QString paga_;
    PaymentSheet& sheet_;
    NumberBox* number_ = new NumberBox("nroche", cheques().width("nroche"));
    DateBox* due_ = new DateBox("fecche");
    TextBox* type_ = new TextBox("tipche", cheques().width("tipche"));
    TextBox* bank_ = new TextBox("banche", cheques().width("banche"));
    DecimalBox* amount_ = new DecimalBox("valche", 9);
    TextBox* place_ = new TextBox("plache", cheques().width("plache"));
    QLabel* total_;
};

} // namespace fichero
