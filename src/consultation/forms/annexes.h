// Opening the annex forms over the staff form or the office's payment form.
#pragma once

#include "consultation/printouts.h"
#include "platform/services.h"

class QWidget;

namespace fichero {

// Each waits until its window is closed. A student without a course is refused, and so is one whose stored
// answers cannot be read, since saving would then overwrite them unseen. Both tell the user; neither throws.

// `enfer10`
void openHealthSheet(const Services& services, const Enrollee& enrollee, QWidget* parent);

// `ingencuestas`, or `ingencuestercero` for "TERCERO MEDIO".
void openSurveys(const Services& services, const Enrollee& enrollee, QWidget* parent);

} // namespace fichero
