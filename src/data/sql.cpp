#include "data/sql.h"

#include "core/dates.h"
#include "core/failure.h"
#include "core/rut.h"
#include "core/text.h"

#include <QLocale>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace fichero {

namespace {

// What isEmptyRut() refuses, in SQL: no function of every engine tells whether a text holds a digit.
QString holdsADigit(const QString& column) {
    QStringList digits;
    for (char digit = '0'; digit <= '9'; ++digit)
        digits << QString("%1 LIKE '%%2%'").arg(column).arg(digit);
    return '(' + digits.join(" OR ") + ')';
}

} // namespace

Sql rutIs(const QString& column, const QString& rut) {
    if (isEmptyRut(rut)) return Sql("1 = 0");
    return Sql(column + " IN (?, ?)", rutWithCapitalK(rut), rutWithSmallK(rut));
}

Sql holdsNoRut(const QString& column) {
    return Sql("(" + column + " IS NULL OR NOT " + holdsADigit(column) + ")");
}

// Each spelling is cast back to the column's type, since a server compares a CHAR column with the TEXT of
// UPPER by converting the column, and would then read the whole table.
Sql rutAmong(const QString& column, const QString& rutColumn, const Sql& source) {
    const auto spelled = [&](const QString& function) {
        return Sql(QString("SELECT CAST(%1(%2) AS CHAR(%3))").arg(function, rutColumn).arg(rutLength)) +
               source;
    };
    // A RUT of the source without a digit is nobody's, and finds none of the rows whose RUT is missing.
    return Sql("(" + column + " IN (") + spelled("UPPER") + "UNION" + spelled("LOWER") + ") AND" +
           Sql(holdsADigit(column) + ")");
}

ResultRow::ResultRow(const QSqlQuery& query) : query_(query), size_(query.record().count()) {}

QString ResultRow::text(int column) const {
    const QVariant value = query_.value(column);
    return value.isNull() ? QString() : rightTrimmed(value.toString());
}

qint64 ResultRow::number(int column) const {
    bool whole = false;
    const qint64 value = query_.value(column).toLongLong(&whole);
    // A server's NUMERIC column answers "56.00".
    return whole ? value : text(column).section('.', 0, 0).toLongLong();
}

QDate ResultRow::date(int column) const {
    const QVariant value = query_.value(column);
    const QDate day = value.typeId() == QMetaType::QString
                          ? QDate::fromString(value.toString().left(10), Qt::ISODate)
                          : value.toDate();
    return day > storedEmptyDate ? day : QDate();
}

Decimal ResultRow::decimal(int column) const {
    const QVariant value = query_.value(column);
    if (value.isNull()) return {};
    QString digits = value.toString().trimmed();
    // A floating-point column may answer "5.0000000000000003E-2".
    bool isNumber = false;
    if (const double number = digits.toDouble(&isNumber);
        isNumber && digits.contains('e', Qt::CaseInsensitive))
        digits = QString::number(number, 'f', QLocale::FloatingPointShortest);
    if (digits.isEmpty()) return {};
    if (const auto parsed = Decimal::parse(digits)) return *parsed;
    throw Failure("La base de datos guarda un monto que no se puede leer.",
                  query_.record().fieldName(column) + " = " + digits);
}

} // namespace fichero
