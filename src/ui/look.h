// The program's one look: style, colours, font, and Qt's own texts in Spanish.
#pragma once

#include <QColor>

class QApplication;
class QFontMetrics;

namespace fichero {

inline constexpr QColor accentColour(0x1f, 0x4e, 0x79);

void applyLook(QApplication& application);

// The width of `characters` capitals of the average sort: what a box or a grid column needs for the longest
// text that its column holds, which is written in capitals.
int capitalsWidth(const QFontMetrics& metrics, int characters);

} // namespace fichero
