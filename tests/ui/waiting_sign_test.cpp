/*
 * Checks what a user sees while a save waits for a busy database: a note, a wait cursor and a
 * window that still repaints, and then either the save or a message that nothing was saved. A
 * write lock held by the test makes the database busy. The click on the button does not return
 * while the save waits, so timers set before it look at the screen in the meantime.
 */
#include "enrollment/tables.h"
#include "office/forms/menuconfirma.h"
#include "support/installation_test.h"
#include "support/user.h"
#include "ui/waiting_sign.h"

#include <QTimer>

namespace fichero {
namespace {

using testing::ElementsAre;

const QString confirmButton = "VALIDA MATRICULA 2024";
const QString confirmed = "AVISO: PROCESO DE MATRICULA VALIDADO CORRECTAMENTE............";

// Counts the times a widget is painted.
class Paints : public QObject {
public:
    explicit Paints(QWidget& widget) { widget.installEventFilter(this); }
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        // The comparison adds 1 for a paint event and 0 for another.
        count += event->type() == QEvent::Paint;
        // False lets the event go on to the widget.
        return false;
    }
    int count = 0;
};

// The confirmation stands for every window: they all save through one connection of the station.
class WaitingSignTest : public InstallationTest {
protected:
    WaitingSignTest() {
        db().insert(matalumno(), {2, "2024", "ALVORÁN", "BRENDAL", "EMILIA", "44.172.635-K"});
        databases.bePatient(&sign); // as start/ does for the windows
        user.fill("Text1", "44172635k\n\n");
    }
    // Runs before the members are destroyed, so the databases let go of the sign while it still
    // exists.
    ~WaitingSignTest() override { databases.bePatient(nullptr); }

    static QWidget* note() {
        // allWidgets() also lists hidden widgets, so a note that is no longer shown must not
        // count.
        for (QWidget* widget : QApplication::allWidgets())
            if (widget->objectName() == "espera" && widget->isVisible()) return widget;
        return nullptr;
    }

    // What the user sees a moment after the click, while the save waits.
    struct Sight {
        QString note;
        bool waitCursor = false;
        bool repainted = false;
    };
    // The click has to outlast both timers, 800 ms together, because they write to variables of
    // this call. The callers see to it by holding the lock until meanwhile runs, or throughout a
    // patience of two seconds.
    Sight clickWhileBusy(const std::function<void()>& meanwhile = {}) {
        Sight sight;
        Paints paints(form);
        QTimer::singleShot(700, [&] {
            if (QWidget* shown = note()) {
                sight.note = qobject_cast<QLabel*>(shown)->text();
                // A picture is saved only when the variable names a folder.
                if (const QString folder = qEnvironmentVariable("FICHERO_TEST_PICTURES"); !folder.isEmpty())
                    QApplication::primaryScreen()->grabWindow().save(folder + "/espera.png");
            }
            sight.waitCursor = QApplication::overrideCursor() != nullptr;
            // update() only asks for a paint. The count rises within the next 100 ms only if
            // events are still handled during the wait.
            const int before = paints.count;
            form.update();
            QTimer::singleShot(100, [&, before] {
                sight.repainted = paints.count > before;
                if (meanwhile) meanwhile();
            });
        });
        user.click(confirmButton);
        return sight;
    }

    // Declared before the form, and so destroyed after it.
    WaitingSign sign{installation};
    MenuConfirma form{services};
    User user{form};
};
ON_BOTH_ENGINES(WaitingSignTest);

TEST_P(WaitingSignTest, ASaveWaitsInSightForTheDatabaseAndSavesOnceItIsFree) {
    WriteLock synchronisation(installation, Db::colegio, "matalumno");
    // The lock is released from inside the wait, as the click would not return to do it
    // afterwards. A second click that was kept would show up as a second confirmation.
    const Sight sight = clickWhileBusy([&] {
        // An impatient second click is dropped, not kept for later.
        user.click(confirmButton);
        synchronisation.release();
    });

    EXPECT_THAT(sight.note, HasText("Esperando la base de datos «colegio»"));
    EXPECT_TRUE(sight.waitCursor);
    EXPECT_TRUE(sight.repainted);
    EXPECT_THAT(messages.take(), ElementsAre(confirmed));
    EXPECT_THAT(rows("SELECT mat2024 FROM matalumno"), ElementsAre("SI"));
    EXPECT_EQ(note(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_P(WaitingSignTest, ASaveGivesUpAfterAWhileSavingNothingAndKeepsTheFormForAnotherTry) {
    set(windowPatience, "2");
    WriteLock synchronisation(installation, Db::colegio, "matalumno");
    const Sight sight = clickWhileBusy();

    EXPECT_THAT(sight.note, HasText("Se esperará hasta 2 segundos"));
    // Stops the test here if there is no message, since the next lines read the first one.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(
        messages.shown[0].text,
        "La base de datos «colegio» está ocupada: otro programa está grabando en ella. No se grabó nada.");
    EXPECT_THAT(messages.shown[0].detail, HasText("Inténtelo de nuevo en un momento."));
    messages.shown.clear();
    EXPECT_EQ(note(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Must come before the second click, which would otherwise wait in vain again.
    synchronisation.release();
    EXPECT_THAT(rows("SELECT mat2024 FROM matalumno"), ElementsAre(""));

    // The student is still in the form, so the button alone is enough to repeat the save.
    EXPECT_EQ(user.text("Text2"), "ALVORÁN BRENDAL EMILIA");
    user.click(confirmButton);
    EXPECT_THAT(messages.take(), ElementsAre(confirmed));
    EXPECT_THAT(rows("SELECT mat2024 FROM matalumno"), ElementsAre("SI"));
}

} // namespace
} // namespace fichero
