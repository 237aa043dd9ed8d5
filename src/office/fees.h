// The annual fee: what a course fixes, its price in pesos, the discount and the contract's figures.
#pragma once

#include "office/tables.h"

namespace fichero {

inline constexpr qint64 mostInstalments = 10;

struct CourseTerms {
    QString level; // "B" or "M"
    qint64 instalments = 0;
    Decimal enrollmentFee;
};

// Nothing for a text that is no course.
std::optional<CourseTerms> termsOf(const QString& course);

// Empty after the last course, and after a text that is no course.
QString courseAfter(const QString& course);

bool isPreschool(const QString& course);
bool isFinalCourse(const QString& course);

// Sets the fees of both levels, in UF and in pesos at the plan's UF. The course's fee stays as it was.
void priceLevels(FeePlan& plan, const Tariff& tariff);

// Sets the course's fee from the pesos of its level, and the total from the discount.
void priceCourse(FeePlan& plan);

bool isFullyDiscounted(const FeePlan& plan);

// Whether the course has a fee in UF that the plan does not have in pesos.
bool lacksUf(const FeePlan& plan);

// The columns of a contract that follow from the plan. The discount counts as a scholarship's if one was
// applied to the enrollment.
Contract contractFigures(const FeePlan& plan, const std::optional<AppliedScholarship>& scholarship);

} // namespace fichero
