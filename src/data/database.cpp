#include "data/database.h"

#include "core/dates.h"
#include "core/rut.h"
#include "core/text.h"

#include <algorithm>
#include <set>
#include <span>

namespace fichero {
namespace {

// SQL Server takes 1,000 rows and 2,100 parameters a statement.
constexpr size_t mostParameters = 2000;
constexpr size_t mostRows = 250;

using RowSpan = std::span<const void* const>;

QString repeated(const QString& text, size_t times, const QString& separator) {
    return QStringList(static_cast<qsizetype>(times), text).join(separator);
}

TableLayout writable(TableLayout table) {
    std::erase_if(table.columns, [](const ColumnLayout& c) { return c.type == ColumnType::Identity; });
    return table;
}

Sql withValuesOf(const QString& text, const TableLayout& table, RowSpan rows) {
    Sql statement(text);
    statement.values.reserve(rows.size() * table.columns.size());
    for (const void* row : rows)
        for (const ColumnLayout& column : table.columns)
            statement.values.push_back(column.get(row));
    return statement;
}

// A value that tells no row apart: no id, or no text.
bool namesNothing(const Value& value) {
    if (const auto* number = std::get_if<qint64>(&value)) return *number == 0;
    if (const auto* text = std::get_if<QString>(&value)) return text->isEmpty();
    return false;
}

// Whether the key finds `values`' row by something other than its RUT.
bool namedByOwnKey(const TableLayout& key, const std::vector<Value>& values) {
    bool named = false;
    for (size_t i = 0; i < values.size(); ++i)
        if (key.columns[i].namesRow) {
            if (namesNothing(values[i])) return false;
            named = true;
        }
    return named;
}

// An update from two rows with one key would take either of them.
// A RUT in the key that isEmptyRut() refuses is nobody's: such a row updates none, rather than every row
// whose RUT is missing, unless the rest of its key names its own row.
std::vector<const void*> lastOfEachKey(const TableLayout& key, RowSpan rows) {
    std::set<std::vector<Value>> seen;
    std::vector<const void*> kept;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        std::vector<Value> values = withValuesOf({}, key, {&*row, 1}).values;
        bool withoutRut = false;
        for (size_t i = 0; i < values.size(); ++i)
            if (auto* text = std::get_if<QString>(&values[i])) {
                *text = rightTrimmed(*text);
                withoutRut |= key.columns[i].holdsRut && isEmptyRut(*text);
            }
        if (withoutRut && !namedByOwnKey(key, values)) continue;
        if (seen.insert(std::move(values)).second) kept.push_back(*row);
    }
    std::ranges::reverse(kept);
    return kept;
}

struct ValueText {
    QString operator()(const QString& text) const { return "«" + text + "»"; }
    QString operator()(qint64 number) const { return QString::number(number); }
    QString operator()(QDate date) const { return dateText(date); }
    QString operator()(Decimal number) const { return number.toString(); }
};

// One statement for any number of rows.
struct ManyRowWrite {
    const TableLayout& table;
    QStringList key; // names a row in an error; its other columns may hold secrets
    std::function<QString(size_t rows)> text;
    std::vector<Value> lastValues; // bound after those of the rows

    Sql statement(RowSpan rows) const {
        Sql whole = withValuesOf(text(rows.size()), table, rows);
        whole.values.insert(whole.values.end(), lastValues.begin(), lastValues.end());
        return whole;
    }

    QString nameOf(const void* row) const {
        QStringList values;
        QStringList named;
        for (const ColumnLayout& column : table.columns)
            if (key.contains(column.name) && !named.contains(column.name)) {
                values << column.name + ' ' + std::visit(ValueText{}, column.get(row));
                named << column.name;
            }
        return "Fila rechazada en «" + table.name + "»: " + values.join(", ") + '.';
    }
};

// False when it is the connection, the transaction or the table that fails, whatever the row.
bool answers(Database& database, const TableLayout& table) {
    try {
        return database.count(table, "WHERE 1 = 0") == 0;
    } catch (const DatabaseError&) {
        return false;
    }
}

// No engine says which of a statement's rows it refused, so they are sent again one by one. This always
// throws, which undoes them with the rest of the transaction.
void blameRow(Database& database, const ManyRowWrite& write, RowSpan rows, const DatabaseError& refusal) {
    database.transaction([&] {
        const QString resume = resumeStatement(database.dialect());
        if (!resume.isEmpty()) database.execute(Sql(resume));
        for (const void* row : rows) {
            try {
                database.execute(write.statement({&row, 1}));
            } catch (const DatabaseError& alone) {
                if (!answers(database, write.table)) break;
                throw DatabaseError(refusal.text(), write.nameOf(row) + '\n' + alone.detail());
            }
        }
        throw refusal;
    });
}

void sendInChunks(Database& database, const ManyRowWrite& write, RowSpan rows) {
    const size_t size = std::clamp<size_t>(mostParameters / write.table.columns.size(), 1, mostRows);
    database.transaction([&] {
        for (size_t start = 0; start < rows.size(); start += size) {
            const RowSpan chunk = rows.subspan(start, std::min(size, rows.size() - start));
            try {
                database.execute(write.statement(chunk));
            } catch (const ConnectionError&) {
                throw;
            } catch (const DatabaseError& refusal) {
                blameRow(database, write, chunk, refusal);
            }
        }
    });
}

// What keeps the columns that a table has from serving its layout; empty when nothing does. A layout of some
// of the columns names them, and their order does not matter.
QString shapeDifferences(const TableLayout& layout, const QStringList& found) {
    const auto lower = [](QStringList names) {
        for (QString& name : names)
            name = name.toLower();
        return names;
    };
    const QStringList expected = lower(layout.columnNames());
    const QStringList present = lower(found);

    QStringList missing, extra;
    for (qsizetype i = 0; i < expected.size(); ++i)
        if (!present.contains(expected[i])) missing << layout.columns[i].name;
    for (qsizetype i = 0; i < present.size(); ++i)
        if (!expected.contains(present[i])) extra << found[i];

    QStringList said;
    if (!missing.isEmpty()) said << "Le faltan: " + missing.join(", ") + '.';
    if (layout.byName) return said.join(' ');
    if (!extra.isEmpty()) said << "Le sobran: " + extra.join(", ") + '.';
    if (said.isEmpty())
        for (qsizetype i = 0; i < expected.size(); ++i)
            if (expected[i] != present[i]) {
                said << QString("Tiene sus columnas en otro orden: la %1.ª es %2 y debe ser %3.")
                            .arg(i + 1)
                            .arg(found[i], layout.columns[i].name);
                break;
            }
    return said.join(' ');
}

} // namespace

TableLayout Database::byName(TableLayout table) {
    table.byName = true;
    return table;
}

Sql Database::selectStatement(const TableLayout& table) {
    return Sql("SELECT " + (table.byName ? table.columnNames().join(", ") : "*") + " FROM " + table.name);
}

void Database::read(const TableLayout& table, const ResultRow& result, void* row) {
    const int columns = std::min(result.size(), static_cast<int>(table.columns.size()));
    for (int i = 0; i < columns; ++i)
        table.columns[i].set(row, result, i);
}

qint64 Database::count(const TableLayout& table, const Sql& where) {
    qint64 rows = 0;
    forEachRow(Sql("SELECT COUNT(*) FROM " + table.name) + where,
               [&](const ResultRow& result) { rows = result.number(0); });
    return rows;
}

void Database::insertRows(const TableLayout& table, const Rows& rows) {
    checkShape(table);
    if (rows.empty()) return;
    const TableLayout written = writable(table);

    QStringList places;
    for (const ColumnLayout& column : (table.byName ? written : table).columns)
        places << (column.type == ColumnType::Identity ? identityPlaceholder(dialect()) : "?");
    places.removeAll(QString());
    const QString tuple = '(' + places.join(", ") + ')';
    const QString head = "INSERT INTO " + table.name +
                         (table.byName ? " (" + written.columnNames().join(", ") + ')' : "") + " VALUES ";

    const QStringList key = table.indexes.empty() ? written.columnNames().first(1) : table.indexes.front();
    const auto text = [&](size_t count) { return head + repeated(tuple, count, ", "); };
    sendInChunks(*this, {written, key, text}, rows);
}

Sql Database::updateStatement(const TableLayout& table, const void* row) {
    const TableLayout written = writable(table);
    return withValuesOf("UPDATE " + table.name + " SET " + written.columnNames().join(" = ?, ") + " = ?",
                        written, {&row, 1});
}

void Database::updateRows(const TableLayout& written, const Rows& rows, const TableLayout& key,
                          const Sql& where) {
    // A RUT of the key finds its rows under either spelling: with a capital "K" in its place, and after the
    // other columns, with a lower-case "k".
    TableLayout matched = key;
    std::vector<ColumnLayout> otherSpellings;
    for (ColumnLayout& column : matched.columns)
        if (column.holdsRut) {
            column.spelled = rutWithCapitalK;
            otherSpellings.push_back(column);
            otherSpellings.back().spelled = rutWithSmallK;
        }
    TableLayout sent = matched;
    sent.columns.insert(sent.columns.end(), written.columns.begin(), written.columns.end());
    checkShape(byName(sent));
    if (rows.empty()) return;
    sent.columns.insert(sent.columns.end(), otherSpellings.begin(), otherSpellings.end());

    const bool named = std::ranges::any_of(key.columns, &ColumnLayout::namesRow);
    QStringList nulls, matches, assignments;
    size_t otherSpelling = sent.columns.size() - otherSpellings.size();
    for (size_t i = 0; i < sent.columns.size(); ++i) {
        const ColumnLayout& column = sent.columns[i];
        nulls << QString("(SELECT %1 FROM %2 WHERE 1 = 0)").arg(column.name, written.name);
        if (i >= key.columns.size() + written.columns.size()) continue;
        if (i >= key.columns.size())
            assignments << QString("%1 = v.column%2").arg(column.name).arg(i + 1);
        else if (column.holdsRut && named)
            // Without a RUT, the row that the rest of the key names holds none either, in whatever form.
            matches << QString("(%1 IN (v.column%2, v.column%3) OR %4 AND %5)")
                           .arg(column.name)
                           .arg(i + 1)
                           .arg(++otherSpelling)
                           .arg(holdsNoRut(QString("v.column%1").arg(i + 1)).text,
                                holdsNoRut(column.name).text);
        else if (column.holdsRut)
            matches
                << QString("%1 IN (v.column%2, v.column%3)").arg(column.name).arg(i + 1).arg(++otherSpelling);
        else
            matches << QString("%1 = v.column%2").arg(column.name).arg(i + 1);
    }
    if (!where.text.isEmpty()) matches << '(' + where.text.section(' ', 1) + ')';

    // The first row matches nothing: it gives the values the types of the table's own columns. A UNION would
    // do as well, but takes a server ten times as long to plan.
    const QString head = QString("UPDATE %1 SET %2 FROM (VALUES (%3)")
                             .arg(written.name, assignments.join(", "), nulls.join(", "));
    const QString term = ", (" + repeated("?", sent.columns.size(), ", ") + ')';
    const QString tail =
        ") AS v" + valuesColumnList(dialect(), sent.columns.size()) + " WHERE " + matches.join(" AND ");

    const auto text = [&](size_t count) { return head + repeated(term, count, "") + tail; };
    sendInChunks(*this, {sent, key.columnNames(), text, where.values}, lastOfEachKey(matched, rows));
}

int Database::remove(const TableLayout& table, const Sql& where) {
    checkShape(table);
    return execute(Sql("DELETE FROM " + table.name) + where);
}

void Database::lock(const TableLayout& table) {
    lockTable(table.name);
}

qint64 Database::draw(const TableLayout& counter) {
    const QString column = counter.columns.front().name;
    return transaction([&] {
        // The lock makes any other station wait until this one has written its value. A table that has
        // come to hold several rows gives the greatest value plus one, which none of them has given yet,
        // and is left with that value in every row.
        lock(counter);
        execute(Sql(QString("UPDATE %1 SET %2 = (SELECT MAX(%2) FROM %1) + 1").arg(counter.name, column)));
        qint64 drawn = 0;
        forEachRow(Sql(QString("SELECT MAX(%2) FROM %1").arg(counter.name, column)),
                   [&](const ResultRow& result) { drawn = result.number(0); });
        if (drawn == 0)
            throw DatabaseError("El contador «" + counter.name + "» no tiene su fila.",
                                "Agréguele una fila con el último número entregado.");
        return drawn;
    });
}

void Database::create(const TableLayout& table) {
    transaction([&] {
        for (const QString& statement : createStatements(dialect(), table))
            execute(Sql(statement));
        if (table.firstRow.empty()) return;
        Sql insert("INSERT INTO " + table.name + " VALUES (" + repeated("?", table.firstRow.size(), ", ") +
                   ')');
        insert.values = table.firstRow;
        execute(insert);
    });
}

void Database::checkShape(const TableLayout& layout) {
    if (db() != Db::local) return;
    // A column read into two members stands twice in a layout of some of the columns.
    TableLayout table = layout;
    QStringList seen;
    if (table.byName)
        std::erase_if(table.columns, [&](const ColumnLayout& column) {
            if (seen.contains(column.name, Qt::CaseInsensitive)) return true;
            seen << column.name;
            return false;
        });
    QStringList found;
    try {
        found = columnNames(table.name);
    } catch (const DatabaseError&) {
        if (tableNames().contains(table.name, Qt::CaseInsensitive)) throw;
        throw DatabaseError("Falta la tabla local «" + table.name + "».",
                            "«fichero instalar» la crea vacía, con las columnas que se esperan: " +
                                table.columnNames().join(", ") + '.');
    }
    const QString differences = shapeDifferences(table, found);
    if (differences.isEmpty()) return;
    const QString expected = table.byName ? " Se usan: " : " Se esperan, en este orden: ";
    throw DatabaseError("La tabla local «" + table.name + "» no tiene las columnas que se esperan.",
                        differences + expected + table.columnNames().join(", ") + '.');
}

Table<Counter> counterTable(const QString& table, const QString& column, qint64 start) {
    return Table<Counter>(table, {{column, &Counter::last}}).startingWith({start});
}

} // namespace fichero
