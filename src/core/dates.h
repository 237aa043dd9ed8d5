// Dates as the users read them. A null QDate is the empty date.
#pragma once

#include <QDate>
#include <QString>

namespace fichero {

// What the databases hold for the empty date. No real date is this early.
inline const QDate storedEmptyDate(1900, 1, 1);

// dd/mm/yyyy, or the empty text for the empty date.
QString dateText(QDate date);

// The date written as dd/mm/yyyy, or the empty date when there is no such day.
QDate dateFromText(const QString& text);

// "Enero" for 1, up to "Diciembre".
QString monthName(int month);

// The whole years and months between two dates, in either order, as in "A013M11". Empty if either date is.
QString Diferencia_AMD(QDate tdini, QDate tdfin);

int DiasDelMes(QDate tdfecha);

} // namespace fichero
