#include "enrollment/forms/student_panel.h"

#include "ui/parts.h"

namespace fichero {

StudentPanel::StudentPanel(QLayout* actions) : RecordPanel("Container1", "Datos del Alumno") {
    rut_->setLocked();
    sex_->setLocked();
    sex_->setFixedWidth(sex_->sizeHint().width());
    makeOneChoice({male_, female_}, [this](int place) { sex_->setValue(place == 0 ? "M" : "F"); });
    setLayout(actions ? asStrip(actions) : asColumn());
}

QLayout* StudentPanel::asColumn() {
    return column({
        row({field("Cedula de Identidad", rut_), Stretch{}}),
        fields({{field("Apellido Paterno", paternalSurname_), 2},
                {field("Apellido Materno", maternalSurname_), 2},
                {field("Nombres", names_), 3}}),
        row({field("Fecha Nacimiento", birthDate_), field("Edad", age_),
             field("Sexo", row({male_, female_, sex_})), Stretch{}}),
        field("Direccion Particular", address_),
        fields({{field("Telefono Particular", homePhone_), 1}, {field("Celular", mobilePhone_), 1}}),
        field("Cursos Repetidos", repeatedCourses_),
        field("Alumno vive con", livesWith_),
        field("Colegio de Procedencia", formerSchool_),
        nationality_,
        Stretch{},
    });
}

QLayout* StudentPanel::asStrip(QLayout* actions) {
    return column({
        actions,
        fields({{field("Cedula de Identidad", rut_), 0},
                {field("Apellido Paterno", paternalSurname_), 2},
                {field("Apellido Materno", maternalSurname_), 2},
                {field("Nombres", names_), 3},
                {field("Fecha Nacimiento", birthDate_), 0},
                {field("Edad", age_), 0},
                {field("Sexo", row({male_, female_, sex_})), 0}}),
        fields({{field("Direccion Particular", address_), 4},
                {field("Telefono Particular", homePhone_), 0},
                {field("Celular", mobilePhone_), 0},
                {field("Cursos Repetidos", repeatedCourses_), 2},
                {field("Alumno vive con", livesWith_), 2},
                {field("Colegio de Procedencia", formerSchool_), 3},
                {nationality_, 4}}),
    });
}

void StudentPanel::exchange(const Exchange& tie, StudentRecord& record) {
    Student& student = record.student;
    tie(rut_, student.rutalum);
    tie(paternalSurname_, student.patalum);
    tie(maternalSurname_, student.matalum);
    tie(names_, student.nomalum);
    tie(birthDate_, student.fecnac);
    tie(age_, student.edad);
    tie(sex_, student.sexo);
    tie(address_, student.dirpar);
    tie(homePhone_, student.telpar);
    tie(mobilePhone_, student.celular);
    tie(repeatedCourses_, student.currep);
    tie(livesWith_, student.vivecon);
    tie(formerSchool_, student.coleproced);
    tie(nationality_, record.extras.alumnacio);

    if (!tie.toScreen()) return;
    male_->setChecked(student.sexo.startsWith('M'));
    female_->setChecked(student.sexo.startsWith('F'));
    nationality_->setLocked(record.extras.isStored());
}

} // namespace fichero
