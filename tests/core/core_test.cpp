/*
 * Pins down the results that the core helpers must give for RUTs, dates, course names, text and
 * decimals. The longer lists of cases are walked by a loop, which adds the input to the failure
 * message so that the failing case can be told. No database is involved and no test leaves
 * anything behind for another.
 */
#include "core/courses.h"
#include "core/dates.h"
#include "core/decimal.h"
#include "core/failure.h"
#include "core/rut.h"
#include "core/text.h"
#include "support/printers.h"

namespace fichero {
namespace {

// A blank inside the number holds its place as a zero: "1 .000.000" counts 1 × 3 = 3, and 11 − 3
// asks for 8. A leading blank makes the RUT incomplete, so 9 passes for 7.654.321, which would
// take 6.
TEST(Rut, OnlyACompleteRutWithAWrongCheckCharacterFails) {
    for (const char* rut : {"44.172.635-K", "44.172.635-k", "00.000.000-0", "12.345.678-5", "07.654.321-6",
                            " 7.654.321-9", "44.172.635- ", "", "1 .000.000-8"})
        EXPECT_TRUE(passesRutCheck(rut)) << rut;
    for (const char* rut : {"44.172.635-9", "12.345.678-K", "1 .000.000-9"})
        EXPECT_FALSE(passesRutCheck(rut)) << rut;
}

// Without its zero, 06543216 would have six digits before the check character, too few, so it
// stays as written.
TEST(Rut, WrittenFormsWithoutDotsAreNormalised) {
    const std::pair<const char*, const char*> cases[]{
        {"44172635k", "44.172.635-K"},    {" 44172635-K ", "44.172.635-K"},
        {"76543216", "07.654.321-6"},     {"7654321-6", "07.654.321-6"},
        {"076543216", "07.654.321-6"},    {"7.654.321-k", "7.654.321-K"},
        {"06543216", "06543216"},         {"44172635-", "44172635-"},
        {"44.172.635-k", "44.172.635-K"}, {"", ""},
    };
    for (const auto& [written, expected] : cases)
        EXPECT_EQ(normalisedRut(written), expected) << written;
}

// From 29/02/2020 a year is full on 28/02/2021, February's last day, but not on 28/02/2024, which
// has a 29th to come.
TEST(Dates, YearsAndMonthsBetweenTwoDates) {
    const std::array<const char*, 3> cases[]{
        {"15/03/2010", "10/03/2024", "A013M11"}, {"15/03/2010", "15/03/2024", "A014M00"},
        {"20/08/2017", "05/01/2024", "A006M04"}, {"31/01/2024", "29/02/2024", "A000M00"},
        {"29/02/2020", "28/02/2021", "A001M00"}, {"29/02/2020", "28/02/2024", "A003M11"},
        {"01/07/1024", "30/06/2024", "A999M11"}, {"01/07/1024", "01/07/2024", "A000000000M00"},
        {"31/02/2024", "01/07/2024", ""},
    };
    for (const auto& [from, to, expected] : cases) {
        EXPECT_EQ(Diferencia_AMD(dateFromText(from), dateFromText(to)), expected) << from << ' ' << to;
        EXPECT_EQ(Diferencia_AMD(dateFromText(to), dateFromText(from)), expected) << to << ' ' << from;
    }
}

// TERMINO shares three letters with TERCERO and still belongs to no group.
TEST(Courses, GroupGoesByHowTheCourseBegins) {
    const std::pair<const char*, CourseGroup> cases[]{
        {"PRE-KINDER", CourseGroup::Basic},
        {"OCTAVO BASICO B", CourseGroup::Basic},
        {"PRIMERO MEDIO", CourseGroup::Middle},
        {"CUARTO MEDIO", CourseGroup::Middle},
        {"TERCERO MEDIO", CourseGroup::ThirdMiddle},
        {"TERMINO", CourseGroup::None},
        {"", CourseGroup::None},
    };
    for (const auto& [course, group] : cases)
        EXPECT_EQ(courseGroup(course), group) << course;
}

// The usual capitals of ß are SS, one character more, which could overflow a column.
TEST(Text, CapitalsKeepAccentsAndNeverGrow) {
    EXPECT_EQ(capitals("  ñandú großé "), "ÑANDÚ GROßÉ");
}

Decimal exact(const char* text) {
    return Decimal::parse(text).value();
}

TEST(Decimal, IsExactAndRoundsHalfAwayFromZero) {
    EXPECT_EQ(exact("0.1") + exact("0.2"), exact("0.3"));
    EXPECT_EQ((exact("52.35") * exact("36789.41")).toString(), "1925925.6135");
    EXPECT_EQ((Decimal(-2) / Decimal(3)).toString(), "-0.666667");
    EXPECT_EQ(exact("-2.5").toWhole(), -3);
    EXPECT_EQ(exact("1234567.895").display(2), "1.234.567,90");
    EXPECT_EQ(exact("-999.5").display(), "-1.000");
    EXPECT_EQ(Decimal(100).toString(), "100");
}

// A million times a million is the same 1000000000000 that parsing refuses.
TEST(Decimal, RefusesWhatItCannotHold) {
    for (const char* text : {"", "-", "1,5", "1e3", "1.2.3", "1000000000000"})
        EXPECT_FALSE(Decimal::parse(text)) << text;
    EXPECT_THROW(Decimal(1'000'000) * Decimal(1'000'000), Failure);
    EXPECT_THROW(Decimal(1) / Decimal(), Failure);
}

} // namespace
} // namespace fichero
