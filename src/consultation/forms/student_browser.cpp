#include "consultation/forms/student_browser.h"

#include "consultation/browser.h"
#include "core/years.h"
#include "ui/parts.h"

namespace fichero {

StudentBrowser::StudentBrowser(QLayout* actions,
                               const std::function<bool(const CourseSection&)>& sectionChosen) {
    setObjectName("Container6");
    for (TextBox* box : {count_, rut_, name_, course_, letter_})
        box->setLocked();
    // The whole name, under the lists: beside them, it and the lists' columns would not fit the screen.
    name_->keepWhole();

    QVBoxLayout* lists = column({
        fields({{field("Cursos", sectionGrid_), 0}, {field("Lista de Alumnos", studentGrid_), 1}}),
        fields({{column({field("Cantdad Alumnos", count_), Stretch{}}), 0},
                {row({panel({}, "Alumno seleccionado",
                            column({
                                row({field("Rut Alumno", rut_), field("Curso", course_),
                                     field("Letra", letter_), Stretch{}}),
                                field("Nombre Alumno", name_),
                            }))}),
                 1}}),
    });
    lists->setStretch(0, 1);
    setLayout(column({
        subheading("Matriculados Año " + years::staff + " Liceo Zandrelo Qelt"),
        fields({{lists, 1}, {actions, 0}}),
        label("Elija con doble clic o Enter: primero el nombre del curso, luego el apellido paterno."),
    }));
    layout()->setContentsMargins({});

    for (Grid* grid : {sectionGrid_, studentGrid_})
        grid->highlightChosen();
    sectionGrid_->onActivated([this, sectionChosen](int line, int column) {
        if (column == 0 && sectionChosen(sections_[line])) sectionGrid_->choose(line);
    });
    studentGrid_->onActivated([this](int line, int column) {
        if (column != 0) return;
        select(students_[line]);
        studentGrid_->choose(line);
    });
    showStudents({});
}

void StudentBrowser::showSections(std::vector<CourseSection> sections) {
    sections_ = std::move(sections);
    sectionGrid_->setRows(sections_.size(), [this](int line, int column) {
        return column == 0 ? sections_[line].nomcurso : sections_[line].letra;
    });
}

void StudentBrowser::showStudents(std::vector<Student> students) {
    students_ = std::move(students);
    studentGrid_->setRows(students_.size(), [this](int line, int column) {
        constexpr std::array columns{&Student::patalum, &Student::matalum, &Student::nomalum,
                                     &Student::rutalum};
        return students_[line].*columns[column];
    });
    count_->setValue(QString::number(students_.size()));
    select({});
}

void StudentBrowser::select(const Student& student) {
    selected_ = student;
    rut_->setValue(student.rutalum);
    name_->setValue(shownName(student));
    course_->setValue(student.cursole);
    letter_->setValue(student.letra);
}

} // namespace fichero
