// The family wizard's window: `menunuevos` for new students, `menueje` for returning ones.
#pragma once

#include "enrollment/forms/record_pages.h"
#include "ui/boxes.h"
#include "ui/form.h"

namespace fichero {

class WizardForm : public Form {
public:
    WizardForm(const Services& services, WizardEdition edition);

private:
    RecordPages::Edition pagesEdition();
    void enter();
    void send();

    WizardEdition edition_;
    RutBox* rut_ = new RutBox("Text1");
    RecordPages* pages_;
    QStackedWidget* stack_ = new QStackedWidget;
};

} // namespace fichero
