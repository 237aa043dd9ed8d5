// A report: the name of a layout and the values that fill it. docs/LAYOUTS.md tells how a layout is written.
#pragma once

#include "core/dates.h"
#include "data/installation.h"

#include <map>
#include <vector>

namespace fichero {

// A value as it is printed: a number plain, a date as dd/mm/yyyy. Money is handed over as Decimal::display().
struct Printable {
    Printable() = default;
    Printable(QString value) : text(std::move(value)) {}
    Printable(const char* value) : text(value) {}
    Printable(qint64 number) : text(QString::number(number)) {}
    Printable(QDate date) : text(dateText(date)) {}

    QString text;
};

using Variables = std::map<QString, Printable>;

struct Report {
    QString layout; // without ".html"
    Variables variables;
    std::map<QString, std::vector<Variables>> lists; // driving rows, for {{#name}}...{{/name}}
};

// The layout's HTML with the values in it, escaped. Throws if the layout is missing or malformed, or names a
// variable that it is not given.
QString fillLayout(const Installation& installation, const Report& report);

// The text of a file of the layouts, such as the style sheet. Throws if there is none.
QString layoutText(const Installation& installation, const QString& name);

} // namespace fichero
