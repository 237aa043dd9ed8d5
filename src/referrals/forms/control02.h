// The window in which a clinic enters a referral.
#pragma once

#include "referrals/forms/portal_parts.h"
#include "referrals/intake.h"
#include "ui/choices.h"
#include "ui/form.h"
#include "ui/memo.h"

#include <QPushButton>

namespace fichero {

// Holds the entry form's boxes and the steps of an entry. The boxes are the only store of what was
// typed: typed() reads them when saving, and startOver() empties them for the next patient. The
// form is in one of two states, ordinary entry or waiting for a repeat's reason, and
// setRepeating() is the one place that switches between them.
class Control02 : public Form {
public:
    // Throws when the clinic's professionals or the exams cannot be read.
    Control02(const Services& services, const ClinicUser& user, QWidget* parent = nullptr);

private:
    QWidget* patientPanel();
    QWidget* examPanel();
    QWidget* repeatPanel();
    void loadLists();

    void lookUpPatient();
    void showPatient(const PortalPatient& patient);
    // Reads the boxes as they stand, unchecked.
    Referral typed() const;
    void save();
    void saveRepeat();
    void confirmAndStartOver();
    void startOver();
    void setRepeating(bool repeating);

    ClinicUser user_;

    RutBox* rut_ = new RutBox("rut");
    TextBox* paternal_ = new TextBox("paterno", 15);
    TextBox* maternal_ = new TextBox("materno", 15);
    TextBox* names_ = new TextBox("nombres", 20);
    DateBox* born_ = new DateBox("fecnac");
    NumberBox* age_ = new NumberBox("edad", 3);
    QCheckBox* female_ = checkBox({}, "Femenino");
    QCheckBox* male_ = checkBox({}, "Masculino");
    TextBox* sex_ = shownBox("sexo", 1);
    TextBox* street_ = new TextBox("direccion", 50);
    TextBox* number_ = new TextBox("numdir", 15);
    TextBox* phone_ = new TextBox("telefono", 30);
    TextBox* mobile_ = new TextBox("celular", 30);
    TextBox* insurer_ = new TextBox("prevision", 40);
    TextBox* city_ = new TextBox("ciudad", 40);

    QComboBox* professionals_ = dropDown("profesionales", {});
    TextBox* professional_ = shownBox("nomprof", 50);
    QComboBox* exams_ = dropDown("examenes", {});
    TextBox* examCode_ = shownBox("codigo", 10);
    TextBox* exam_ = shownBox("examen", 50);
    QCheckBox* low_ = checkBox({}, "Baja");
    QCheckBox* high_ = checkBox({}, "Alta");
    TextBox* priority_ = shownBox("prioridad", 15);
    // Kept as a member because setRepeating() disables it.
    QPushButton* save_;

    TextBox* earlierState_ = shownBox("estado", 12);
    TextBox* earlierDate_ = shownBox("fecexa", 10);
    MemoBox* reason_ = new MemoBox("motivo", 3);
    // Must be declared after the three boxes above: the constructor builds it with repeatPanel(),
    // which puts them into the panel, and members are initialised in the order of declaration.
    QWidget* repeat_;
};

} // namespace fichero
