// What the payment form prints.
#pragma once

#include "office/payment_sheet.h"
#include "platform/report.h"

namespace fichero {

Report receiptReport(const PaymentSheet& sheet, const Receipt& receipt);
Report contractReport(const PaymentSheet& sheet, const Contract& contract);

// From the record as it is stored now; the names are blank unless its rows are marked live.
Report declarationReport(Database& school, const PaymentSheet& sheet, QDate today);

} // namespace fichero
