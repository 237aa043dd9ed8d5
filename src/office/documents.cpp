#include "office/documents.h"

#include "office/fees.h"

namespace fichero {
namespace {

std::optional<Receipt> findReceipt(Database& school, const FeePlan& plan, const QString& paga) {
    return school.first(boletas(), liveRowsOf(plan) + Sql("AND paga = ?", paga));
}

// The table must be locked. Annulled rows count, so that their numbers are not given again.
qint64 nextNumber(Database& school, const TableLayout& table, const QString& column) {
    qint64 last = 0;
    school.forEachRow(Sql("SELECT MAX(" + column + ") FROM " + table.name),
                      [&](const ResultRow& result) { last = result.number(0); });
    return last + 1;
}

Contract contractFor(Database& school, const PaymentSheet& sheet, const FeePlan& plan) {
    Contract contract = contractFigures(plan, school.first(becas(), liveRowsOf(plan)));
    contract.rutalu = sheet.plan.rutalum;
    contract.nomalu = sheet.studentName();
    contract.rutapo = sheet.guardian.rut;
    contract.nomapo = sheet.guardianName();
    contract.bolbas = findReceipt(school, plan, kind::enrollmentFee).value_or(Receipt{}).nboleta;
    if (contract.tippago.isEmpty())
        contract.bolanu = findReceipt(school, plan, kind::annualFee).value_or(Receipt{}).nboleta;
    return contract;
}

} // namespace

IssuedDocuments loadDocuments(Database& school, const FeePlan& plan) {
    return {school.first(contratos(), liveRowsOf(plan)).value_or(Contract{}),
            findReceipt(school, plan, kind::enrollmentFee).value_or(Receipt{}),
            findReceipt(school, plan, kind::annualFee).value_or(Receipt{})};
}

Receipt issueReceipt(Database& school, const PaymentSheet& sheet, QDate today) {
    const FeePlan& plan = sheet.plan;
    return school.transaction([&] {
        school.lock(boletas());
        if (const auto stored = findReceipt(school, plan, kind::enrollmentFee)) return *stored;
        const Receipt receipt{plan.unico, plan.ano, kind::enrollmentFee,
                              nextNumber(school, boletas(), "nboleta"), today};
        school.insert(boletas(), receipt);
        return receipt;
    });
}

Contract issueContract(Database& school, const PaymentSheet& sheet, QDate today) {
    return school.transaction([&] {
        // The plan first, as a save does: it must not change before the contract is there to be updated.
        school.lock(extras());
        school.lock(contratos());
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

void updateContract(Database& school, const PaymentSheet& sheet, const FeePlan& plan) {
    if (school.count(contratos(), liveRowsOf(plan)) == 0) return;
    school.update(contratos().without({"unico", "ano", "nrocontrato", "fecontrato", "nulo"}),
                  contractFor(school, sheet, plan), everyRowOf(plan));
}

} // namespace fichero
