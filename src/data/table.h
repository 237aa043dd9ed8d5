// A table's layout, written down once and tied to the struct that holds one of its rows. Its DDL, reads,
// inserts, updates and local copies all come from here:
//
//     const Table<FamilySituation>& familiares() {
//         using R = FamilySituation;
//         static const auto table = Table<R>("familiares", {{"unico", &R::unico}, {"ano", &R::ano, Text{4}}})
//                                       .indexed({"unico"});
//         return table;
//     }
#pragma once

#include "core/rut.h"
#include "data/sql.h"

#include <QStringList>

#include <functional>
#include <type_traits>

namespace fichero {

// A column's type follows from its member's; text and row numbers say more with one of these.
struct Text {
    int width;
};
struct LongText {};
// The most digits that a number column holds, for the boxes and grids that show it. Its type stays its
// member's.
struct Digits {
    int width;
};
struct Identity {}; // numbered by the database; never inserted or updated
// A RUT's 12 characters. The rows that an update finds by it are found under either spelling of its "K".
struct RutText {};

enum class ColumnType { Text, LongText, Whole, Date, Decimal, Identity };

struct ColumnLayout {
    using Field = std::variant<QString*, qint64*, QDate*, Decimal*>;

    QString name;
    ColumnType type;
    int width;
    std::function<Field(void* row)> field;
    bool holdsRut = false;
    // In an update's key: the column tells the row apart by itself, as a request number or an id does.
    bool namesRow = false;
    // How an update's key binds the text, where that is not as held.
    QString (*spelled)(const QString& text) = nullptr;

    Value get(const void* row) const;
    void set(void* row, const ResultRow& result, int position) const;
};

// What Table<Row> knows, without the row's type, so that the code that builds SQL is compiled once.
struct TableLayout {
    QString name;
    std::vector<ColumnLayout> columns;
    std::vector<QStringList> indexes;
    // Whole rows are read and inserted by position, because on existing servers some columns have names
    // that we do not know. Where it is the order that we do not know, they go by name.
    bool byName = false;
    // The one row that a counter or a flag table is created with.
    std::vector<Value> firstRow;

    QStringList columnNames() const;
    qsizetype position(const QString& column) const;
    // How many characters a text column holds, or digits a number column.
    int width(const QString& column) const { return columns[position(column)].width; }
    // What a row holds, column by column.
    std::vector<Value> values(const void* row) const;
    void keep(const QStringList& names);
    void drop(const QStringList& names);
};

// `member` is a pointer to a member of Row, or a function from Row& to a reference into it.
template <class Row>
struct Column : ColumnLayout {
    template <class Member>
    using Held = std::remove_reference_t<std::invoke_result_t<Member, Row&>>;

    template <class Member>
    Column(const QString& column, Member member) : Column(column, member, typeOf<Held<Member>>(), 0) {}
    template <class Member>
    Column(const QString& column, Member member, Text text)
        : Column(column, member, ColumnType::Text, text.width) {}
    template <class Member>
    Column(const QString& column, Member member, Digits digits)
        : Column(column, member, typeOf<Held<Member>>(), digits.width) {}
    template <class Member>
    Column(const QString& column, Member member, LongText)
        : Column(column, member, ColumnType::LongText, 0) {}
    template <class Member>
    Column(const QString& column, Member member, RutText) : Column(column, member, Text{rutLength}) {
        holdsRut = true;
    }
    template <class Member>
    Column(const QString& column, Member member, Identity)
        : Column(column, member, ColumnType::Identity, 0) {}

private:
    template <class Member>
    Column(const QString& column, Member member, ColumnType kind, int size)
        : ColumnLayout{column, kind, size, [member](void* row) -> Field {
                           return &std::invoke(member, *static_cast<Row*>(row));
                       }} {}

    template <class T>
    static constexpr ColumnType typeOf() {
        static_assert(!std::is_same_v<T, QString>, "a text column needs Text{width} or LongText{}");
        if (std::is_same_v<T, QDate>) return ColumnType::Date;
        return std::is_same_v<T, Decimal> ? ColumnType::Decimal : ColumnType::Whole;
    }
};

// Every method answers with a changed copy.
template <class Row>
class Table : public TableLayout {
public:
    // The order of the columns is their order on the server.
    Table(const QString& table, const std::vector<Column<Row>>& layout)
        : TableLayout{table, {layout.begin(), layout.end()}} {}

    // The columns of `base` for a row that extends its struct.
    template <class Base>
    requires std::is_base_of_v<Base, Row>
    explicit Table(const Table<Base>& base) : TableLayout(base) {
        for (ColumnLayout& column : columns)
            column.field = [inBase = column.field](void* row) {
                return inBase(static_cast<Base*>(static_cast<Row*>(row)));
            };
    }

    Table plus(const std::vector<Column<Row>>& more) const {
        return changed([&](Table& t) { t.columns.insert(t.columns.end(), more.begin(), more.end()); });
    }
    Table indexed(const QStringList& key) const {
        return changed([&](Table& t) { t.indexes.push_back(key); });
    }
    Table addressedByName() const {
        return changed([](Table& t) { t.byName = true; });
    }
    // For the key of an update of rows that were read: these columns name each row by themselves, so that
    // a row without a RUT is written too, found as it was read. A RUT alone never names a row.
    Table namingRowsBy(const QStringList& names) const {
        return changed([&](Table& t) {
            for (const QString& column : names)
                t.columns[t.position(column)].namesRow = true;
        });
    }
    Table startingWith(const std::vector<Value>& row) const {
        return changed([&](Table& t) { t.firstRow = row; });
    }

    // Some of the columns, by name: for a narrow read, or for an update that leaves the others alone.
    Table only(const QStringList& names) const {
        return changed([&](Table& t) { t.keep(names); });
    }
    Table without(const QStringList& names) const {
        return changed([&](Table& t) { t.drop(names); });
    }
    Table upTo(const QString& last) const { return only(columnNames().first(position(last) + 1)); }

    // For copies of the table.
    Table named(const QString& table) const {
        return changed([&](Table& t) { t.name = table; });
    }
    Table renaming(const QString& column, const QString& to) const {
        return changed([&](Table& t) { t.columns[position(column)].name = to; });
    }

private:
    template <class Change>
    Table changed(Change change) const {
        Table copy = *this;
        change(copy);
        return copy;
    }
};

} // namespace fichero
