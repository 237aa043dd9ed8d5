/*
 * Drives a decimal box with simulated keys and checks the text it shows against the exact value it
 * keeps. Both tests lay the box out in a window before a user is attached to that window.
 */
#include "support/user.h"
#include "ui/decimal_box.h"
#include "ui/parts.h"

namespace fichero {
namespace {

TEST(DecimalBoxTest, TakesEitherWayOfWritingAnAmountAndKeepsHiddenDecimals) {
    QWidget window;
    auto* box = new DecimalBox("uf", 6, 2);
    window.setLayout(row({box, new TextBox("next", 1)}));
    const User user(window);

    // Six whole digits and two decimals. A lone point before three digits parts thousands, so
    // 3.500 becomes 3,500.00, while 3,5 becomes 3.50. The minus, the x and the seventh digit of
    // -1x234567 are dropped.
    for (const auto& [typed, shown] : std::vector<std::pair<QString, QString>>{{"36.789,45", "36,789.45"},
                                                                               {"36,789.45", "36,789.45"},
                                                                               {"3.500", "3,500.00"},
                                                                               {"3,5", "3.50"},
                                                                               {"-1x234567", "123,456.00"},
                                                                               {"", ""}}) {
        user.fill("uf", typed + '\t');
        EXPECT_EQ(user.text("uf"), shown) << typed;
    }

    // Passing through the box unedited must not round the value to its two decimals.
    box->setValue(*Decimal::parse("1.23456"));
    user.click("uf");
    user.type("\t");
    EXPECT_EQ(box->value().toString(), "1.23456");
}

TEST(DecimalBoxTest, CorrectingWholePesosMakesNoDecimalsOfThem) {
    QWidget window;
    auto* box = new DecimalBox("pesos", 9);
    window.setLayout(row({box}));
    const User user(window);

    // Deleting the last digit of 100,000 leaves 100,00, which must not be read as a hundred with
    // two decimals.
    box->setValue(Decimal(100'000));
    user.click("pesos");
    user.press(Qt::Key_End);
    user.press(Qt::Key_Backspace);
    EXPECT_EQ(box->value().toString(), "10000");
}

} // namespace
} // namespace fichero
