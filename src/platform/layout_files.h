// The layouts and pictures built into the program, each of which an installation may replace.
#pragma once

#include "data/installation.h"

class QImage;

namespace fichero {

// The file of that name in the installation's `layouts` folder, or else the built-in one.
QString layoutFile(const Installation& installation, const QString& name);

// The installation's picture of that name, or else the neutral built-in logo.
QImage logoImage(const Installation& installation, const QString& name);

} // namespace fichero
