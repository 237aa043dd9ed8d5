/*
 * Holds the in-memory rules of the cashier's sheet: totals for each fee, the choice of a course,
 * the cheque list and the checks before a save. Nothing here touches the database; everyRowOf and
 * liveRowsOf only build conditions for the code that does. The string `paga` picks the fee: it
 * selects the Amounts and filters the one cheque list that both fees share. checkCheque and
 * checkSheet collect all their refusals instead of stopping at the first, and an empty list means
 * that nothing is refused.
 */
#include "office/payment_sheet.h"

#include "consultation/printouts.h"
#include "core/text.h"
#include "enrollment/tables.h"
#include "office/fees.h"

namespace fichero {

QString PaymentSheet::studentName() const {
    return fullName(student.patalum, student.matalum, student.nomalum);
}

QString PaymentSheet::guardianName() const {
    return fullName(guardian.paterno, guardian.materno, guardian.nombres);
}

const Amounts& PaymentSheet::amounts(const QString& paga) const {
    return paga == kind::enrollmentFee ? enrollmentPayment : annualPayment;
}

Decimal PaymentSheet::inCheques(const QString& paga) const {
    Decimal sum;
    for (const Cheque& cheque : muescheque)
        if (cheque.paga == paga) sum += cheque.valche;
    return sum;
}

// With 50,000 in cash, 20,000 by debit card and two cheques of 30,000 for this fee, the answer is
// 130,000; cheques for the other fee stay out.
Decimal PaymentSheet::paid(const QString& paga) const {
    const Amounts& other = amounts(paga);
    return other.cash + other.creditCard + other.debitCard + inCheques(paga);
}

Sql everyRowOf(const FeePlan& plan) {
    return Sql("WHERE") + idIs(plan.unico) + Sql("AND ano = ?", plan.ano);
}

Sql liveRowsOf(const FeePlan& plan) {
    return everyRowOf(plan) + Sql("AND nulo = ?", marker::live);
}

LostRow sheetChanged(const QString& what) {
    return {what + " cambió en otra estación mientras esta ficha de pagos estaba abierta.",
            "Cierre la ficha de pagos y ábrala de nuevo para verla como quedó."};
}

void chooseCourse(PaymentSheet& sheet, const QString& course) {
    FeePlan& plan = sheet.plan;
    const CourseTerms terms = termsOf(course).value_or(CourseTerms{});
    plan.curso = course;
    plan.cantcuotas = terms.instalments;
    // A full discount alone does not waive the enrollment fee; the sheet must also be marked
    // vulnerable. The cash follows this result, and priceCourse runs once the new course stands in
    // the plan.
    plan.valmatricula = isFullyDiscounted(plan) && sheet.vulnerable ? Decimal() : terms.enrollmentFee;
    sheet.enrollmentPayment.cash = plan.valmatricula;
    priceCourse(plan);
}

std::vector<Cheque> chequesByDueDate(const PaymentSheet& sheet) {
    std::vector<Cheque> list = sheet.muescheque;
    // Sorting a copy leaves the sheet's own order alone, and a stable sort keeps cheques due on
    // the same day in that order.
    std::ranges::stable_sort(list, {}, &Cheque::fecche);
    return list;
}

void removeCheque(PaymentSheet& sheet, const Cheque& cheque) {
    std::erase_if(sheet.muescheque, [&](const Cheque& listed) {
        return listed.paga == cheque.paga && listed.nroche == cheque.nroche;
    });
}

QStringList checkCheque(const Cheque& cheque) {
    QStringList refusals;
    if (cheque.nroche == 0) refusals << "Debe ingresar el número del cheque...";
    if (cheque.fecche.isNull()) refusals << "Debe ingresar la fecha de vencimiento del cheque...";
    if (cheque.valche.isZero()) refusals << "Debe ingresar el valor del cheque...";
    return refusals;
}

QStringList checkSheet(const PaymentSheet& sheet) {
    const FeePlan& plan = sheet.plan;
    const bool free = isFullyDiscounted(plan);

    QStringList refusals;
    // The dereference is reached only for a final course, and so needs termsOf to know each course
    // that isFinalCourse accepts.
    if (isFinalCourse(plan.curso) && plan.cantcuotas > termsOf(plan.curso)->instalments)
        refusals << "solamente los alumnos de 4 medio puedes hacerlo hasta 9 cuotas.";
    // Without a full discount, a count of 0 draws both this message and the later one about
    // coupons; a negative count draws only this one.
    if (!free && plan.cantcuotas <= 0) refusals << "Debe indicar la cantidad de cuotas..";
    if (plan.cantcuotas > mostInstalments) refusals << "Las cuotas no puedes ser mayor a 10..";
    if (plan.curso.isEmpty()) refusals << courseMissingMessage;
    if (free && !sheet.paid(kind::enrollmentFee).isZero() &&
        sheet.discountReason.startsWith("VULNERABILIDAD"))
        refusals << "Si tiene 100 de descuento no puede ingresar valor a pagar en arancel basico..";
    if (free && !sheet.paid(kind::annualFee).isZero())
        refusals << "Si tiene 100 de descuento no puede ingresar valor a pagar en arancel anual..";
    if (!free && plan.cantcuotas == 0)
        refusals << "Si selecciona pago con cuponeras debe indicar cantidad de cuotas";
    if (lacksUf(plan))
        refusals << "Falta el valor de la UF para calcular el arancel. Ingrese una FECHA UF que lo tenga, y "
                    "luego elija otra vez el curso o pase por la casilla del descuento.";
    return refusals;
}

} // namespace fichero
