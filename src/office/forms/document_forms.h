// The two windows that number a document and print it: the enrollment fee's receipt and the contract.
#pragma once

#include "office/payment_sheet.h"
#include "platform/services.h"

class QWidget;

namespace fichero {

// Each waits until its window is closed. A document that has its number is printed again under it.
void boletamatricula(const Services& services, const PaymentSheet& sheet, QWidget* parent);
void contratosdir(const Services& services, const PaymentSheet& sheet, QWidget* parent);

} // namespace fichero
