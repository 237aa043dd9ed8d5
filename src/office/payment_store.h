// The load and the save of an enrollment's fee plan, payments and cheques.
#pragma once

#include "office/payment_sheet.h"

namespace fichero {

// The sheet as the cashier first sees it. Also brings the enrollment's `becas` row in step with `becados`.
PaymentSheet openSheet(Database& school, qint64 unico, const QString& year, const QString& rut,
                       const QString& operatorRut, QDate today);

// Prices both levels at the UF of `date`, or at 0 when that day has none.
void applyUfOf(Database& school, PaymentSheet& sheet, QDate date);

// What is stored as paid towards a fee: its payment row and its cheques that were not voided.
Decimal storedPayment(Database& school, const FeePlan& plan, const QString& paga);

// Writes the plan, the contract's figures if there is a contract, and the payment and the cheques of each
// kind that has an amount, in one transaction.
void saveSheet(Database& school, const PaymentSheet& sheet, QDate today);

} // namespace fichero
