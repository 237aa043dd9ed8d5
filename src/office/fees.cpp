/*
 * Works out what an enrollment costs from its course, the tariff and the discount. priceLevels
 * comes first and fills in the fees of both levels; priceCourse then picks the one of the course
 * and takes off the discount. contractFigures starts again from the fee in UF and does not use the
 * plan's discounted total.
 */
#include "office/fees.h"

#include "core/courses.h"

namespace fichero {
namespace {

const QString basica = "B";
const QString media = "M";
const Decimal hundred(100);

// `percent` runs from 0 to 100: 20 percent of 50000 is 10000.
Decimal percentOf(Decimal amount, Decimal percent) {
    return amount * percent / hundred;
}

// A text that is no course costs zero, and lacksUf takes that as having no fee.
Decimal ofLevel(const QString& course, Decimal ofBasica, Decimal ofMedia) {
    const auto terms = termsOf(course);
    if (!terms) return {};
    return terms->level == basica ? ofBasica : ofMedia;
}

Decimal feeInUf(const FeePlan& plan) {
    return ofLevel(plan.curso, plan.ufanubas, plan.ufanumed);
}

Decimal feeInPesos(const FeePlan& plan) {
    return ofLevel(plan.curso, plan.anubasica, plan.anumedia);
}

} // namespace

// Preschool belongs to the basic group but carries level "M", so it is priced with the media fee.
// The last course has 9 instalments, the others 10.
std::optional<CourseTerms> termsOf(const QString& course) {
    const CourseGroup group = courseGroup(course);
    if (group == CourseGroup::None) return std::nullopt;
    if (group == CourseGroup::Basic) return {{isPreschool(course) ? media : basica, mostInstalments}};
    return {{media, isFinalCourse(course) ? mostInstalments - 1 : mostInstalments, Decimal(3500)}};
}

QString courseAfter(const QString& course) {
    const qsizetype index = courseIndex(course);
    // The test for a negative index is needed: -1 + 1 would answer with the first course. Past the
    // end, value() gives an empty text.
    return index < 0 ? QString() : courseNames().value(index + 1);
}

bool isPreschool(const QString& course) {
    const qsizetype index = courseIndex(course);
    // Relies on courseNames listing the preschool courses first, up to KINDER.
    return index >= 0 && index <= courseIndex("KINDER");
}

bool isFinalCourse(const QString& course) {
    return courseIndex(course) == courseNames().size() - 1;
}

void priceLevels(FeePlan& plan, const Tariff& tariff) {
    // A month is a tenth, however many instalments the student has.
    const Decimal months(10);
    plan.ufanubas = tariff.basicauf;
    plan.ufanumed = tariff.mediauf;
    // ufdia must be set before. At 40 UF and 30000 pesos per UF the year is 1200000 and the month
    // 120000.
    plan.anubasica = tariff.basicauf * plan.ufdia;
    plan.anumedia = tariff.mediauf * plan.ufdia;
    plan.menbasica = plan.anubasica / months;
    plan.menmedia = plan.anumedia / months;
}

void priceCourse(FeePlan& plan) {
    plan.apagar = feeInPesos(plan);
    // A fee of 400000 with menporcen 25 leaves 300000.
    plan.final = plan.apagar - percentOf(plan.apagar, plan.menporcen);
}

bool isFullyDiscounted(const FeePlan& plan) {
    return plan.menporcen == hundred;
}

bool lacksUf(const FeePlan& plan) {
    // Testing apagar too catches a plan whose levels are priced but whose course is not.
    return !feeInUf(plan).isZero() &&
           (plan.ufdia.isZero() || feeInPesos(plan).isZero() || plan.apagar.isZero());
}

Contract contractFigures(const FeePlan& plan, const std::optional<AppliedScholarship>& scholarship) {
    Contract contract{.unico = plan.unico,
                      .ano = plan.ano,
                      .curso = plan.curso,
                      .basica = plan.valmatricula,
                      .ufanual = feeInUf(plan),
                      .tippago = plan.concup == "S" ? "CUPONERA" : "",
                      .dia = plan.diapago,
                      .cuotas = plan.cantcuotas};
    // Only one of the two percentages is set, so the discount is not taken twice. For 40 UF and 25
    // percent without a scholarship, ufdsctootros is 10 and ufapagar 30; at 30000 pesos per UF
    // anualpesos is 900000.
    if (scholarship)
        contract.porcenbec = scholarship->porcen;
    else
        contract.porcenotrbec = plan.menporcen;
    contract.ufdsctobeca = percentOf(contract.ufanual, contract.porcenbec);
    contract.ufdsctootros = percentOf(contract.ufanual, contract.porcenotrbec);
    contract.ufapagar = contract.ufanual - contract.ufdsctobeca - contract.ufdsctootros;
    contract.anualpesos = plan.ufdia * contract.ufapagar;
    return contract;
}

} // namespace fichero
