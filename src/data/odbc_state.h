// What Qt's ODBC driver leaves out of the errors it reports.
#pragma once

#include <QString>

class QSqlQuery;

namespace fichero {

// The first diagnostic of a refusal. Qt's error keeps only the native code of the last one, which may be a
// mere "the statement has been terminated", and no SQLSTATE.
struct OdbcRefusal {
    QString sqlState;
    QString nativeCode;
};

// Of the last failure of a statement sent through ODBC; empty for another driver. Valid until the query is
// used again.
OdbcRefusal refusalOf(const QSqlQuery& query);

} // namespace fichero
