// The staff's window: login, browser, and a student's record on the wizard's pages. It saves nothing itself.
#pragma once

#include "consultation/forms/student_browser.h"
#include "consultation/printouts.h"
#include "enrollment/forms/record_pages.h"
#include "ui/form.h"

namespace fichero {

class MenuValido : public Form {
public:
    explicit MenuValido(const Services& services);

private:
    QLayout* actions();
    QPushButton* enrolleeButton(const QString& caption, const std::function<void(const Enrollee&)>& action);
    Database& school() const;
    void print(const std::vector<Report>& reports) const;

    void logIn();
    void showBrowser();
    void consult();
    void printRecord();

    RutBox* rut_ = new RutBox("Text1");
    NumberBox* key_ = keyBox("Text2", 8);
    StudentBrowser* browser_;
    RecordPages* pages_;
    QStackedWidget* stack_ = new QStackedWidget;
};

} // namespace fichero
