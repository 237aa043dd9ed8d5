/*
 * Runs the school's batch programs against sample data and checks what a caller sees of them: exit
 * status, messages, console output and the tables left behind. Many cases follow one pattern:
 * damage a table or a value, take a snapshot, run the program, read the last message and compare a
 * second snapshot with the first. Programs run inside the test's process where messages and tables
 * are enough, and as a separate process where locks, the display or standard output matter.
 */
#include "core/years.h"
#include "loads_test.h"
#include "start/setup.h"
#include "support/user.h"
#include "temp/school/tables.h"
#include "ui/message_boxes.h"

namespace fichero {
namespace {

using testing::ElementsAre;

class SchoolProgramsTest : public LoadsTest {
protected:
    // The fixture is built anew for each test, so each starts with sample rows in both databases,
    // whatever an earlier test did to its tables.
    SchoolProgramsTest() {
        fillSampleIfEmpty(services, Db::colegio);
        fillSampleIfEmpty(services, Db::local);
    }
};
ON_BOTH_ENGINES(SchoolProgramsTest);

TEST_P(SchoolProgramsTest, EachHasWorkInTheSample) {
    for (const QString program :
         {"carga", "carga_extras", "carga_masotros", "carga_masalum", "carga_encuestas", "carga_todos",
          "carga_curso", "aaacorpo", "aaaadalemix", "carga_masiva_2025_hacerpimero",
          "carga_masiva_borra_2025", "carga_masiva_kaveno2026", "cargacursonuevos", "carganuevos",
          "aaaaaaecomamaria", "acceso_odbc"}) {
        // Taken inside the loop, so a program has to change something itself, on top of what the
        // programs before it have left.
        const QStringList before = snapshot();
        EXPECT_EQ(runBatchProgram(program), 0) << program;
        EXPECT_NE(snapshot(), before) << program;
    }
}

TEST_P(SchoolProgramsTest, WithoutTheSchoolTheySaySoAndNothingElse) {
    set("colegio", "motor", "odbc");
    set("colegio", "servidor", "127.0.0.1");
    set("colegio", "controlador", "no such driver");
    // A connection that is already open would not notice the new settings; once it is closed, the
    // next use has to connect with them and fails.
    db().close();
    for (const BatchProgram& program : loadsArea().programs) {
        // This one marks rows of a local copy and works with the school out of reach, so it has no
        // failed connection to report.
        if (program.name == "carga_masiva_2025_hacerpimero") continue;
        EXPECT_EQ(runBatchProgram(program.name), 1) << program.name;
        EXPECT_THAT(messages.take(), ElementsAre("no se conecta")) << program.name;
    }
}

TEST_P(SchoolProgramsTest, ALocalTableOfAnotherShapeIsRefusedBeforeAnythingIsWritten) {
    // The rows stay, under the columns that the operator's tool gave them.
    const auto reshape = [&](const QString& table, const QString& columns) {
        // CREATE TABLE AS SELECT copies rows and column names but no keys or checks. The old table
        // is moved aside first because the new one takes its name and reads from it, and "viejo"
        // is dropped at the end so that the name is free for the next case.
        Database& local = db(Db::local);
        local.execute(Sql("ALTER TABLE " + table + " RENAME TO viejo"));
        local.execute(Sql("CREATE TABLE " + table + " AS SELECT " + columns + " FROM viejo"));
        local.execute(Sql("DROP TABLE viejo"));
    };
    // As the sqlite3 shell makes a missing table when it imports a file: the file's header names the columns.
    const auto importAnew = [&](const QString& table, const QString& header) {
        QFile csv(home.filePath(table + ".csv"));
        ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
        // The rows are read before the table is dropped, as they are all that the new one will be
        // filled from.
        const QStringList lines = rows(Sql("SELECT " + header + " FROM " + table), Db::local);
        QString text = header + '\n' + lines.join('\n');
        // Rows come back with their fields joined by "|", so turning these into commas makes CSV,
        // provided that no value contains either sign.
        csv.write(text.replace('|', ',').toUtf8());
        csv.close();
        // The shell takes the first line as column names only when the table does not exist; with
        // the table still there, the header would be imported as a row.
        db(Db::local).execute(Sql("DROP TABLE " + table));
        QProcess shell;
        shell.start("sqlite3", {home.filePath("local.db"), ".import --csv " + csv.fileName() + ' ' + table});
        EXPECT_EQ(waitFor(shell).status, 0);
    };

    struct Case {
        QString program, table;
        // Run in the loop just before its own program, so the change of one case does not disturb
        // the cases ahead of it.
        std::function<void()> change;
        QString difference;
    };
    const Case cases[]{
        {"carga", "zencuestas", [&] { importAnew("zencuestas", "rut,ano,unico,apepat"); },
         "Le faltan: apemat, nombres, artisvisua"},
        {"carga_masotros", "zmatotros",
         [&] {
             QStringList columns = zmatotros().columnNames();
             // Indexes count from 0 and the message from 1: swapping 3 and 4 puts matalum fourth,
             // where patalum belongs.
             columns.swapItemsAt(3, 4);
             reshape("zmatotros", columns.join(", "));
         },
         "Tiene sus columnas en otro orden: la 4.ª es matalum y debe ser patalum."},
        // Read after the students have been inserted, in the same transaction.
        {"carga_masiva_kaveno2026", "wmatpadre", [&] { reshape("wmatpadre", "*, 'X' AS nota"); },
         "Le sobran: nota."},
        // Tables read or written by name need their columns, in any order.
        {"aaacorpo", "zextras", [&] { reshape("zextras", "curso AS cursos, rutalum, ano"); },
         "Le faltan: curso."},
        {"aaaadalemix", "uumatalumno", [&] { reshape("uumatalumno", "rutalum, ano"); }, "Le faltan: va."},
    };
    for (const auto& [program, table, change, difference] : cases) {
        SCOPED_TRACE(program.toStdString());
        change();
        // Taken after the change, so that the altered table counts as the state to be kept.
        const QStringList before = snapshot();
        EXPECT_EQ(runBatchProgram(program), 1);
        // Stops the test here if nothing was said, since back() on an empty list is undefined.
        ASSERT_FALSE(messages.shown.empty());
        // The refusal is the last message; a program may have announced its connection before it.
        const Message refusal = messages.shown.back();
        EXPECT_EQ(refusal.text, "La tabla local «" + table + "» no tiene las columnas que se esperan.");
        EXPECT_THAT(refusal.detail, HasText(difference));
        messages.shown.clear();
        EXPECT_EQ(snapshot(), before);
    }
}

TEST_P(SchoolProgramsTest, AValueTooLongForTheSchoolNamesTheLocalTableColumnAndValueAndLoadsNothing) {
    struct Case {
        QString program, table, column, value;
    };
    const Case cases[]{
        {"carga", "zencuestas", "apepat", "DE LA FUENTE ALVORÁN BRENDAL"},
        {"carga_extras", "zmatextras", "alumnacio", "CHILENA Y PERUANA"},
        // Read inside the transaction that has inserted the students by then.
        {"carga_masiva_kaveno2026", "wcursoformados", "cursos", "PRIMERO BASICO ESPECIAL"},
        {"cargacursonuevos", "nuevos2023", "valido", "SEPTIMO BASICO A"},
        {"aaacorpo", "zextras", "curso", "QUINTO BASICO A Y B"},
    };
    for (const auto& [program, table, column, value] : cases) {
        SCOPED_TRACE(program.toStdString());
        // As a table that the operator made holds it: without the checks that the installation gives its own.
        Database& local = db(Db::local);
        local.execute(Sql("ALTER TABLE " + table + " RENAME TO viejo"));
        local.execute(Sql("CREATE TABLE " + table + " AS SELECT * FROM viejo"));
        local.execute(Sql("DROP TABLE viejo"));
        // Every row gets the value, so the program meets it whichever rows it selects.
        local.execute(Sql("UPDATE " + table + " SET " + column + " = ?", value));
        const QStringList before = snapshot();

        EXPECT_EQ(runBatchProgram(program), 1);
        ASSERT_FALSE(messages.shown.empty());
        const Message refusal = messages.shown.back();
        // The text is compared only up to the RUT, which depends on the row that the program met
        // first.
        EXPECT_THAT(refusal.text,
                    HasText(QString("No se cargó nada: el valor «%1» de la columna %2 de la tabla "
                                    "local «%3» (fila del RUT «")
                                .arg(value, column, table)));
        // size() counts UTF-16 units, which equal characters for these values: "CHILENA Y PERUANA"
        // gives 17.
        EXPECT_THAT(refusal.detail, HasText(QString("Tiene %1 caracteres").arg(value.size())));
        messages.shown.clear();
        EXPECT_EQ(snapshot(), before);
    }
}

TEST_P(SchoolProgramsTest, AValueIsCountedInCharactersAsTheSchoolsColumnsCountThem) {
    Database& local = db(Db::local);
    local.execute("ALTER TABLE zencuestas RENAME TO viejo");
    local.execute("CREATE TABLE zencuestas AS SELECT * FROM viejo");
    local.execute("DROP TABLE viejo");
    const int width = encuestas().width("apepat");
    // One character, but two UTF-16 units in a QString. A count by size() would see twice the
    // width in the first value below and refuse it.
    const QString emoji = "😀";
    // Without the sample's surveys, the DISTINCT query below sees only what the load has stored.
    db().remove(encuestas());

    local.execute(Sql("UPDATE zencuestas SET apepat = ?", emoji.repeated(width)));
    EXPECT_EQ(runBatchProgram("carga"), 0);
    EXPECT_THAT(rows(Sql("SELECT DISTINCT apepat FROM encuestas WHERE ano = ?", years::rollOverTo)),
                ElementsAre(emoji.repeated(width)));

    // One character more than the column admits. The rows of the first run stay in the school and
    // belong to the snapshot.
    local.execute(Sql("UPDATE zencuestas SET apepat = ?", emoji.repeated(width + 1)));
    const QStringList before = snapshot();
    // A successful carga announces its connection; clearing that leaves only what the second run
    // says.
    messages.shown.clear();
    EXPECT_EQ(runBatchProgram("carga"), 1);
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_THAT(messages.shown.back().detail,
                HasText(QString("Tiene %1 caracteres y la columna apepat de encuestas admite %2.")
                            .arg(width + 1)
                            .arg(width)));
    EXPECT_EQ(snapshot(), before);
}

TEST_P(SchoolProgramsTest, ASchoolTableWithoutAColumnThatALoadWritesIsNamedAndNothingIsLoaded) {
    struct Case {
        QString program, table;
        // One missing column and several are worded differently, hence cases of both kinds.
        QStringList dropped;
        QString told;
    };
    const Case cases[]{
        {"carganuevos", "listanuevos", {"lohizo"}, "le falta la columna lohizo."},
        {"aaaaaaecomamaria",
         "listanuevos",
         {"nombre", "escala", "correos"},
         "le faltan las columnas nombre, escala, correos."},
        // Written by position, inside the transaction that has inserted the students by then.
        {"carga_masiva_kaveno2026", "matotros", {"obsapo"}, "le falta la columna obsapo."},
        {"carga_extras", "matextras", {"retfono"}, "le falta la columna retfono."},
        {"carga_todos", "matpadre", {"tecobs"}, "le falta la columna tecobs."},
        {"carga_curso", "cursoalumno", {"letra"}, "le falta la columna letra."},
    };
    const std::vector<TableLayout> tables = tablesOf(Db::colegio);
    for (const auto& [program, table, dropped, told] : cases) {
        SCOPED_TRACE(program.toStdString());
        // A copy, so that the full layout in `tables` is still there to rebuild the table at the
        // end of the turn.
        TableLayout narrower = *std::ranges::find(tables, table, &TableLayout::name);
        narrower.drop(dropped);
        db().execute(Sql("DROP TABLE " + table));
        // The narrower table starts empty, so the refusal has to come from its columns and not
        // from any row in it.
        db().create(narrower);
        const QStringList before = snapshot();

        EXPECT_EQ(runBatchProgram(program), 1);
        ASSERT_FALSE(messages.shown.empty());
        const Message refusal = messages.shown.back();
        EXPECT_EQ(refusal.text, "No se cargó nada: a la tabla «" + table + "» de «colegio» " + told);
        EXPECT_THAT(refusal.detail, HasText("La carga escribe en ella "));
        messages.shown.clear();
        EXPECT_EQ(snapshot(), before);

        // The full table is put back because later cases need it: listanuevos is used by two cases
        // in a row, and the second must miss only its own three columns.
        db().execute(Sql("DROP TABLE " + table));
        db().create(*std::ranges::find(tables, table, &TableLayout::name));
    }
}

TEST_P(SchoolProgramsTest, WhatALoadLeavesEmptyIsStoredAsABlank) {
    const QStringList loaded{"matalumno", "matapoderado", "matmadre",   "matpadre",
                             "matotros",  "matextras",    "educacion",  "masalum",
                             "encuestas", "cursoalumno",  "listanuevos"};
    // Erasing first makes sure that the rows examined below come from the loads and not from the
    // sample. The list of the admitted is emptied separately.
    EXPECT_EQ(runBatchProgram("carga_masiva_borra_2025"), 0);
    db().remove(listanuevos());
    // The students are loaded first and aaacorpo runs last, because it only fills in courses of
    // students who are already in matalumno.
    for (const QString program : {"carga_masiva_kaveno2026", "carga", "carga_extras", "carga_masotros",
                                  "carga_masalum", "carga_encuestas", "carga_todos", "carga_curso",
                                  "cargacursonuevos", "carganuevos", "aaaaaaecomamaria", "aaacorpo"})
        EXPECT_EQ(runBatchProgram(program), 0) << program;

    QStringList empty;
    // Taken by value, because the layout of listanuevos is cut down below before its columns are
    // walked.
    for (TableLayout table : tablesOf(Db::colegio)) {
        if (!loaded.contains(table.name)) continue;
        // A table without rows would pass the search for empty texts without proving anything.
        EXPECT_GT(db().count(table), 0) << table.name;
        // One of the two lists of the admitted fills only the first six, which are all that older servers
        // have.
        if (table.name == "listanuevos") table = listanuevos().upTo("cursos");
        // Counts the rows in which a text column has length zero. Anything but "0" puts the column
        // on the list as table.column, so a failure names all the offenders at once.
        for (const ColumnLayout& column : table.columns)
            if (column.type == ColumnType::Text &&
                rows(Sql("SELECT COUNT(*) FROM " + table.name + " WHERE " + storedLength(column.name) +
                         " = 0")) != QStringList{"0"})
                empty << table.name + '.' + column.name;
    }
    EXPECT_THAT(empty, testing::IsEmpty());
}

TEST_P(SchoolProgramsTest, ARunSaysThatItWaitsForADatabaseThatAnotherProgramIsWriting) {
    // The installation writes there too, when a table is missing.
    db(Db::local).execute("DROP TABLE faltan");
    for (const QStringList& arguments :
         {QStringList{"lote", "carga_masiva_2025_hacerpimero"}, QStringList{"instalar"}}) {
        // Held until the program has said that it waits, then released. Released sooner, there
        // might be nothing to wait for; never released, the program could not finish its writing.
        WriteLock synchronisation(home.filePath("local.db"));
        const Outcome outcome =
            runFicheroUntilItSays(home.path(), arguments, [&] { synchronisation.release(); });

        // The whole error output is compared, so the notice must appear exactly once and with
        // nothing beside it.
        EXPECT_EQ(outcome.err, "Esperando la base de datos «local»: otro programa está grabando en ella.\n")
            << arguments.join(' ');
        EXPECT_EQ(outcome.status, 0) << arguments.join(' ');
    }
    // Both programs did their work after the wait: the students are marked, and the dropped table
    // is back, without rows.
    EXPECT_THAT(rows("SELECT DISTINCT va FROM wmatalumno", Db::local), ElementsAre("SI"));
    EXPECT_THAT(rows("SELECT COUNT(*) FROM faltan", Db::local), ElementsAre("0"));
}

TEST_P(SchoolProgramsTest, HelpWarnsAndRunsNothing) {
    const QStringList before = snapshot();
    // The option is honoured both after and before the program's name; in either place it must
    // keep the program from running.
    EXPECT_THAT(runFichero(home.path(), {"lote", "carga_masiva_borra_2025", "--help"}).out,
                HasText("BORRA SIN PREGUNTAR"));
    EXPECT_THAT(runFichero(home.path(), {"lote", "--help", "carganuevos"}).out, HasText("inserta de nuevo"));
    EXPECT_EQ(snapshot(), before);
}

TEST_P(SchoolProgramsTest, TheConnectionTestShowsEveryRowOnTheConsoleOrInAGrid) {
    EXPECT_EQ(runFichero(home.path(), {"lote", "acceso_odbc"}).out,
              "siiiiiiiiiii se conecto\ndato1  dato2\n-----  -----\n" + QString("12     23\n").repeated(4));

    // Real boxes take the place of the recorded messages, so the program behaves as on a desktop.
    // The other services are the fixture's own.
    MessageBoxes boxes;
    const BatchProgram program = loadsArea().programs.back();
    const Services desktop{installation, databases, boxes, clock, printer};
    // The steps follow the windows in order: Return dismisses the message box, then the grid is
    // read and closed. Nothing else would end the modal windows.
    whileModal([&] { EXPECT_EQ(runBatch(program, desktop, {}), 0); },
               {[](User& box) { box.press(Qt::Key_Return); },
                [](User& user) {
                    // Each run adds four rows and shows all there are: the console run above
                    // showed 4, this second one shows 4 + 4 = 8.
                    EXPECT_EQ(user.gridRows("filas"), QStringList(8, "12|23"));
                    user.expectFitsScreen("acceso_odbc");
                    user.click("Cerrar");
                }});
}

TEST_P(SchoolProgramsTest, ADisplayOutOfReachLeavesABatchProgramOnTheConsoleAndAWindowUnopened) {
    // Like the display of a forwarded session that has been closed.
    const auto underLostDisplay = [&](const QStringList& arguments) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // These could lead Qt to another display or platform, or carry over the session's X
        // credentials. Without them DISPLAY alone decides.
        for (const char* variable : {"WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY"})
            environment.remove(variable);
        // A local display number so high that no X server is expected to answer there.
        environment.insert("DISPLAY", ":64999");
        environment.insert("FICHERO_HOME", home.path());
        process.setProcessEnvironment(environment);
        process.start(ficheroProgram(), arguments);
        return waitFor(process);
    };
    const QStringList before = rows("SELECT COUNT(*) FROM encuestas");
    const Outcome batch = underLostDisplay({"lote", "carga"});
    EXPECT_EQ(batch.status, 0) << batch.err.toStdString();
    EXPECT_EQ(batch.out, "SI SE CONECTO EL CORIMBETA\n");
    // carga inserts its surveys at every run, so a changed count shows that it really loaded and
    // did not merely print its greeting.
    EXPECT_NE(rows("SELECT COUNT(*) FROM encuestas"), before);

    const Outcome window = underLostDisplay({"iniciarmat2024"});
    // This command needs a window, so for it the lost display is an error, whereas the batch
    // program above ends with 0.
    EXPECT_EQ(window.status, 1);
    EXPECT_THAT(window.err, HasText("No hay pantalla donde abrir una ventana."));
}

TEST_P(SchoolProgramsTest, AListingThatCannotBeWrittenOutIsAFailure) {
    QProcess process;
    // Linux lets this device be opened but fails each write to it as if the disk were full. The
    // error may therefore show only when buffered output is flushed, and the program must still
    // end with 1.
    process.setStandardOutputFile("/dev/full");
    startFichero(process, home.path(), {"lote", "acceso_odbc", "--consola"});
    const Outcome outcome = waitFor(process);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.err, HasText("No se pudo escribir en la salida estándar."));
}

} // namespace
} // namespace fichero
