// The window in which a clerk picks a returning student.
#pragma once

#include "office/student_search.h"
#include "ui/boxes.h"
#include "ui/form.h"

class QLabel;

namespace fichero {

class Grid;

class Rapido50 : public Form {
public:
    // Throws a Failure when the students cannot be read.
    Rapido50(const Services& services, QWidget* parent);

    // Waits for the user. The student's RUT and names, or nothing if they cancelled.
    std::optional<Student> pick();

private:
    void narrow();
    void choose(int row);

    StudentSearch students_;
    std::vector<Student> shown_;
    std::optional<Student> chosen_;

    TextBox* wanted_ = new TextBox("buscar", 72);
    Grid* grid_;
    QLabel* count_;
};

} // namespace fichero
