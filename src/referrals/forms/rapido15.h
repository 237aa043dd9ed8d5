// The window that shows the centre's observation on a patient.
#pragma once

#include "ui/form.h"

namespace fichero {

class Rapido15 : public Form {
public:
    // Throws when the observation cannot be read.
    Rapido15(const Services& services, const QString& patientRut, QWidget* parent);
};

} // namespace fichero
