// A statement with its values, and a row of its result.
#pragma once

#include "core/decimal.h"

#include <QDate>
#include <QString>

#include <variant>
#include <vector>

class QSqlQuery;

namespace fichero {

using Value = std::variant<QString, qint64, QDate, Decimal>;

// SQL text with a `?` for each value: `Sql("WHERE rutalum = ? AND ano = ?", rut, year)`.
struct Sql {
    QString text;
    std::vector<Value> values;

    Sql() = default;
    Sql(const char* sql) : text(sql) {} // NOLINT(google-explicit-constructor): a literal is safe as it stands
    template <class... Values>
    explicit Sql(QString sql, const Values&... bound) : text(std::move(sql)), values{Value(bound)...} {}

    // Appends a further clause and its values.
    Sql& operator+=(const Sql& more) {
        if (!more.text.isEmpty()) text += ' ' + more.text;
        values.insert(values.end(), more.values.begin(), more.values.end());
        return *this;
    }
    friend Sql operator+(Sql first, const Sql& second) { return first += second; }
};

// A RUT column that holds `rut` under either spelling: "rutalum IN (?, ?)". The servers take "k" for "K",
// and so do the people who type them. A condition on the column itself, which keeps its index in use. A RUT
// that isEmptyRut() refuses is nobody's: it finds no row, not those of every student whose RUT is missing.
Sql rutIs(const QString& column, const QString& rut);

// A RUT column that holds one of the RUTs of the `rutColumn` of `source` ("FROM tipexa WHERE ..."), under
// either spelling. A RUT of the source that isEmptyRut() refuses finds no row.
Sql rutAmong(const QString& column, const QString& rutColumn, const Sql& source);

// A RUT column that holds no RUT: NULL, or a text that isEmptyRut() refuses. Only beside a condition that
// names the row by something else, such as its id: it pairs nobody by itself.
Sql holdsNoRut(const QString& column);

// The row being read. NULL reads as blank, 0 or the empty date; text comes right-trimmed; a date loses its
// time of day.
class ResultRow {
public:
    explicit ResultRow(const QSqlQuery& query);

    int size() const { return size_; }
    QString text(int column) const;
    qint64 number(int column) const;
    QDate date(int column) const;
    Decimal decimal(int column) const;

private:
    const QSqlQuery& query_;
    int size_;
};

} // namespace fichero
