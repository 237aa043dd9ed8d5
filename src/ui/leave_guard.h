// Keeps the cursor in a box until what was typed there passes a check.
#pragma once

#include <functional>

class QWidget;

namespace fichero {

// `mayLeave` runs whenever the user moves out of `box` with Tab or Enter or by clicking another control, and
// never when the program moves the focus. If it answers false the cursor stays and the click does nothing.
void guardLeaving(QWidget* box, std::function<bool()> mayLeave);

} // namespace fichero
