// The program's one look: style, colours, font, and Qt's own texts in Spanish.
#pragma once

#include <QColor>

class QApplication;

namespace fichero {

inline constexpr QColor accentColour(0x1f, 0x4e, 0x79);

void applyLook(QApplication& application);

} // namespace fichero
