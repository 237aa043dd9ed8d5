/*
 * Turns dates into the text that users read and back, and measures the span between two dates in
 * whole years and months. Null dates and empty texts stand for each other, so missing input passes
 * through without an error.
 */
#include "core/dates.h"

#include <QStringList>

namespace fichero {

QString dateText(QDate date) {
    return date.isValid() ? QString::asprintf("%02d/%02d/%04d", date.day(), date.month(), date.year())
                          : QString();
}

QDate dateFromText(const QString& text) {
    return QDate::fromString(text.trimmed(), "dd/MM/yyyy");
}

QString monthName(int month) {
    static const QStringList names{"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
                                   "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};
    // Outside 1 to 12, value() gives an empty text where indexing would be out of bounds.
    return names.value(month - 1);
}

QString Diferencia_AMD(QDate tdini, QDate tdfin) {
    if (!tdini.isValid() || !tdfin.isValid()) return {};
    if (tdini > tdfin) std::swap(tdini, tdfin);

    int months = (tdfin.year() - tdini.year()) * 12 + tdfin.month() - tdini.month();
    // Someone born on 29 February completes a year on the 28th when February has no 29th.
    const bool anniversary = tdfin.month() == tdini.month() && tdfin.day() == DiasDelMes(tdfin);
    // From 15 March 2010 to 10 March 2024 is 168 months less the unfinished one: 167, or
    // "A013M11".
    if (tdfin.day() < tdini.day() && !anniversary) --months;

    const int years = months / 12;
    const QString yearsText = years > 999 ? QString(9, '0') : QString::asprintf("%03d", years);
    return 'A' + yearsText + QString::asprintf("M%02d", months % 12);
}

int DiasDelMes(QDate tdfecha) {
    return tdfecha.daysInMonth();
}

} // namespace fichero
