/*
 * Runs the database layer against real tables, through rows written as structs and read back
 * either as structs or as text. The first tests cover values, refused rows and transactions, then
 * RUT look-ups and counters drawn by several stations at once. The later ones bring in a second
 * program that holds a lock, cuts the connection or crosses updates, to show when a transaction is
 * waited for, run again or given up. The fixtures create the tables that their tests share, and
 * each test then fills them itself. A patience object lent to the databases must be taken back
 * before it goes out of scope.
 */
#include "start/areas/area.h"
#include "support/installation_test.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <future>
#include <thread>

namespace fichero {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The defaults are what a row of empty or NULL columns reads as. The comparison takes in every
// member, so an expected row must also carry the right rowid.
struct Thing {
    QString code, note;
    qint64 phone = 0;
    QDate day;
    Decimal amount;
    qint64 rowid = 0;

    bool operator==(const Thing&) const = default;
};

// The order of the columns matters: a table with other column names is read by position into these
// same members. The identity column comes last, so a table without it still fits.
const auto things = Table<Thing>("things", {{"code", &Thing::code, Text{6}},
                                            {"note", &Thing::note, LongText{}},
                                            {"phone", &Thing::phone},
                                            {"seen", &Thing::day},
                                            {"amount", &Thing::amount},
                                            {"rowid", &Thing::rowid, Identity{}}})
                        .indexed({"code"});

class DatabaseTest : public InstallationTest {
protected:
    DatabaseTest() { db().create(things); }
};
ON_BOTH_ENGINES(DatabaseTest);

TEST_P(DatabaseTest, EveryKindOfValueComesBackAsItWent) {
    // The code fills its six characters exactly, with an accent and a quote among them. The note
    // would break a statement built by pasting values in, its question mark would pass for a
    // parameter, and its length goes far beyond an ordinary text column. The amount uses all six
    // decimals.
    const Thing full{"Ñandú'",
                     "'); DROP TABLE things; -- ?\n" + QString(9000, u'é'),
                     56'912'345'678'901,
                     QDate(2024, 2, 29),
                     *Decimal::parse("-1925925.613501"),
                     1};
    // No rowid is given for the second row, and the database numbers it 2.
    db().insertAll(things, {full, {}});

    EXPECT_EQ(db().first(things, Sql("WHERE code = ?", "Ñandú'  ")), full);
    // An empty code and a missing date are stored as values, not as NULL, so a plain equality
    // finds them. The date stored for "none" is 1900-01-01, and it reads back as a null QDate.
    EXPECT_EQ(db().first(things, Sql("WHERE code = ? AND seen = ?", " ", QDate())), Thing{.rowid = 2});
    EXPECT_THAT(rows("SELECT seen FROM things WHERE code IS NOT NULL AND rowid = 2"),
                ElementsAre("1900-01-01"));
}

TEST_P(DatabaseTest, AnOlderServersTableIsReadByPositionWithItsNullsAndTimes) {
    db().execute("CREATE TABLE old (c1 VARCHAR(9), c2 VARCHAR(9), c3 NUMERIC(9, 2), c4 TIMESTAMP, c5 FLOAT)");
    db().execute("INSERT INTO old VALUES ('A  ', NULL, 56, '2024-03-15 10:30:00', 0.1)");
    db().execute("INSERT INTO old VALUES (NULL, NULL, NULL, NULL, NULL), (NULL, NULL, NULL, NULL, 0.00005)");

    // Five columns are read into a table of six, which leaves rowid at 0. Padding blanks and the
    // time of day are dropped. A float of 0.00005 is commonly written 5e-05, an exponent form that
    // Decimal::parse refuses in text, yet it has to arrive exact.
    EXPECT_THAT(db().select(things.named("old")),
                ElementsAre(Thing{"A", "", 56, QDate(2024, 3, 15), *Decimal::parse("0.1")}, Thing{},
                            Thing{.amount = *Decimal::parse("0.00005")}));
}

// Gives the detail of a DatabaseError, or a text that no expected message contains, so that an
// action which wrongly succeeds fails its match legibly. Any other exception passes through and
// fails the test.
QString errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const DatabaseError& error) {
        return error.detail();
    }
    return "no error";
}

TEST_P(DatabaseTest, ARefusedRowIsNamedAndUndoesItsWholeTransaction) {
    std::vector<Thing> many(700, {.code = "OK", .note = "SECRET"});
    // Eight characters do not fit in six. At position 600 the row has hundreds of good ones before
    // it, and the count of 0 below shows that those were undone too.
    many[600].code = "TOO LONG";

    const QString error = errorOf([&] { db().insertAll(things, many); });
    EXPECT_THAT(error, HasText("Fila rechazada en «things»: code «TOO LONG».\n"));
    // The message names the row by its code and keeps the rest of its contents out.
    EXPECT_THAT(error, testing::Not(HasText("SECRET")));
    EXPECT_EQ(db().count(things), 0);

    db().insertAll(things, {{.code = "A", .phone = 1}, {.code = "B", .phone = 2}});
    const std::vector<Thing> changes{{.code = "C", .phone = 1}, {.code = "TOO LONG", .phone = 2}};
    // Here the key is the phone, so the refused row is named by phone 2, not by code. The change
    // of A to C was acceptable by itself and must be undone with it.
    EXPECT_THAT(errorOf([&] {
                    db().updateAll(things.only({"code", "phone"}), changes, {"phone"});
                }),
                HasText("«things»: phone 2."));
    EXPECT_THAT(rows("SELECT code FROM things ORDER BY phone"), ElementsAre("A", "B"));

    // One of these rows is too long as well, but the table does not exist, so the error must not
    // be blamed on a row.
    EXPECT_THAT(errorOf([&] { db().insertAll(things.named("nowhere"), changes); }),
                testing::Not(HasText("Fila")));
}

class EmbeddedTest : public DatabaseTest {};
ON_SQLITE(EmbeddedTest);

TEST_P(EmbeddedTest, TheSearchForARefusedRowWritesNothingWhenTheErrorEndedTheTransaction) {
    // RAISE(ROLLBACK) ends the whole transaction, not just the statement. Trying the rows one by
    // one afterwards, to find the refused one, would write "A" outside any transaction and leave
    // it there; hence the count of 0.
    db().execute("CREATE TRIGGER fatal BEFORE INSERT ON things WHEN new.code = 'B' "
                 "BEGIN SELECT RAISE(ROLLBACK, 'fatal'); END");
    EXPECT_THROW(db().insertAll(things, {{.code = "A"}, {.code = "B"}}), DatabaseError);
    EXPECT_EQ(db().count(things), 0);
}

TEST_P(EmbeddedTest, AnImportedValueThatWouldReadAsEmptyIsRefused) {
    // SQLite would by itself store such texts in columns of any of these types. They are a date in
    // another order, a day that 2023 did not have, a phone with blanks and an amount with a
    // decimal comma.
    for (const QString values : {"(seen) VALUES ('15/03/2024')", "(seen) VALUES ('2023-02-29')",
                                 "(phone) VALUES ('9 1234 5678')", "(amount) VALUES ('1,5')"})
        EXPECT_THROW(db().execute(Sql("INSERT INTO things " + values)), DatabaseError) << values;
    // Empty texts and NULL do mean "nothing" and are let in, as are a date followed by a time and
    // numbers written as text.
    db().execute("INSERT INTO things (seen, phone, amount) VALUES ('', '', ''), (NULL, NULL, NULL), "
                 "('2024-02-29 10:30:00', '912345678', '1.5')");
}

TEST_P(DatabaseTest, ATransactionThatWentOnAfterAFailureDoesNotCommit) {
    // The attempt swallows the inner error, so this function returns as if all had gone well. The
    // transaction itself has to remember the failure and throw, or "OK" would be committed without
    // its companion.
    const auto careless = [&] {
        db().insert(things, {.code = "OK"});
        messages.attempt([&] { db().insert(things, {.code = "TOO LONG"}); });
    };
    EXPECT_THROW(db().transaction(careless), DatabaseError);
    EXPECT_EQ(db().count(things), 0);
}

TEST_P(DatabaseTest, ARowThatWasReadAndIsNoLongerThereIsNotWrittenOver) {
    db().insert(things, {.code = "A", .phone = 1});
    // The insert goes first so that there is something to undo when the rewrite finds no row. With
    // "GONE" row B must vanish; with "A" both changes stay.
    const auto save = [&](const QString& code) {
        db().transaction([&] {
            db().insert(things, {.code = "B"});
            db().rewrite(things.only({"phone"}), {.phone = 2}, Sql("WHERE code = ?", code),
                         {"La cosa que se mostró ya no está.", "Vuelva a buscarla."});
        });
    };
    try {
        save("GONE");
        ADD_FAILURE() << "no error";
    } catch (const DatabaseError& error) {
        // The first text given to rewrite becomes the message, with the note that nothing was
        // saved added to it; the second becomes the detail.
        EXPECT_EQ(error.text(), "La cosa que se mostró ya no está. No se grabó nada.");
        EXPECT_EQ(error.detail(), "Vuelva a buscarla.");
    }
    EXPECT_THAT(rows("SELECT code, phone FROM things"), ElementsAre("A|1"));

    save("A");
    EXPECT_THAT(rows("SELECT code, phone FROM things ORDER BY code"), ElementsAre("A|2", "B|0"));
}

// A caller that got an empty list here would take a broken query for an empty table.
TEST_P(DatabaseTest, AFailedReadIsNotNoRows) {
    EXPECT_THROW(db().select(things.named("nowhere")), DatabaseError);
}

TEST_P(DatabaseTest, ManyRowsAreWrittenInFewStatements) {
    std::vector<Thing> many;
    for (int i = 0; i < 600; ++i)
        many.push_back({.code = QString::number(i), .phone = i});
    // Six hundred rows in at most five statements means that they travel in batches, not one by
    // one.
    EXPECT_LE(statementsOf([&] { db().insertAll(things, many); }).size(), 5);

    // The added blank must not keep a code from matching its row. The phone of -1 is there to be
    // ignored, since phone is not among the columns being changed.
    for (Thing& thing : many)
        thing = {thing.code + ' ', "NEW", -1, QDate(2024, 1, 2), *Decimal::parse("1.5")};
    // Two changes now name code 599, the first and the last, and the last one wins. Nobody names
    // code 0, so that row keeps its empty values and 599 of the 600 rows end up with the new date.
    many.front() = {.code = "599", .note = "OVERRULED"};
    const auto changing = things.only({"code", "note", "seen", "amount"});
    EXPECT_LE(statementsOf([&] { db().updateAll(changing, many, {"code"}); }).size(), 5);

    EXPECT_THAT(
        rows("SELECT code, note, phone, seen, amount FROM things WHERE phone IN (0, 599) ORDER BY phone"),
        ElementsAre("0||0|1900-01-01|0", "599|NEW|599|2024-01-02|1.5"));
    EXPECT_EQ(db().count(things, Sql("WHERE seen = ?", QDate(2024, 1, 2))), 599);
}

struct Person {
    QString rut, note;
};

const auto people =
    Table<Person>("people", {{"rut", &Person::rut, RutText{}}, {"note", &Person::note, Text{10}}})
        .indexed({"rut"});

// Another program may have stored a RUT's "K" in lower case, or left the RUT NULL or empty.
class RutTest : public InstallationTest {
protected:
    RutTest() {
        db().create(people);
        db().insertAll(people, {{"40.000.000-k", "SMALL"},
                                {"40.000.000-K", "CAPITAL"},
                                {"", "EMPTY"},
                                {"12.345.678-5", "OTHER"},
                                {"NULL", "NULL"}});
        // An empty QString is stored as an empty text, so a true NULL has to be put in by a
        // statement of its own. The row is found by its note.
        db().execute("UPDATE people SET rut = NULL WHERE note = 'NULL'");
    }

    QStringList notes(const Sql& where) {
        return rows(Sql("SELECT note FROM people") + where + "ORDER BY note");
    }
};
ON_BOTH_ENGINES(RutTest);

TEST_P(RutTest, AConditionAndAnUpdateFindTheRowsOfEitherSpellingAndNoOther) {
    // The lower case k and the trailing blank of the RUT asked for make no difference: both stored
    // spellings are found.
    EXPECT_THAT(notes(Sql("WHERE") + rutIs("rut", "40.000.000-k ")), ElementsAre("CAPITAL", "SMALL"));
    // An empty RUT is nobody's, not that of every row whose RUT is missing.
    for (const char* nobody : {"", "   "})
        EXPECT_THAT(notes(Sql("WHERE") + rutIs("rut", nobody)), IsEmpty());
    EXPECT_THAT(notes(Sql("WHERE") + rutIs("rut", "12.345.678-5")), ElementsAre("OTHER"));
    db().execute("CREATE TABLE wanted (rut CHAR(12))");
    // The NULL and the empty text in this list must not bring in the rows whose own RUT is
    // missing.
    db().execute("INSERT INTO wanted VALUES ('40.000.000-K'), ('12.345.678-5'), (NULL), ('')");
    EXPECT_THAT(notes(Sql("WHERE") + rutAmong("rut", "rut", Sql("FROM wanted"))),
                ElementsAre("CAPITAL", "OTHER", "SMALL"));

    // The last argument picks the columns that find the row, the first those that are written. One
    // change reaches both spellings and leaves each as it was stored, while the two blank RUTs
    // reach nobody. In the result, NULL and empty both print as nothing.
    db().updateAll(people.only({"note"}),
                   {{"40.000.000-K", "NEW"}, {"", "BLANK"}, {" ", "BLANK"}, {"12.345.678-5", "SAME"}},
                   people.only({"rut"}));
    EXPECT_THAT(rows("SELECT rut, note FROM people ORDER BY note, rut"),
                ElementsAre("|EMPTY", "40.000.000-K|NEW", "40.000.000-k|NEW", "|NULL", "12.345.678-5|SAME"));
}

struct Request {
    QString rut;
    qint64 number = 0;
    QString note;
};

const auto requests = Table<Request>("requests", {{"rut", &Request::rut, RutText{}},
                                                  {"number", &Request::number},
                                                  {"note", &Request::note, Text{10}}})
                          .indexed({"number"});

// Nothing but blanks, dots and dashes is no RUT, as the bare mask of a RUT box is: it finds nobody. A row
// that was read and is named by its own number is written all the same, whatever its RUT holds.
TEST_P(RutTest, TheBareMaskIsNoRutButARowNamedByItsNumberIsWrittenWhateverItsRut) {
    const QString mask = "  .   .   -";
    db().insertAll(people, {{mask, "MASK"}, {mask, "MASK TOO"}});
    EXPECT_THAT(notes(Sql("WHERE") + rutIs("rut", mask)), IsEmpty());
    db().execute("CREATE TABLE wanted (rut CHAR(12))");
    db().execute(Sql("INSERT INTO wanted VALUES (?), ('')", mask));
    EXPECT_THAT(notes(Sql("WHERE") + rutAmong("rut", "rut", Sql("FROM wanted"))), IsEmpty());
    // The stored text and the one asked for are identical, so a plain comparison would have
    // changed two rows.
    db().updateAll(people.only({"note"}), {{mask, "WRITTEN"}}, people.only({"rut"}));
    EXPECT_EQ(db().count(people, Sql("WHERE note = 'WRITTEN'")), 0);

    db().create(requests);
    db().insertAll(requests, {{"NULL", 1, "NULL"},
                              {"", 2, "EMPTY"},
                              {"   ", 3, "BLANK"},
                              {mask, 4, "MASK"},
                              {"40.000.000-K", 5, "RUT"},
                              {"", 6, "OTHER"},
                              {"", 0, "NO NUMBER"},
                              {"40.000.000-K", 7, "SAME RUT"}});
    // As with people, the word NULL only marks the row until this statement empties its RUT.
    db().execute("UPDATE requests SET rut = NULL WHERE note = 'NULL'");
    // Row 6 is left out of the reading and has an empty RUT like row 2. If rows were found by RUT
    // alone, or if an empty one matched any, its note would change too.
    std::vector<Request> read = db().select(requests, "WHERE number <> 6 ORDER BY number");
    for (Request& request : read)
        request.note += '*';
    // The number now says which row is meant, so a missing RUT no longer stops the write. The RUT
    // stays among the columns compared.
    const auto named = requests.only({"rut", "number"}).namingRowsBy({"number"});
    db().updateAll(requests.only({"note"}), read, named);
    // Under its number, a RUT still keeps off another's row.
    db().updateAll(requests.only({"note"}), {{"", 5, "LOST"}, {"12.345.678-5", 7, "LOST"}}, named);
    // Row 0 was read and sent back with its asterisk, but a number of 0 names no row, so it keeps
    // its note. Row 5 was then offered an empty RUT and row 7 someone else's; neither matches
    // 40.000.000-K, so "LOST" appears nowhere.
    EXPECT_THAT(rows("SELECT number, note FROM requests ORDER BY number"),
                ElementsAre("0|NO NUMBER", "1|NULL*", "2|EMPTY*", "3|BLANK*", "4|MASK*", "5|RUT*", "6|OTHER",
                            "7|SAME RUT*"));

    EXPECT_THAT(rows(Sql("SELECT number FROM requests WHERE") + holdsNoRut("rut") + "ORDER BY number"),
                ElementsAre("0", "1", "2", "3", "4", "6"));
}

class EmbeddedRutTest : public RutTest {};
ON_SQLITE(EmbeddedRutTest);

// Each spelling is looked up in the index ("SEARCH ... (rut=?)"), never by reading the whole table. (The
// update's VALUES take their types from subqueries that read no row, which the plan lists as scans.)
TEST_P(EmbeddedRutTest, TheLookUpsKeepToTheIndex) {
    // The plan is asked for without values to bind, so each question mark becomes NULL. The
    // statement is taken by value because replace changes it in place.
    const auto plan = [&](QString statement) {
        return rows(Sql("EXPLAIN QUERY PLAN " + statement.replace('?', "NULL")));
    };
    // The update is caught as it is really sent, so the plan examined is that of the statement in
    // use. The filter drops whatever else was run along with it.
    const QStringList update =
        statementsOf([&] {
            db().updateAll(people.only({"note"}), {{"40.000.000-K", "NEW"}}, people.only({"rut"}));
        }).filter(QRegularExpression("^UPDATE"));
    // This has to stop the test, since front() must not be called on an empty list.
    ASSERT_EQ(update.size(), 1);
    EXPECT_THAT(plan(update.front()), testing::Contains(HasText("ix_people_rut (rut=?)")));

    db().execute("CREATE TABLE wanted (rut TEXT)");
    for (const Sql& where : {rutIs("rut", "40.000.000-K"), rutAmong("rut", "rut", Sql("FROM wanted"))}) {
        const QStringList steps = plan("SELECT * FROM people WHERE " + where.text);
        EXPECT_THAT(steps, testing::Contains(HasText("ix_people_rut (rut=?)")));
        EXPECT_THAT(steps, testing::Not(testing::Contains(HasText("SCAN people"))));
    }
}

TEST_P(DatabaseTest, ACounterWithoutItsRowIsAnError) {
    // The starting value counts as already given: from 41 the first draw is 42. Once the row is
    // removed there is nothing to count from, and the draw must fail instead of starting over with
    // numbers already used.
    const auto counter = counterTable("tickets", "given", 41);
    db().create(counter);
    EXPECT_EQ(db().draw(counter), 42);

    db().remove(counter);
    EXPECT_THROW(db().draw(counter), DatabaseError);
}

TEST_P(DatabaseTest, ACounterOfSeveralRowsGivesTheNextOfTheGreatestAndLeavesItInEveryRow) {
    const auto counter = counterTable("tickets", "given", 7);
    db().create(counter);
    // With rows of 7 and 5000 the next value is 5001, not 8. Writing it into both rows keeps a
    // later draw right whichever row it reads.
    db().insert(counter, {5000});
    EXPECT_EQ(db().draw(counter), 5001);
    EXPECT_THAT(rows("SELECT given FROM tickets"), ElementsAre("5001", "5001"));

    // Four stations draw 20 values each, 80 in all, so after 5001 they must be exactly 5002 to
    // 5081. Equal counts of distinct values and numbers in the range leave no room for repeats or
    // gaps.
    runStations(4, [&](int, const Services& station) {
        Database& school = station.databases[Db::colegio];
        for (int i = 0; i < 20; ++i)
            school.insert(things, {.phone = school.draw(counter)});
    });
    EXPECT_THAT(rows("SELECT COUNT(DISTINCT phone), MIN(phone), MAX(phone) FROM things"),
                ElementsAre("80|5002|5081"));
    EXPECT_THAT(rows("SELECT given FROM tickets"), ElementsAre("5081", "5081"));
}

TEST_P(DatabaseTest, EightProcessesNeverDrawTheSameValue) {
    const auto counter = counterTable("tickets", "given", 0);
    db().create(counter);

    runStations(8, [&](int, const Services& station) {
        Database& school = station.databases[Db::colegio];
        for (int i = 0; i < 50; ++i)
            school.insert(things, {.phone = school.draw(counter)});
    });
    // Eight times 50 is 400. As many distinct values as rows rules out repeats, and a greatest
    // value of 400 shows that none was skipped.
    EXPECT_THAT(rows("SELECT COUNT(*), COUNT(DISTINCT phone), MAX(phone) FROM things"),
                ElementsAre("400|400|400"));
}

// Lets the other program finish at the first moment of the wait, and hears which database it was.
class Releasing : public Patience {
public:
    explicit Releasing(WriteLock& other) : other_(other) {}
    // Letting go of the lock before returning true, which asks for another try, means that the
    // write can get through the next time.
    bool wait(Db db, std::chrono::milliseconds /*waited*/) override {
        waitedFor << nameOf(db);
        other_.release();
        return true;
    }
    void endWait(Db /*db*/) override { ++waits; }
    int waits = 0;
    QStringList waitedFor;

private:
    // Must outlive this object, so the tests declare the lock first.
    WriteLock& other_;
};

TEST_P(DatabaseTest, AWriteThatWaitedForAnotherProgramIsSavedOnceAndToldAsSaved) {
    const auto others = things.named("others");
    db().create(others);
    // Earlier writes may already be listed. Remembering the length lets the test look at just
    // those that this transaction adds.
    const size_t ended = db().endedWrites().size();
    WriteLock synchronisation(installation, Db::colegio, others.name);
    Releasing patience(synchronisation);
    databases.bePatient(&patience);
    // The insert into "things" succeeds and the one into "others" meets the lock, so the work is
    // run a second time. "A" must still be there once, and each table must be told once, as
    // committed.
    db().transaction([&] {
        db().insert(things, {.code = "A"});
        db().insert(others, {.code = "B"});
    });
    // The patience is a local object, so the databases must let go of its address before the test
    // returns.
    databases.bePatient(nullptr);

    EXPECT_EQ(patience.waits, 1);
    EXPECT_THAT(rows("SELECT code FROM things UNION ALL SELECT code FROM others"), ElementsAre("A", "B"));
    std::vector<std::pair<QString, EndedWrite::Outcome>> outcomes;
    for (size_t i = ended; i < db().endedWrites().size(); ++i)
        outcomes.emplace_back(db().endedWrites()[i].table, db().endedWrites()[i].outcome);
    EXPECT_THAT(outcomes, testing::UnorderedElementsAre(testing::Pair("things", EndedWrite::Committed),
                                                        testing::Pair("others", EndedWrite::Committed)));
}

TEST(Dialect, EveryTableHasItsSqlServerStatements) {
    // A set, because tables of different databases may give the same statement, which needs to be
    // parsed once. The statements are built and handed over as text, with no SQL Server connection
    // opened here.
    QSet<QString> statements{lockStatement(Dialect::SqlServer, "things"),
                             tableNamesQuery(Dialect::SqlServer)};
    std::vector<TableLayout> tables{things};
    for (const Db db : everyDb)
        if (db != Db::local) std::ranges::copy(tablesOf(db), std::back_inserter(tables));

    for (const TableLayout& table : tables)
        for (const QString& statement : createStatements(Dialect::SqlServer, table))
            statements << statement;
    EXPECT_THAT(statements, testing::Contains(HasText("(code NCHAR(6) DEFAULT '', note NVARCHAR(MAX)")));
    submitToTsqlParser(statements);
}

class ServerTest : public DatabaseTest {
protected:
    // Ends the station's connections from outside, through a second set of databases. The
    // application name is compared with the schema so that unrelated sessions are left alone, and
    // the asking connection spares itself. The 5000 makes the server wait up to five seconds for
    // each to be gone, so that the next statement surely meets a dead connection.
    void dropConnection() {
        Databases other(installation);
        other[Db::colegio].forEachRow("SELECT pg_terminate_backend(pid, 5000) FROM pg_stat_activity WHERE "
                                      "application_name = current_schema() AND pid <> pg_backend_pid()",
                                      [](const ResultRow&) {});
    }
};
INSTANTIATE_TEST_SUITE_P(, ServerTest, testing::Values(Engine::Postgres), engineName);

// Outside a transaction nothing is lost with the connection, so the next statement opens a new one
// quietly, whether it writes or reads.
TEST_P(ServerTest, AConnectionLostWhileIdleIsOpenedAgain) {
    dropConnection();
    db().insert(things, {.code = "A"});
    dropConnection();
    EXPECT_EQ(db().count(things), 1);
}

TEST_P(ServerTest, ADataSourceIsReachedAlsoWhenItsOptionsNameTheServer) {
    const QString file = home.filePath("odbc.ini");
    QFile ini(file);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // The data source names no server on purpose: the address comes from the options set below,
    // put before those already in use.
    ini.write("[fichero_prueba]\nDriver = PostgreSQL Unicode\nDatabase = postgres\n");
    ini.close();
    qputenv("ODBCINI", QFile::encodeName(file));
    // The variable belongs to the whole process, so it is removed even if the test ends early.
    const auto restore = qScopeGuard([] { qunsetenv("ODBCINI"); });

    const Setting options{"colegio", "opciones"};
    set("colegio", "origen", "fichero_prueba");
    set(options, "SERVER=127.0.0.1;" + installation.text(options));
    // Closing makes the next statement connect again, this time with the new settings.
    db().close();
    db().insert(things, {.code = "A"});
    EXPECT_EQ(db().count(things), 1);
}

TEST_P(ServerTest, AConnectionLostInATransactionWritesNothing) {
    // If the second insert went out on a fresh connection, "B" would be saved without "A". Inside
    // a transaction a lost connection must therefore be an error.
    const auto halfway = [&] {
        db().insert(things, {.code = "A"});
        dropConnection();
        db().insert(things, {.code = "B"});
    };
    EXPECT_THROW(db().transaction(halfway), DatabaseError);

    // Here the connection goes after the last insert, so it is the commit that finds it dead. The
    // program cannot tell whether the server got that far, and so the message asks the user to
    // check instead of saying that nothing was saved.
    const auto atCommit = [&] {
        db().insert(things, {.code = "A"});
        dropConnection();
    };
    messages.attempt([&] { db().transaction(atCommit); });
    EXPECT_THAT(messages.take(), ElementsAre(HasText("Revise si quedó grabado")));
    EXPECT_THAT(db().select(things), IsEmpty());
}

// The server finds a deadlock only after a statement has waited this long, and there where it waits.
// Below the station's own lock wait, the station that waits last is the one that finds it, and is refused.
void findDeadlocksSoon(Database& database) {
    // In milliseconds, and for this connection alone; the other writer keeps the server's longer
    // default.
    database.execute("SET deadlock_timeout = 50");
}

// Another program that takes the row of code "2", then, when told, waits for that of code "1".
class CrossingWriter {
public:
    explicit CrossingWriter(const Installation& installation)
        : corcon_(sourceOf(Db::colegio, installation).corcon) {
        // Started in the body, once every member that the thread uses exists. Waiting here means
        // that row "2" is already held when the constructor returns.
        thread_ = std::thread([this] { work(); });
        holding_.get_future().wait();
    }
    // A thread still running when its std::thread is destroyed would end the program, and this one
    // waits until it is told to go on.
    ~CrossingWriter() { finish(); }
    CrossingWriter(const CrossingWriter&) = delete;
    CrossingWriter& operator=(const CrossingWriter&) = delete;

    void takeTheOtherRow() {
        // A promise can be fulfilled once; a second set_value would throw. The test, finish and
        // the destructor may all come through here.
        if (!told_) go_.set_value();
        told_ = true;
    }

    // What went wrong, once it has committed.
    QString finish() {
        takeTheOtherRow();
        if (thread_.joinable()) thread_.join();
        // Read after the join, so the thread is no longer writing it.
        return error_;
    }

private:
    // Qt allows a connection to be used only in the thread that made it, so it is opened, used and
    // removed here. The inner block destroys the query and the database first, as removeDatabase
    // requires.
    void work() {
        const QString name = "crossing writer";
        {
            QSqlDatabase database = QSqlDatabase::addDatabase("QODBC", name);
            database.setDatabaseName(corcon_);
            QSqlQuery query(database);
            const bool holds = database.open() && database.transaction() &&
                               query.exec("UPDATE things SET phone = 2 WHERE code = '2'");
            // Signalled even if the row could not be taken, or the constructor would wait for
            // ever. The failure is kept in "holds" and reported at the end.
            holding_.set_value();
            go_.get_future().wait();
            if (!holds || !query.exec("UPDATE things SET phone = 2 WHERE code = '1'") || !database.commit())
                error_ = query.lastError().text() + database.lastError().text();
        }
        QSqlDatabase::removeDatabase(name);
    }

    QString corcon_;
    std::promise<void> holding_, go_;
    bool told_ = false;
    QString error_;
    std::thread thread_;
};

TEST_P(ServerTest, AVictimOfADeadlockIsRunAgain) {
    db().insertAll(things, {{.code = "1"}, {.code = "2"}});
    findDeadlocksSoon(db());
    CrossingWriter other(installation);
    // The main connection is busy inside its transaction, so the look at who is waiting goes
    // through another.
    Databases watcher(installation);
    const auto otherWaits = [&] {
        qint64 waiting = 0;
        watcher[Db::colegio].forEachRow("SELECT COUNT(*) FROM pg_stat_activity WHERE application_name = "
                                        "current_schema() AND wait_event_type = 'Lock'",
                                        [&](const ResultRow& row) { waiting = row.number(0); });
        return waiting > 0;
    };

    int tries = 0;
    EXPECT_NO_THROW(db().transaction([&] {
        db().execute("UPDATE things SET phone = 1 WHERE code = '1'");
        // The crossing is set up on the first try alone. The loop makes sure that the other
        // program is already waiting for row "1" before this one asks for row "2", so that the
        // circle closes here and this side is refused.
        if (++tries == 1) {
            other.takeTheOtherRow();
            QElapsedTimer waited;
            waited.start();
            while (!otherWaits())
                ASSERT_LT(waited.elapsed(), 10'000) << "the other program never waited";
        }
        db().execute("UPDATE things SET phone = phone + 10 WHERE code = '2'");
    }));

    EXPECT_EQ(other.finish(), "");
    // At least two, since the rerun may itself be refused before the other program has finished.
    EXPECT_GE(tries, 2);
    // The other program commits first and leaves 2 in both rows. The rerun then sets row "1" to 1
    // and adds 10 to row "2", which gives 12; adding to the old value would have given 10.
    EXPECT_THAT(rows("SELECT code, phone FROM things ORDER BY code"), ElementsAre("1|1", "2|12"));
}

TEST_P(ServerTest, ATransactionRefusedForSerializationIsRunAgain) {
    db().insert(things, {.code = "1", .phone = 1});
    // As on a server whose transactions see what was committed when they began, and nothing later.
    db().execute("SET SESSION CHARACTERISTICS AS TRANSACTION ISOLATION LEVEL REPEATABLE READ");
    Databases other(installation);

    int tries = 0;
    EXPECT_NO_THROW(db().transaction([&] {
        // The first try reads 1, then the other connection commits 5, and the update is refused
        // because the row changed after the transaction began. The second try reads 5 and writes
        // 6. Keeping the first reading would have written 2 over the other's change.
        const qint64 read = db().first(things)->phone;
        if (++tries == 1) other[Db::colegio].execute("UPDATE things SET phone = 5");
        db().update(things.only({"phone"}), {.phone = read + 1}, "WHERE code = '1'");
    }));

    EXPECT_EQ(tries, 2);
    EXPECT_THAT(rows("SELECT phone FROM things"), ElementsAre("6"));
}

// A transaction on one database open inside one on another, as the referral job's steps have them.
class TwoServersTest : public InstallationTest {
protected:
    TwoServersTest() : InstallationTest({Db::colegio, Db::portal}) {
        for (const Db which : {Db::colegio, Db::portal}) {
            db(which).create(things);
            db(which).create(others);
        }
    }

    // Each try writes to both and then, inside the one on the portal, asks `school` for a lock that
    // another program holds on `others`.
    void nested(const std::function<void(Database& school)>& refused) {
        // The outer transaction belongs to the same database that will refuse, so waiting must
        // restart from here and not from the inner one on the portal. Counting the tries inside it
        // shows that it did.
        db(Db::colegio).transaction([&] {
            ++tries;
            db(Db::colegio).insert(things, {.code = "A"});
            db(Db::portal).transaction([&] {
                db(Db::portal).insert(things, {.code = "B"});
                refused(db(Db::colegio));
            });
        });
    }

    QStringList written() {
        // The order is fixed by the expectations: first the school's two tables, then the
        // portal's.
        return rows("SELECT code FROM things UNION ALL SELECT code FROM others") +
               rows("SELECT code FROM things UNION ALL SELECT code FROM others", Db::portal);
    }

    const Table<Thing> others = things.named("others");
    int tries = 0;
};
INSTANTIATE_TEST_SUITE_P(, TwoServersTest, testing::Values(Engine::Postgres), engineName);

// The driver's default undoes the refused statement alone; with "7.4-0" it leaves the transaction refusing
// every later statement, and with "7.4-1" it undoes the transaction whole.
TEST_P(TwoServersTest, ARefusalIsWaitedForByTheTransactionOfTheDatabaseThatRefused) {
    for (const QString setting : {"", "Protocol=7.4-0;", "Protocol=7.4-1;"}) {
        SCOPED_TRACE(setting.toStdString());
        for (const Db which : {Db::colegio, Db::portal}) {
            addDriverOptions(which, setting);
            // Clears what the round before left, so that each setting starts from empty tables.
            db(which).remove(things);
            db(which).remove(others);
        }
        tries = 0;
        WriteLock synchronisation(installation, Db::colegio, others.name);
        Releasing patience(synchronisation);
        databases.bePatient(&patience);
        EXPECT_NO_THROW(nested([&](Database& school) { school.insert(others, {.code = "C"}); }));
        databases.bePatient(nullptr);

        EXPECT_THAT(patience.waitedFor, ElementsAre("colegio"));
        EXPECT_EQ(tries, 2);
        // A single "B" shows that the portal's insert of the first try was undone along with the
        // school's.
        EXPECT_THAT(written(), ElementsAre("A", "C", "B"));
    }
}

TEST_P(TwoServersTest, AGiveUpNamesTheDatabaseThatRefusedAndTheTableLockedForIt) {
    WriteLock synchronisation(installation, Db::colegio, others.name);
    GivingUp patience;
    databases.bePatient(&patience);
    const size_t ended = db(Db::colegio).endedWrites().size();
    try {
        // A lock alone, with no row written to "others", must still count as a write to that table
        // when the outcome is told.
        nested([&](Database& school) { school.lock(others); });
        ADD_FAILURE() << "no give-up";
    } catch (const BusyError& busy) {
        EXPECT_EQ(busy.text(),
                  "La base de datos «colegio» está ocupada: otro programa está grabando en ella. "
                  "No se grabó nada.");
    }
    databases.bePatient(nullptr);
    // Released before the tables are read, so that the check does not run into the lock itself.
    synchronisation.release();

    EXPECT_THAT(patience.waitedFor, ElementsAre("colegio"));
    std::vector<std::pair<QString, EndedWrite::Outcome>> outcomes;
    for (size_t i = ended; i < db(Db::colegio).endedWrites().size(); ++i)
        outcomes.emplace_back(db(Db::colegio).endedWrites()[i].table,
                              db(Db::colegio).endedWrites()[i].outcome);
    // "things" had its row inserted and "others" was merely locked, yet both are told as undone,
    // once each.
    EXPECT_THAT(outcomes, testing::UnorderedElementsAre(testing::Pair("things", EndedWrite::Undone),
                                                        testing::Pair("others", EndedWrite::Undone)));
    EXPECT_THAT(written(), IsEmpty());
}

} // namespace
} // namespace fichero
