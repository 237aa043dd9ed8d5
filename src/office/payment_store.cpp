/*
 * Builds a cashier's sheet from the database and writes it back. openSheet fills one PaymentSheet
 * step by step, and later steps build on earlier ones: people and operator, then the course, the
 * stored payments, the scholarship and the prices. saveSheet works in one transaction under a lock
 * on `extras`: it refuses cheques voided meanwhile, writes the plan, updates the contract and
 * replaces the payment rows of each fee that has an amount. Rows are found by enrollment id and
 * year, mostly with the live marker, and cheques also by fee and state.
 */
#include "office/payment_store.h"

#include "core/years.h"
#include "enrollment/tables.h"
#include "office/documents.h"
#include "office/fees.h"

#include <ranges>

namespace fichero {
namespace {

constexpr qint64 paymentDay = 5;
const std::array everyKind{kind::enrollmentFee, kind::annualFee};

Sql ofKind(const QString& paga) {
    return Sql("AND paga = ?", paga);
}

// In SQL a NULL `estado` compared with <> gives neither true nor false, so cheques without a state
// would drop out but for the second test.
Sql notVoided() {
    return Sql("AND (estado <> ? OR estado IS NULL)", ChequeFollowUp::voided);
}

std::vector<Cheque> loadCheques(Database& school, const FeePlan& plan, const QString& paga) {
    std::vector<Cheque> list = school.select(cheques(), liveRowsOf(plan) + ofKind(paga) + notVoided());
    for (Cheque& cheque : list) {
        cheque.banche = cheque.banche.trimmed();
        cheque.plache = cheque.plache.trimmed();
    }
    return list;
}

void loadPeople(Database& school, PaymentSheet& sheet) {
    FeePlan& plan = sheet.plan;
    // The guardian is looked up only once a live student row with this RUT is found; otherwise
    // both stay empty and the plan's names become blank.
    if (const auto found =
            rowOfRecord(school, matalumno(), liveRowsOf(plan) + "AND" + rutIs("rutalum", plan.rutalum),
                        plan.ano, plan.unico)) {
        sheet.student = *found;
        sheet.guardian = rowOfRecord(school, matapoderado(), liveRowsOf(plan), plan.ano, plan.unico)
                             .value_or(FamilyMember{});
    }
    plan.patalum = sheet.student.patalum.trimmed();
    plan.matalum = sheet.student.matalum.trimmed();
    plan.nomalum = sheet.student.nomalum.trimmed();
}

void loadOperator(Database& school, PaymentSheet& sheet, const QString& rut) {
    const auto found =
        school.first(office::exaacceso(), Sql("WHERE") + rutIs("rut", rut)).value_or(OfficeOperator{});
    sheet.plan.rutcajero = rut;
    sheet.plan.nomcajero = found.nomfun.trimmed();
    // As everywhere in the school's forms, the role compares as far as "CAJERO" reaches.
    sheet.operatorIsCashier = found.apodo.trimmed().startsWith("CAJERO");
}

// A repeater takes the course of years::lastCourse again, even over a stored one. Anyone else with
// a row for that year moves on to courseAfter, but only while no plan is stored. Without such a
// row the plan's own course stands.
void settleCourse(Database& school, PaymentSheet& sheet) {
    FeePlan& plan = sheet.plan;
    sheet.repeats = school.count(repitente(), Sql("WHERE") + rutIs("rut", plan.rutalum)) > 0;
    const auto last =
        school.first(extras(), Sql("WHERE ano = ? AND", years::lastCourse) + rutIs("rutalum", plan.rutalum));
    if (last && sheet.repeats)
        plan.curso = last->curso;
    else if (last && !sheet.storedCourse)
        plan.curso = courseAfter(last->curso);
    plan.curso = plan.curso.trimmed();

    // An unknown course leaves fee and cash as they were. For a new plan storedCourse is empty and
    // so unequal to any course, which makes the fee come from the terms.
    const auto terms = termsOf(plan.curso);
    if (!terms) return;
    // The fee that a plan was stored with may have been typed, and stands in its contract.
    if (plan.curso != sheet.storedCourse) plan.valmatricula = terms->enrollmentFee;
    sheet.enrollmentPayment.cash = plan.valmatricula;
}

void loadPayments(Database& school, PaymentSheet& sheet) {
    const FeePlan& plan = sheet.plan;
    if (const auto paid = school.first(ficha(), liveRowsOf(plan) + ofKind(kind::enrollmentFee)))
        sheet.enrollmentPayment = {paid->efectivo};
    if (const auto paid = school.first(ficha(), liveRowsOf(plan) + ofKind(kind::annualFee)))
        sheet.annualPayment = {paid->efectivo, paid->tcredito, paid->tdebito};
    for (const QString& paga : everyKind)
        std::ranges::move(loadCheques(school, plan, paga), std::back_inserter(sheet.muescheque));
}

// A plan without an enrollment id has nothing to hang it on: 0 is nobody's id.
void recordScholarship(Database& school, const FeePlan& plan, const Scholarship& granted) {
    if (plan.unico == 0) return;
    const AppliedScholarship row{plan.unico, plan.ano, granted.nombeca, granted.porcen};
    // Update and insert share one lock, so that two stations opening the same enrollment cannot
    // both find no row and insert one each.
    school.transaction([&] {
        school.lock(becas());
        if (school.update(becas().only({"porcen"}), row, liveRowsOf(plan)) == 0) school.insert(becas(), row);
    });
}

// Without a scholarship the plan keeps the discount that it was stored with.
void applyScholarship(Database& school, PaymentSheet& sheet) {
    FeePlan& plan = sheet.plan;
    const auto granted =
        school.select(becados(), Sql("WHERE") + rutIs("rut", plan.rutalum) + Sql("AND ano = ?", plan.ano));
    if (granted.empty()) {
        school.remove(becas(), liveRowsOf(plan));
        return;
    }

    // The first row returned gives the reason and the percentage, but any row can make the sheet
    // vulnerable. If the first grants 100 for another reason and the second 100 for vulnerability,
    // the percentages match, and fee and cash go to zero. If the second grants 50, it does not
    // match 100 and they stay.
    const auto isVulnerable = [](const Scholarship& row) { return row.vulner == "S"; };
    const Scholarship& first = granted.front();
    const auto vulnerable = std::ranges::find_if(granted, isVulnerable);
    sheet.vulnerable = vulnerable != granted.end();
    sheet.discountReason = first.nombeca.trimmed();
    plan.menporcen = first.porcen;
    if (isVulnerable(first)) plan.valmatricula = {};
    // Of two grants, the enrollment fee goes only with a full one for vulnerability.
    if (isFullyDiscounted(plan) && sheet.vulnerable && vulnerable->porcen == plan.menporcen)
        plan.valmatricula = sheet.enrollmentPayment.cash = {};
    recordScholarship(school, plan, first);
}

FeePlan planToStore(FeePlan plan) {
    plan.contado = plan.concheq = "N";
    plan.concup = isFullyDiscounted(plan) ? "N" : "S";
    if (plan.nuevo != "S") plan.nuevo = "N";
    plan.ensenanza = termsOf(plan.curso).value_or(CourseTerms{}).level;
    return plan;
}

void savePlan(Database& school, const FeePlan& plan) {
    if (school.count(extras(), liveRowsOf(plan)) == 0) return school.insert(extras(), plan);
    school.rewrite(extras().without({"unico", "ano", "rutalum", "patalum", "matalum", "nomalum", "nulo"}),
                   plan, everyRowOf(plan), sheetChanged("La matrícula del alumno"));
}

// The number alone does not tell cheques apart, since two banks may use the same one. Bank names
// are trimmed on both sides because loadCheques trims them, while rows read directly may still
// have their padding.
bool isSameCheque(const Cheque& a, const Cheque& b) {
    return a.paga == b.paga && a.nroche == b.nroche && a.banche.trimmed() == b.banche.trimmed() &&
           a.fecche == b.fecche && a.valche == b.valche;
}

// Storing it again would bring it back to life. One that was typed into this sheet has no enrollment id yet.
void refuseChequesVoidedSinceOpening(Database& school, const PaymentSheet& sheet) {
    // Voided cheques are read here too, without notVoided(), or there would be nothing to find.
    const auto stored = school.select(cheques(), liveRowsOf(sheet.plan));
    for (const Cheque& listed : sheet.muescheque) {
        if (listed.unico == 0) continue;
        bool found = false;
        bool allVoided = true;
        for (const Cheque& row : stored) {
            if (!isSameCheque(row, listed)) continue;
            found = true;
            allVoided = allVoided && row.estado == ChequeFollowUp::voided;
        }
        // A cheque that was voided and then entered again has one voided and one standing match,
        // and passes; one with no match at all passes too.
        if (found && allVoided)
            throw Failure(QString("El cheque Nº %1 fue anulado mientras esta ventana estaba abierta.")
                              .arg(listed.nroche),
                          "Elimínelo de la lista y grabe otra vez.");
    }
}

// A cheque that was stored before keeps what has been recorded about it since.
std::vector<Cheque> chequeRows(const PaymentSheet& sheet, const PaymentEntry& entry,
                               std::vector<Cheque> stored) {
    std::vector<Cheque> rows;
    for (Cheque cheque : sheet.muescheque) {
        if (cheque.paga != entry.paga) continue;
        static_cast<PaymentEntry&>(cheque) = entry;
        // The follow-up comes from the matching stored row, which is then struck from `stored`, so
        // that two identical cheques do not both take the first one's state.
        const auto before = std::ranges::find_if(stored, std::bind_front(isSameCheque, cheque));
        if (before != stored.end()) {
            static_cast<ChequeFollowUp&>(cheque) = *before;
            stored.erase(before);
        }
        rows.push_back(cheque);
    }
    return rows;
}

void replacePayment(Database& school, const PaymentSheet& sheet, const QString& paga, QDate today) {
    const FeePlan& plan = sheet.plan;
    const PaymentEntry entry{.unico = plan.unico,
                             .ano = plan.ano,
                             .paga = paga,
                             .rutalum = plan.rutalum,
                             .patalum = sheet.student.patalum,
                             .matalum = sheet.student.matalum,
                             .nomalum = sheet.student.nomalum,
                             .fecingreso = today,
                             .rutcajero = plan.rutcajero,
                             .nomcajero = plan.nomcajero};
    // This must come before the removals below, which delete the rows that the follow-up is read
    // from. Voided cheques are spared by notVoided() and remain stored.
    const std::vector<Cheque> rows = chequeRows(sheet, entry, loadCheques(school, plan, paga));
    school.remove(ficha(), everyRowOf(plan) + ofKind(paga));
    school.remove(cheques(), everyRowOf(plan) + ofKind(paga) + notVoided());

    const Amounts& paid = sheet.amounts(paga);
    school.insert(ficha(), {entry, paid.cash, sheet.inCheques(paga), paid.creditCard, paid.debitCard,
                            paga == kind::annualFee ? plan.menporcen : Decimal()});
    school.insertAll(cheques(), rows);
}

} // namespace

PaymentSheet openSheet(Database& school, qint64 unico, const QString& year, const QString& rut,
                       const QString& operatorRut, QDate today) {
    PaymentSheet sheet{.plan = {unico, year}};
    FeePlan& plan = sheet.plan;
    if (const auto stored = school.first(extras(), liveRowsOf(plan))) {
        plan = *stored;
        sheet.storedCourse = plan.curso.trimmed();
    } else {
        // Only a plan without a stored row is priced at today's UF; a stored one keeps the UF and
        // the date it was saved with.
        applyUfOf(school, sheet, today);
    }
    plan.rutalum = rut.trimmed();
    plan.diapago = paymentDay;

    loadPeople(school, sheet);
    loadOperator(school, sheet, operatorRut.trimmed());
    settleCourse(school, sheet);
    loadPayments(school, sheet); // a stored payment replaces the cash that the course proposes
    // Follows the payments because a full grant for vulnerability clears the fee and the cash set
    // by the steps before. priceCourse then works with the settled course and discount.
    applyScholarship(school, sheet);
    priceCourse(plan);
    if (!sheet.storedCourse && !isFullyDiscounted(plan))
        plan.cantcuotas = termsOf(plan.curso).value_or(CourseTerms{}).instalments;
    return sheet;
}

void applyUfOf(Database& school, PaymentSheet& sheet, QDate date) {
    FeePlan& plan = sheet.plan;
    // As a range, because a server may hold the day with a time.
    const auto uf = school.first(paramuf(), Sql("WHERE fecha >= ? AND fecha < ?", date, date.addDays(1)));
    // Without a tariff for the plan's year the level prices stay as they were, though the date and
    // the UF still change.
    const auto tariff = school.first(arancelanual(), Sql("WHERE ano = ?", plan.ano));
    plan.fecufdia = date;
    plan.ufdia = uf.value_or(UfValue{}).uf;
    sheet.ufMissing = plan.ufdia.isZero();
    if (tariff) priceLevels(plan, *tariff);
}

Decimal storedPayment(Database& school, const FeePlan& plan, const QString& paga) {
    const Payment paid = school.first(ficha(), liveRowsOf(plan) + ofKind(paga)).value_or(Payment{});
    // The row's own `cheques` total is left out, because the cheques are added one by one below
    // and would count twice.
    Decimal sum = paid.efectivo + paid.tcredito + paid.tdebito;
    for (const Cheque& cheque : loadCheques(school, plan, paga))
        sum += cheque.valche;
    return sum;
}

void saveSheet(Database& school, const PaymentSheet& sheet, QDate today) {
    const FeePlan plan = planToStore(sheet.plan);
    if (plan.unico == 0)
        throw Failure("La matrícula no tiene número, y sin él sus pagos serían de otros alumnos. No se grabó "
                      "nada.",
                      "Grabe primero la ficha del alumno en la oficina.");
    school.transaction([&] {
        // Of two stations saving one enrollment, the second must find the first one's rows.
        school.lock(extras());
        // Checked under the lock and before the first write, so that a cheque voided in the
        // meantime stops the save as a whole.
        refuseChequesVoidedSinceOpening(school, sheet);
        savePlan(school, plan);
        updateContract(school, sheet, plan);
        for (const QString& paga : everyKind)
            if (!sheet.paid(paga).isZero()) replacePayment(school, sheet, paga, today);
    });
}

} // namespace fichero
