/*
 * Issues the numbered receipt and contract of an enrollment, and keeps the contract in step with
 * its plan. Each issuing function works in one transaction: it locks the tables it needs in the
 * order extras, contratos, boletas, looks for a live document, and takes the highest number plus
 * one only if it must make a new one. contractFor builds the contract both for issuing and for
 * updating, so the two derive its columns alike.
 */
#include "office/documents.h"

#include "office/fees.h"
#include "office/payment_store.h"

namespace fichero {
namespace {

// Looks at live rows only: an annulled receipt is not found here, though nextNumber still counts
// its number.
std::optional<Receipt> findReceipt(Database& school, const FeePlan& plan, const QString& paga) {
    return school.first(boletas(), liveRowsOf(plan) + Sql("AND paga = ?", paga));
}

// The table must be locked. Annulled rows count, so that their numbers are not given again.
qint64 nextNumber(Database& school, const TableLayout& table, const QString& column) {
    // With 41 as the highest number the answer is 42, even if 41 is annulled. The table and column
    // names go into the SQL text as they are, so they must be names fixed in the code.
    qint64 last = 0;
    school.forEachRow(Sql("SELECT MAX(" + column + ") FROM " + table.name),
                      [&](const ResultRow& result) { last = result.number(0); });
    return last + 1;
}

// People come from the sheet, figures from `plan` and the applied scholarship. The number and date
// stay unset: issueContract fills them in, and updateContract leaves those columns alone.
Contract contractFor(Database& school, const PaymentSheet& sheet, const FeePlan& plan) {
    Contract contract = contractFigures(plan, school.first(becas(), liveRowsOf(plan)));
    contract.rutalu = sheet.plan.rutalum;
    contract.nomalu = sheet.studentName();
    contract.rutapo = sheet.guardian.rut;
    contract.nomapo = sheet.guardianName();
    contract.bolbas = findReceipt(school, plan, kind::enrollmentFee).value_or(Receipt{}).nboleta;
    // Only a contract without "CUPONERA" looks up the receipt of the annual fee; otherwise bolanu
    // keeps its default.
    if (contract.tippago.isEmpty())
        contract.bolanu = findReceipt(school, plan, kind::annualFee).value_or(Receipt{}).nboleta;
    return contract;
}

} // namespace

// Reads without a lock, so the answer is only for showing; the issuing functions look again under
// theirs.
IssuedDocuments loadDocuments(Database& school, const FeePlan& plan) {
    return {school.first(contratos(), liveRowsOf(plan)).value_or(Contract{}),
            findReceipt(school, plan, kind::enrollmentFee).value_or(Receipt{}),
            findReceipt(school, plan, kind::annualFee).value_or(Receipt{})};
}

ReceiptText issueReceipt(Database& school, const PaymentSheet& sheet, QDate today) {
    return school.transaction([&] {
        // In the order of a save and of a contract: the payment must not change while its receipt is made,
        // and the contract is told of a new one.
        school.lock(extras());
        school.lock(contratos());
        // Held from before the search for a receipt until the insert. Without it two stations
        // could read the same maximum and give out one number twice.
        school.lock(boletas());
        const auto plan = school.first(extras(), liveRowsOf(sheet.plan));
        if (!plan) throw Failure("Debe grabar los datos de la matrícula antes de imprimir la boleta.");

        // The amount and course are the stored ones, the names those of the sheet. nboleta and
        // fecbol are filled in below, once it is known whether an old number is kept or a new one
        // taken.
        ReceiptText receipt{.unico = plan->unico,
                            .ano = plan->ano,
                            .paga = kind::enrollmentFee,
                            .rutalu = sheet.plan.rutalum,
                            .nomalu = sheet.studentName(),
                            .curso = plan->curso.trimmed(),
                            .rutapo = sheet.guardian.rut,
                            .nomapo = sheet.guardianName(),
                            .monto = storedPayment(school, *plan, kind::enrollmentFee),
                            .rutcajero = sheet.plan.rutcajero,
                            .nomcajero = sheet.plan.nomcajero};
        if (sheet.paid(kind::enrollmentFee).isZero())
            throw Failure(
                "No se emite la boleta: el arancel básico no tiene pago, y una boleta por $ 0 no se "
                "numera.",
                "Ingrese el pago en EFECTIVO $ o en cheques y grabe los datos.");
        // Together with the check above this also rules out a stored payment of 0, as the sheet's
        // is not 0 and must equal it. Both checks come before anything is written.
        if (receipt.monto != sheet.paid(kind::enrollmentFee))
            throw Failure("El pago del arancel básico que muestra la pantalla no es el que está grabado.",
                          "Grabe los datos de la matrícula y luego imprima la boleta.");

        const auto stored = findReceipt(school, *plan, kind::enrollmentFee);
        if (stored) {
            const auto said = school.first(boletasemitidas(), Sql("WHERE nboleta = ?", stored->nboleta));
            // One issued before its text was kept says from now on what it would say today.
            if (!said) {
                // Keeps the old number and date; only the text is added, and boletas is not
                // touched.
                receipt.nboleta = stored->nboleta;
                receipt.fecbol = stored->fecbol;
                school.insert(boletasemitidas(), receipt);
                return receipt;
            }
            // Only the amount and the course decide. After a mere change of a name the old text is
            // said again, with the old name.
            if (said->monto == receipt.monto && said->curso == receipt.curso) return *said;
            // Only the annulled mark is written, so the old number and its text remain. Control
            // then goes on to make the new receipt: if 120 is replaced while 134 is the highest,
            // the new one is 135.
            school.rewrite(
                boletas().only({"nulo"}), {.nulo = Receipt::annulled},
                liveRowsOf(*plan) + Sql("AND paga = ?", kind::enrollmentFee),
                {"La boleta del arancel básico que se iba a reemplazar ya fue anulada en otra estación.",
                 "Cierre la ficha de pagos y ábrala de nuevo para ver la boleta vigente."});
        }

        receipt.nboleta = nextNumber(school, boletas(), "nboleta");
        receipt.fecbol = today;
        // The number goes into boletas and the full text into boletasemitidas, where the next call
        // looks for it. One transaction covers both, so a failure between them leaves neither.
        school.insert(boletas(), {plan->unico, plan->ano, kind::enrollmentFee, receipt.nboleta, today});
        school.insert(boletasemitidas(), receipt);
        // The contract names the receipt of its enrollment fee.
        school.update(contratos().only({"bolbas"}), {.bolbas = receipt.nboleta}, everyRowOf(*plan));
        return receipt;
    });
}

Contract issueContract(Database& school, const PaymentSheet& sheet, QDate today) {
    return school.transaction([&] {
        // The plan first, as a save does: it must not change before the contract is there to be updated.
        school.lock(extras());
        school.lock(contratos());
        // A live contract is returned as stored, even if the sheet now shows other figures.
        if (const auto stored = school.first(contratos(), liveRowsOf(sheet.plan))) return *stored;
        const auto plan = school.first(extras(), liveRowsOf(sheet.plan));
        if (!plan) throw Failure("Debe grabar los datos de la matrícula antes de imprimir el contrato.");

        Contract contract = contractFor(school, sheet, *plan);
        contract.nrocontrato = nextNumber(school, contratos(), "nrocontrato");
        contract.fecontrato = today;
        school.insert(contratos(), contract);
        return contract;
    });
}

// Opens no transaction and takes no lock, so both are up to the caller. The contract keeps its
// key, number and date, while its figures, names and receipt numbers are worked out anew.
void updateContract(Database& school, const PaymentSheet& sheet, const FeePlan& plan) {
    if (school.count(contratos(), liveRowsOf(plan)) == 0) return;
    school.rewrite(contratos().without({"unico", "ano", "nrocontrato", "fecontrato", "nulo"}),
                   contractFor(school, sheet, plan), everyRowOf(plan),
                   sheetChanged("El contrato de la matrícula"));
}

} // namespace fichero
