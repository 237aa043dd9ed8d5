// What the annex windows share: their frame, and the boxes that say whom they are for.
#pragma once

#include "consultation/printouts.h"
#include "ui/form.h"
#include "ui/parts.h"

namespace fichero {

class AnnexForm : public Form {
protected:
    AnnexForm(const Services& services, const QString& name, const Enrollee& enrollee, QWidget* parent);

    const Enrollee& enrollee() const { return enrollee_; }

    // The heading, the student, `content`, and `action` beside "Salir".
    void arrange(const QString& title, QLayout* content, QPushButton* action);

private:
    Enrollee enrollee_;
};

} // namespace fichero
