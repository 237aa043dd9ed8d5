// The numbered documents of an enrollment: its receipt and its contract.
#pragma once

#include "office/payment_sheet.h"

namespace fichero {

// Number 0 and the empty date where there is none yet.
struct IssuedDocuments {
    Contract contract;
    Receipt enrollmentReceipt, annualReceipt;
};

IssuedDocuments loadDocuments(Database& school, const FeePlan& plan);

// Each answers with the stored row, which it first makes under the next number if there is none.
Receipt issueReceipt(Database& school, const PaymentSheet& sheet, QDate today);
// A new contract carries the figures of the stored plan, not those of the sheet.
Contract issueContract(Database& school, const PaymentSheet& sheet, QDate today);

// Rewrites the contract, if there is one, for the plan that is being stored.
void updateContract(Database& school, const PaymentSheet& sheet, const FeePlan& plan);

} // namespace fichero
