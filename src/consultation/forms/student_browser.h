// The staff form's lists of courses and students, and the student selected from them.
#pragma once

#include "consultation/tables.h"
#include "enrollment/record.h"
#include "ui/boxes.h"
#include "ui/grid.h"

namespace fichero {

class StudentBrowser : public QWidget {
public:
    // `actions` stand under the selection. `sectionChosen` is expected to call showStudents(), and to answer
    // whether it did.
    StudentBrowser(QLayout* actions, const std::function<bool(const CourseSection&)>& sectionChosen);

    void showSections(std::vector<CourseSection> sections);
    // Also empties the selection.
    void showStudents(std::vector<Student> students);

    // An empty row while nobody is selected.
    const Student& selected() const { return selected_; }

private:
    void select(const Student& student);

    std::vector<CourseSection> sections_;
    std::vector<Student> students_;
    Student selected_;

    Grid* sectionGrid_ = new Grid("Grid1", {{"Curso", 18}, {"Letra", 3}});
    Grid* studentGrid_ = new Grid("Grid2", {{"Paterno", 19}, {"Materno", 19}, {"Nombres", 28}, {"Rut", 12}});
    TextBox* count_ = new TextBox("Text1", 5);
    TextBox* rut_ = new TextBox("Text2", 12);
    TextBox* name_ = new TextBox("Text3", 72);
    TextBox* course_ = new TextBox("Text4", 20);
    TextBox* letter_ = new TextBox("Text5", 1);
};

} // namespace fichero
