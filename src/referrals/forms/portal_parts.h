// What the portal's windows have in common.
#pragma once

#include "ui/boxes.h"

#include <QBoxLayout>

namespace fichero {

// The title of most of the portal's messages, and of some of its windows.
inline const QString centreName = "Brivalta";

// A read-only box.
TextBox* shownBox(const QString& name, int length);

// The heading of a window, with the user's clinic beside it.
QHBoxLayout* clinicBanner(const QString& title, const QString& clinic);

} // namespace fichero
