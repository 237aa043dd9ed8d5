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

// The receipt of the enrollment fee as it was paid and stored, for the stored course: the one issued for that
// payment, said again, or a new one under the next number when there is none or the payment or the course
// changed since, which annuls the one before. Throws when the sheet shows another payment than the stored
// one, or the payment is 0.
ReceiptText issueReceipt(Database& school, const PaymentSheet& sheet, QDate today);
// Answers with the stored row, which it first makes under the next number if there is none. A new contract
// carries the figures of the stored plan, not those of the sheet.
Contract issueContract(Database& school, const PaymentSheet& sheet, QDate today);

// Rewrites the contract, if there is one, for the plan that is being stored.
void updateContract(Database& school, const PaymentSheet& sheet, const FeePlan& plan);

} // namespace fichero
