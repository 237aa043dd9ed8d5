// The window in which a clinic keeps its own note on a patient.
#pragma once

#include "referrals/clinic_user.h"
#include "ui/form.h"
#include "ui/memo.h"

namespace fichero {

class Control01 : public Form {
public:
    // Throws when the note cannot be read: saving over a note that was not shown would lose it.
    Control01(const Services& services, const ClinicUser& user, const QString& patientRut, QWidget* parent);

private:
    void save();

    QString patientRut_;
    qint64 clinicCode_;
    QString author_;
    MemoBox* note_ = new MemoBox("obs", 12);
};

} // namespace fichero
