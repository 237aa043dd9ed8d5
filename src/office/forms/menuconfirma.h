// The window in which a clerk confirms a student's enrollment for the year.
#pragma once

#include "enrollment/tables.h"
#include "ui/boxes.h"
#include "ui/form.h"

namespace fichero {

class MenuConfirma : public Form {
public:
    explicit MenuConfirma(const Services& services);

private:
    void lookUp();
    void confirm();
    void forgetStudent();
    void startOver();

    RutBox* rut_ = new RutBox("Text1");
    TextBox* name_ = new TextBox("Text2", 72);
    TextBox* course_ = new TextBox("Text3", cursoalumno().width("cursonuevo"));
    QPushButton* confirm_;
};

} // namespace fichero
