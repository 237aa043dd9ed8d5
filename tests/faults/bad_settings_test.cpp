/*
 * Puts hostile, empty and overlong values into batch options and settings, one at a time, and
 * requires that each program either copes or fails with a reason. The fixture points mail and
 * messaging at the local machine so that nothing leaves it. tryBadValues changes one setting, runs
 * the programs that read it and restores it for the next round.
 */
#include "faults/sample_test.h"
#include "start/areas/area.h"
#include "start/setup.h"

namespace fichero {
namespace {

class BadSettingTest : public SampleTest {
protected:
    // Nothing listens on port 1, so a message that passes every check fails as soon as it is sent.
    BadSettingTest() {
        // Keeps a proxy configured on the machine from standing between a program and the closed
        // port.
        qputenv("no_proxy", "*");
        for (const char* section : {"correo_a", "correo_b", "whatsapp"}) {
            set(section, "servidor", "127.0.0.1");
            set(section, "puerto", "1");
        }
        set("correo_a", "puerto_enviacorreos", "1");
        set("correo_a", "cuenta", "a@example.org");
        set("correo_b", "cuenta", "b@example.org");
        set("whatsapp", "token", "1");
    }

    void tryBadValues(const Setting& setting, const QStringList& programs) {
        // Put back at the end, since the callers loop over many settings and a leftover bad value
        // would hide the effect of the next.
        const QString good = installation.text(setting);
        for (const QString& bad : {shell + markup, overlong, {}, "-1 " + quotes}) {
            SCOPED_TRACE((setting.label() + " = " + bad.left(20)).toStdString());
            set(setting, bad);
            // Creating the folders may itself fail on the bad value. Its messages are dropped so
            // that only those of the programs are judged.
            messages.attempt([&] { createFolders(installation); });
            messages.take();
            // Makes the next program connect anew instead of working on with a connection opened
            // before the change.
            db().close();
            for (const QString& program : programs)
                expectAReasonForAnyFailure(program);
        }
        set(setting, good);
    }
};
ON_BOTH_ENGINES(BadSettingTest);

class BadProgramSettingTest : public BadSettingTest {};
ON_SQLITE(BadProgramSettingTest);

TEST_P(BadSettingTest, EveryOptionIsTakenAsDataOrRefusedWithAReason) {
    for (const BatchProgram& program : everyArea().programs)
        for (const BatchOption& option : program.options)
            for (const QString& bad : {quotes, markup, shell, overlong, hugeNumber, QString("a\r\nb😀"), {}}) {
                // Cut to 20 characters because one of the values is overlong.
                SCOPED_TRACE((option.name + " = " + bad.left(20)).toStdString());
                expectAReasonForAnyFailure(program.name, {{option.name, bad}});
            }
}

TEST_P(BadProgramSettingTest, EverySettingOfTheBatchProgramsIsTakenAsDataOrRefusedWithAReason) {
    const QStringList files{"magico_pdf", "paso1_pdf", "paso2_pdf", "paso3_pdf",
                            "paso4_pdf",  "imprime2",  "vamos"};
    // Maps each section to programs to run against it. A section missing here is skipped by the
    // loop below, so a new one needs an entry to be covered.
    const QHash<QString, QStringList> readers{
        {"carpetas", files},
        {"impresion", files},
        {"red", {"vamos", "aaa_envio_watsapp"}},
        {"correo_a", {"vamos", "enviacorreos"}},
        {"correo_b", {"vamos2"}},
        {"whatsapp", {"aaa_envio_watsapp", "vamos"}},
        {"acepta", {"acepta"}},
    };
    for (const Setting& setting : everyArea().settings)
        if (readers.contains(setting.section)) tryBadValues(setting, readers[setting.section]);
}

// One routine reads the sections of all the databases.
TEST_P(BadSettingTest, EverySettingOfADatabaseIsTakenAsDataOrRefusedWithAReason) {
    for (const Setting& setting : databaseSettings())
        if (setting.section == nameOf(Db::colegio)) tryBadValues(setting, {"acceso_odbc"});
}

} // namespace
} // namespace fichero
