/*
 * Moves values between a row's struct and the database, column by column, and narrows a layout to
 * some of its columns. Each ColumnLayout reaches its member through `field`, which get() reads and
 * set() writes. Lookups by name go through position(), so an unknown column throws instead of
 * being passed over.
 */
#include "data/table.h"

#include <algorithm>
#include <stdexcept>

namespace fichero {

Value ColumnLayout::get(const void* row) const {
    // One accessor serves both directions; nothing is written through it here.
    Value value = std::visit([](const auto* held) { return Value(*held); }, field(const_cast<void*>(row)));
    // Only the copy is respelled; the row keeps its text as held.
    if (auto* text = std::get_if<QString>(&value); text && spelled) *text = spelled(*text);
    return value;
}

std::vector<Value> TableLayout::values(const void* row) const {
    std::vector<Value> held;
    held.reserve(columns.size());
    for (const ColumnLayout& column : columns)
        held.push_back(column.get(row));
    return held;
}

void ColumnLayout::set(void* row, const ResultRow& result, int position) const {
    const Field held = field(row);
    // The type must agree with the member behind `field`: a Text column over a qint64 member
    // compiles, but std::get throws here.
    switch (type) {
    case ColumnType::Text:
    case ColumnType::LongText: *std::get<QString*>(held) = result.text(position); break;
    case ColumnType::Whole:
    case ColumnType::Identity: *std::get<qint64*>(held) = result.number(position); break;
    case ColumnType::Date: *std::get<QDate*>(held) = result.date(position); break;
    case ColumnType::Decimal: *std::get<Decimal*>(held) = result.decimal(position); break;
    }
}

QStringList TableLayout::columnNames() const {
    QStringList names;
    for (const ColumnLayout& column : columns)
        names << column.name;
    return names;
}

qsizetype TableLayout::position(const QString& column) const {
    const auto found = std::ranges::find(columns, column, &ColumnLayout::name);
    if (found == columns.end()) throw std::logic_error((name + " has no column " + column).toStdString());
    return found - columns.begin();
}

void TableLayout::keep(const QStringList& names) {
    std::vector<ColumnLayout> kept;
    // The columns take the order of `names`, not that of the table.
    for (const QString& column : names)
        kept.push_back(columns[position(column)]);
    columns = std::move(kept);
    // An index survives only if all its columns do.
    std::erase_if(indexes, [&](const QStringList& key) {
        return !std::ranges::all_of(key, [&](const QString& column) { return names.contains(column); });
    });
    // The positions no longer match the server's.
    byName = true;
}

void TableLayout::drop(const QStringList& names) {
    QStringList kept = columnNames();
    for (const QString& column : names)
        kept.removeOne(columns[position(column)].name);
    keep(kept);
}

} // namespace fichero
