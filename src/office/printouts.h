// What the payment form prints.
#pragma once

#include "consultation/printouts.h"
#include "office/payment_sheet.h"

namespace fichero {

// Whom the authorisations and the annexes are for.
Enrollee enrolleeOf(const PaymentSheet& sheet);

// The two pages of the record as it is stored now. Throws unless the student's row is marked live.
std::vector<Report> recordReports(Database& school, const PaymentSheet& sheet);

Report exitAuthorisation(const PaymentSheet& sheet, QDate today);

// As it was issued.
Report receiptReport(const ReceiptText& receipt);
Report contractReport(const PaymentSheet& sheet, const Contract& contract);

// From the record as it is stored now; the names are blank unless its rows are marked live.
Report declarationReport(Database& school, const PaymentSheet& sheet, QDate today);

} // namespace fichero
