// The window that shows one exam of the centre's list and opens its images.
#pragma once

#include "platform/browser.h"
#include "referrals/exam_list.h"
#include "referrals/forms/portal_parts.h"
#include "ui/form.h"

namespace fichero {

class ListaLink : public Form {
public:
    // Throws when the exam or its patient cannot be read.
    ListaLink(const Services& services, Browser& browser, qint64 zzrowid);

private:
    QLayout* contents();
    void showExam(const ListedExam& exam);
    std::optional<FusionPatient> lookUpPatient();
    void leaveRut();
    bool mayLeaveCode();
    void viewImages();

    Browser& browser_;
    qint64 accessionNumber_ = 0;

    TextBox* rut_ = shownBox("rut", 12);
    TextBox* name_ = shownBox("nombre", 72);
    TextBox* maternal_ = shownBox("mat", 20);
    TextBox* names_ = shownBox("nom", 30);
    TextBox* born_ = shownBox("fecnac", 10);
    TextBox* age_ = shownBox("edad", 3);
    TextBox* date_ = shownBox("fecexa", 10);
    TextBox* hour_ = shownBox("hora", 5);
    TextBox* code_ = shownBox("codigo", 10);
    TextBox* exam_ = shownBox("descrip", 70);
};

} // namespace fichero
