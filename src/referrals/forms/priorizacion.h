// The checklist of the patients who are attended first. It stores nothing.
#pragma once

#include "ui/form.h"

namespace fichero {

class Priorizacion : public Form {
public:
    explicit Priorizacion(const Services& services, QWidget* parent = nullptr);
};

} // namespace fichero
