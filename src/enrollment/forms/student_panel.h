// "Datos del Alumno".
#pragma once

#include "enrollment/forms/nationality_field.h"
#include "enrollment/forms/record_panel.h"
#include "ui/choices.h"

namespace fichero {

class StudentPanel : public RecordPanel {
public:
    // Half a page wide or, with the window's own `actions` above it, a strip across the window. The RUT box
    // starts locked.
    explicit StudentPanel(QLayout* actions = nullptr);

    RutBox* rutBox() const { return rut_; }
    DateBox* birthDateBox() const { return birthDate_; }
    void lockNationality() { nationality_->setLocked(true); }

private:
    QLayout* asColumn();
    QLayout* asStrip(QLayout* actions);
    void exchange(const Exchange& tie, StudentRecord& record) override;

    RutBox* rut_ = new RutBox("Text1");
    TextBox* paternalSurname_ = new TextBox("Text2", 20);
    TextBox* maternalSurname_ = new TextBox("Text3", 20);
    TextBox* names_ = new TextBox("Text4", 30);
    DateBox* birthDate_ = new DateBox("Text5");
    NumberBox* age_ = new NumberBox("Text6", 3);
    QCheckBox* male_ = checkBox("Check1", "Masculino");
    QCheckBox* female_ = checkBox("Check2", "Femenino");
    TextBox* sex_ = new TextBox("Text7", 1);
    TextBox* address_ = new TextBox("Text8", 50);
    NumberBox* homePhone_ = phoneBox("Text9");
    NumberBox* mobilePhone_ = phoneBox("Text10");
    TextBox* repeatedCourses_ = new TextBox("Text11", 80);
    TextBox* livesWith_ = new TextBox("Text12", 50);
    TextBox* formerSchool_ = new TextBox("Text13", 50);
    NationalityField* nationality_ = new NationalityField("Check3", "Check4", "Text14", "En caso de otra");
};

} // namespace fichero
