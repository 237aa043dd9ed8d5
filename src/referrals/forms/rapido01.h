// The statement of one patient's referrals at the user's clinic, from which their images are opened.
#pragma once

#include "platform/browser.h"
#include "referrals/clinic_user.h"
#include "referrals/forms/portal_parts.h"
#include "referrals/statement.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/memo.h"

#include <QPushButton>

namespace fichero {

class Rapido01 : public Form {
public:
    // Opens the picker and waits for it, so that the statement is first shown with its patient.
    Rapido01(const Services& services, Browser& browser, const ClinicUser& user, QWidget* parent = nullptr);

private:
    QWidget* patientPanel();
    void pickPatient();
    void showPatient(const Referral& patient);
    // Answers whether the exam has images for the viewer button to show.
    bool lookUpImages(const Referral& referral);
    void tellPhysician(const Referral& referral);
    void viewImages();

    Browser& browser_;
    QString clinic_;
    std::vector<Referral> referrals_;
    qint64 accessionNumber_ = 0;

    TextBox* rut_ = shownBox("rut", 12);
    TextBox* name_ = shownBox("nombre", 52);
    TextBox* born_ = shownBox("fecnac", 10);
    TextBox* age_ = shownBox("edad", 3);
    TextBox* sex_ = shownBox("sexo", 1);
    TextBox* address_ = shownBox("direccion", 66);
    TextBox* phone_ = shownBox("telefono", 30);
    TextBox* mobile_ = shownBox("celular", 30);
    TextBox* insurer_ = shownBox("prevision", 40);
    Grid* list_;
    MemoBox* observation_ = new MemoBox("obs", 4);
    QPushButton* view_;
};

} // namespace fichero
