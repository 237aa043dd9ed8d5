#include "platform/dbf_file.h"

#include "core/failure.h"
#include "platform/files.h"

#include <QDir>
#include <QTemporaryDir>

#include <shapefil.h>

#include <memory>

namespace fichero {
namespace {

constexpr int numberWidth = 12;
constexpr auto windows1252 = "LDID/3";

[[noreturn]] void refuse(const QString& path, const QString& cause) {
    throw Failure("No se pudo escribir " + QDir::toNativeSeparators(path) + '.', cause);
}

bool writeValue(DBFHandle file, int record, int field, const Value& value) {
    if (const auto* text = std::get_if<QString>(&value))
        return DBFWriteStringAttribute(file, record, field, text->toLatin1().constData());
    return DBFWriteDoubleAttribute(file, record, field, static_cast<double>(std::get<qint64>(value)));
}

} // namespace

void writeDbfRows(const QString& path, const TableLayout& table, const std::vector<const void*>& rows,
                  QDate today) {
    const QString noRoom = "Revise que haya espacio en la carpeta temporal.";
    const QTemporaryDir folder;
    QFile draft(folder.filePath("draft.dbf"));
    std::unique_ptr<DBFInfo, decltype(&DBFClose)> file(
        DBFCreateEx(QFile::encodeName(draft.fileName()), windows1252), DBFClose);
    if (!file) refuse(path, noRoom);

    DBFSetLastModifiedDate(file.get(), today.year() - 1900, today.month(), today.day());
    for (const ColumnLayout& column : table.columns) {
        const bool text = column.type == ColumnType::Text;
        DBFAddNativeFieldType(file.get(), qPrintable(column.name.toUpper()), text ? 'C' : 'N',
                              text ? column.width : numberWidth, 0);
    }
    for (int record = 0; record < std::ssize(rows); ++record)
        for (int field = 0; field < std::ssize(table.columns); ++field)
            if (!writeValue(file.get(), record, field, table.columns[field].get(rows[record])))
                refuse(path, QString("El valor de %1 no cabe en la fila %2.")
                                 .arg(table.columns[field].name)
                                 .arg(record + 1));

    // Closing reports no error, so the file's size has to.
    const qint64 size = file->nHeaderLength + file->nRecordLength * std::ssize(rows);
    file.reset();
    const QByteArray content = draft.open(QIODevice::ReadOnly) ? draft.readAll() : QByteArray();
    if (content.size() < size) refuse(path, noRoom);
    writeFile(path, content);
}

} // namespace fichero
