/*
 * Exercises the behaviour that forms share: how Enter moves through the boxes, how typed, pasted
 * and stored values fit a box, when a wrong value holds the cursor, and how windows and message
 * boxes close and show their titles. Most tests use one small form with a box of each kind, and a
 * user that sends it keys and clicks. What the form complains of is collected in messages; take()
 * hands the complaints over, so a test can check them step by step.
 */
#include "data/connection.h"
#include "support/installation_test.h"
#include "support/user.h"
#include "ui/boxes.h"
#include "ui/form.h"
#include "ui/message_boxes.h"
#include "ui/parts.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>

namespace fichero {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The boxes are made by the member initialisers, which run before the constructor's body, so they
// already exist when the layout places them. The layout sets the reading order: rut, date, number,
// text, then the button, which counts its presses in pressed.
struct Trial : Form {
    explicit Trial(const Services& services, const QString& caption = "Trial")
        : Form(services, "trial", caption, Fixed) {
        // Makes a wrong RUT complain as soon as the cursor tries to leave.
        rut->checkOnLeaving();
        setLayout(column({row({rut, date}), number, text, button("go", "Go", [this] { ++pressed; })}));
    }

    // Made in another order than they stand in.
    TextBox* text = new TextBox("text", 5);
    // Takes three digits: from 1x2345 it drops the x, keeps 123 and ignores the rest.
    NumberBox* number = new NumberBox("number", 3);
    DateBox* date = new DateBox("date");
    RutBox* rut = new RutBox("rut");
    int pressed = 0;
};

// The form is declared before the user, which is built on it and so must be destroyed first.
class FormTest : public InstallationTest {
protected:
    FormTest() : InstallationTest({}) {}

    Trial form{services};
    User user{form};
};
ON_SQLITE(FormTest);

TEST_P(FormTest, EnterWalksTheBoxesInReadingOrderAndPressesTheButton) {
    // Four line ends lead from rut to date, number, text and the button, and the fifth presses it.
    // The text box's five characters include the leading blank, so it takes " ÑAND" in capitals,
    // and value() gives that without the blank.
    user.fill("rut", "44.172.635-k\n5/3/2010\n1x2345\n ñandú más\n\n");

    EXPECT_EQ(form.rut->value(), "44.172.635-K");
    EXPECT_EQ(form.date->value(), QDate(2010, 3, 5));
    EXPECT_EQ(form.number->value(), 123);
    EXPECT_EQ(form.text->value(), "ÑAND");
    EXPECT_EQ(form.pressed, 1);
    EXPECT_THAT(messages.take(), IsEmpty());
}

// A way back before the way on in a footer of their own, and a button of the window after them.
struct Footer : Form {
    explicit Footer(const Services& services) : Form(services, "footer", "Footer", Fixed) {
        // The mark is what lets Enter tell this button from the way on; Tab does not heed it.
        markWayBack(back);
        setLayout(column({box, container({}, row({back, onward})), button("exit", "Exit", [] {})}));
    }

    TextBox* box = new TextBox("box", 5);
    QPushButton* back = button("back", "Back", [] {});
    QPushButton* onward = button("onward", "Onward", [] {});
};

// The same box is left in three ways: Enter jumps over back to onward, Tab stops at back as the
// next in order, and Enter with onward hidden stops at back too. It does not go on to exit, which
// stands outside the footer's container.
TEST_P(FormTest, EnterPassesAWayBackOnlyForTheWayOnBesideIt) {
    Footer footer(services);
    const User at(footer);
    at.fill("box", "x\n");
    EXPECT_TRUE(at.focused("onward"));
    at.fill("box", "\t");
    EXPECT_TRUE(at.focused("back"));

    footer.onward->hide();
    at.fill("box", "x\n");
    EXPECT_TRUE(at.focused("back"));
}

TEST_P(FormTest, BlanksAndShortNumbersLandInTheirPlaceOfTheMask) {
    // Points and dash tell where the digits belong, so a short number that has them gets a leading
    // zero. Without them a typed blank holds the first place, and " 76543210" gives 7.654.321-0
    // with no zero. Blanks alone count as empty.
    const std::pair<const char*, const char*> ruts[]{{"7.654.321-6", "07.654.321-6"},
                                                     {" 76543210", "7.654.321-0"},
                                                     {"44 172 635 k", "44.172.635-K"},
                                                     {"  ", ""}};
    for (const auto& [typed, value] : ruts) {
        user.fill("rut", typed);
        EXPECT_EQ(form.rut->value(), value);
    }

    // The box already holds a full date, so typing from Home must replace its digits. The slash
    // closes a day of one digit: 5/3/2010 is 5 March.
    form.date->setValue(QDate(2011, 12, 25));
    user.type("\t");
    user.press(Qt::Key_Home);
    user.type("5/3/2010");
    EXPECT_EQ(form.date->value(), QDate(2010, 3, 5));

    // The mask's own punctuation with no digits is an empty value.
    form.rut->setValue(".   .   -");
    EXPECT_EQ(form.rut->value(), "");
}

TEST_P(FormTest, APastedRutLandsInItsPlaceOfTheMask) {
    // As they come from other programs: short RUTs without their leading zero, blanks and line ends around.
    const std::pair<const char*, const char*> ruts[]{{"7.654.321-6", "07.654.321-6"},
                                                     {"7654321-6", "07.654.321-6"},
                                                     {" 44.172.635-k\n", "44.172.635-K"},
                                                     {"44172635K", "44.172.635-K"}};
    for (const auto& [pasted, value] : ruts) {
        QApplication::clipboard()->setText(pasted);
        // Filling with nothing empties the box and leaves the cursor in it for the paste.
        user.fill("rut", "");
        user.press(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(form.rut->value(), QString(value)) << pasted;
    }
}

TEST_P(FormTest, ATextBoxCountsAnEmojiAsOneCharacterAsItsColumnDoes) {
    const QString emoji = "😀";
    // Typed and pasted, at the end and in the middle: what comes beyond the box's five is dropped.
    user.fill("text", "AB");
    // QString stores this emoji as two UTF-16 units. A limit on units would let in one emoji after
    // AB, while five characters leave room for three.
    QApplication::clipboard()->setText(emoji.repeated(4));
    user.press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form.text->text(), "AB" + emoji.repeated(3));
    // A full box refuses a character typed at its start instead of pushing out the last one.
    user.press(Qt::Key_Home);
    user.type("C");
    EXPECT_EQ(form.text->text(), "AB" + emoji.repeated(3));

    QApplication::clipboard()->setText(emoji.repeated(6));
    user.fill("text", "");
    user.press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form.text->text(), emoji.repeated(5));
    // Cuts to five characters, here the X and four emojis, where setValue() keeps a longer text
    // whole.
    form.text->setValueCut("X" + emoji.repeated(6));
    EXPECT_EQ(form.text->text(), "X" + emoji.repeated(4));
}

TEST_P(FormTest, AWrongRutHoldsTheCursorAgainstKeysAndClicks) {
    // Tab, the click on Go and the click on number each try to leave the box. Each try gives one
    // message and moves nothing, so the button counts no press.
    user.fill("rut", "441726359\t");
    user.click("Go");
    user.click("number");

    EXPECT_EQ(messages.take(), QStringList(3, "Error de Ingreso: Rut Incorrecto Verifique"));
    EXPECT_TRUE(user.focused("rut"));
    EXPECT_EQ(user.text("rut"), "44.172.635-9");
    EXPECT_EQ(form.pressed, 0);

    // The same number without a check digit lets the cursor go.
    user.fill("rut", "44172635");
    user.click("Go");
    EXPECT_EQ(form.pressed, 1);
}

TEST_P(FormTest, ADateThatDoesNotExistIsRefusedInItsBox) {
    // The first has a day that February lacks, the second has no year, and the third has the year
    // 0024, which is refused although the calendar has it.
    for (const char* typed : {"30022024", "1503", "01010024"}) {
        user.fill("date", typed);
        user.click("Go");
        EXPECT_THAT(messages.take(), ElementsAre("Error de Ingreso: Fecha Incorrecta Verifique")) << typed;
    }
    EXPECT_EQ(form.pressed, 0);
}

TEST_P(FormTest, StoredValuesSurviveTheirBoxes) {
    // setValue() neither checks nor completes: value() returns the stored characters as they were,
    // even a half-filled RUT. Where shown is null, only the value is compared.
    const std::pair<const char*, const char*> ruts[]{{"7.654.321-6", "_7.654.321-6"},
                                                     {"12.345.   -", "12.345.___-_"},
                                                     {"", "__.___.___-_"},
                                                     {"12345678-5", nullptr}};
    for (const auto& [stored, shown] : ruts) {
        form.rut->setValue(stored);
        EXPECT_EQ(form.rut->value(), stored);
        if (shown) {
            EXPECT_EQ(user.text("rut"), shown);
        }
    }
    form.text->setValue("LONGER THAN FIVE");
    EXPECT_EQ(form.text->value(), "LONGER THAN FIVE");
}

TEST_P(FormTest, WithoutACloseBoxOnlyItsOwnExitClosesIt) {
    // Told nothing, Qt asks the window manager for every button of the title bar.
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::CustomizeWindowHint));
    EXPECT_FALSE(form.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint));
    // Neither Escape nor close() gets past the form; leave() does.
    user.press(Qt::Key_Escape);
    form.close();
    EXPECT_TRUE(form.isVisible());

    form.leave();
    EXPECT_FALSE(form.isVisible());
}

TEST_P(FormTest, MessageBoxesSpeakSpanishAndShowMarkupAsText) {
    bool yes = false;
    // The box blocks its caller until it is answered, so the second function works on it while the
    // first is still waiting.
    user.inModal([&] { yes = MessageBoxes().ask("Cheques", "<b>¿Seguro?</b>"); },
                 [](User& box) {
                     // Qt gives this object name to the label that holds a message box's text. As
                     // plain text, the tags appear as written.
                     EXPECT_EQ(box.find<QLabel>("qt_msgbox_label")->textFormat(), Qt::PlainText);
                     box.click("&Sí");
                 });
    EXPECT_TRUE(yes);
}

TEST_P(FormTest, EveryBoxIsWideEnoughForItsWholeTitleAndAnUntitledOneShowsNone) {
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    // Returns the check that inModal runs on the open box. Escape at its end closes the box,
    // without which the call that opened it would not return.
    const auto expectRoomFor = [&](const QString& title) {
        return [&metrics, title](User& box) {
            EXPECT_EQ(box.window().windowTitle(), title.isEmpty() ? " " : title);
            // Beside the title, the window's icon and three buttons, each as wide as the bar is high.
            EXPECT_GE(box.window().width(), metrics.horizontalAdvance(title) + 4 * metrics.height()) << title;
            box.press(Qt::Key_Escape);
        };
    };
    for (const QString title : {"Error de Ingreso", "Aviso Mensaje", "AVISO", ""})
        user.inModal(
            [&] {
                MessageBoxes().show({Message::Icon::Information, title, "ok"});
            },
            expectRoomFor(title));
    user.inModal([&] { MessageBoxes().report(ConnectionError({})); }, expectRoomFor({}));
    user.inModal([&] { MessageBoxes().ask("Cheques", "¿?"); }, expectRoomFor("Cheques"));
    user.inModal([&] { MessageBoxes().browse({"pruebas", {"dato1"}, {{"12"}}}); }, expectRoomFor("pruebas"));

    // A form without a caption gets the same single blank as an untitled message box.
    const Trial untitled(services, "");
    EXPECT_EQ(untitled.windowTitle(), " ");
}

} // namespace
} // namespace fichero
