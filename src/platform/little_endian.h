// The bytes of binary file formats, lowest byte first.
#pragma once

#include <QByteArray>
#include <QtEndian>

namespace fichero {

// Each of `values` as a T: `littleEndian<quint16>(row, column)`.
template <class T, class... Values>
QByteArray littleEndian(Values... values) {
    const T ordered[] = {qToLittleEndian(static_cast<T>(values))...};
    return {reinterpret_cast<const char*>(ordered), sizeof ordered};
}

inline QByteArray u8(auto... values) {
    return littleEndian<quint8>(values...);
}
inline QByteArray u16(auto... values) {
    return littleEndian<quint16>(values...);
}
inline QByteArray u32(auto... values) {
    return littleEndian<quint32>(values...);
}

} // namespace fichero
