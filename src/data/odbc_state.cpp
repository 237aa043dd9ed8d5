#include "data/odbc_state.h"

#include <QSqlQuery>
#include <QSqlResult>

#ifdef Q_OS_WIN
#include <qt_windows.h> // which the ODBC headers of Windows take for granted
#endif
#include <sqlext.h>

namespace fichero {

OdbcRefusal refusalOf(const QSqlQuery& query) {
    // The driver reads the diagnostics of a failed statement for its message, which leaves them in place.
    const QVariant handle = query.result() ? query.result()->handle() : QVariant();
    if (handle.metaType() != QMetaType::fromType<SQLHANDLE>()) return {};
    const SQLHANDLE statement = *static_cast<const SQLHANDLE*>(handle.constData());
    if (statement == nullptr) return {};

    SQLCHAR state[SQL_SQLSTATE_SIZE + 1] = {};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    const SQLRETURN found = SQLGetDiagRec(SQL_HANDLE_STMT, statement, 1, state, &native, nullptr, 0, &length);
    if (found != SQL_SUCCESS && found != SQL_SUCCESS_WITH_INFO) return {};
    return {QString::fromLatin1(reinterpret_cast<const char*>(state)), QString::number(native)};
}

} // namespace fichero
