// Everything that the cashier settles for one enrollment, and the rules that change and check it.
#pragma once

#include "office/tables.h"

namespace fichero {

// What was paid towards one fee, apart from its cheques.
struct Amounts {
    Decimal cash, creditCard, debitCard;
};

struct PaymentSheet {
    // Both stay empty unless the student's row is marked live; the plan has the RUT in any case.
    Student student;
    FamilyMember guardian;

    FeePlan plan;
    QString discountReason;
    Amounts enrollmentPayment, annualPayment;
    std::vector<Cheque> muescheque; // of both kinds, in the order they were stored or entered

    std::optional<QString> storedCourse; // of the stored plan, if there is one
    bool repeats = false;
    bool vulnerable = false;
    bool ufMissing = false;
    bool operatorIsCashier = false;

    QString studentName() const;
    QString guardianName() const;
    const Amounts& amounts(const QString& paga) const;
    Decimal inCheques(const QString& paga) const;
    Decimal paid(const QString& paga) const;
};

// The rows of the plan's enrollment, whatever their marker.
Sql everyRowOf(const FeePlan& plan);
// Those of them that are marked live.
Sql liveRowsOf(const FeePlan& plan);

// What the sheet says where `what` ("El contrato de la matrícula") changed elsewhere since it was opened.
LostRow sheetChanged(const QString& what);

// Sets the course with its instalments, its enrollment fee, paid in cash, and its annual fee.
void chooseCourse(PaymentSheet& sheet, const QString& course);

std::vector<Cheque> chequesByDueDate(const PaymentSheet& sheet);

// Removes every cheque of that kind and number.
void removeCheque(PaymentSheet& sheet, const Cheque& cheque);

// Why a cheque cannot go on the list.
QStringList checkCheque(const Cheque& cheque);

// Why the sheet cannot be saved, in the order the messages are shown.
QStringList checkSheet(const PaymentSheet& sheet);

} // namespace fichero
