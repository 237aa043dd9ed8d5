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

// Each box as wide as its column holds: in two lines the address, the courses, the former school and whom the
// student lives with would not fit.
QLayout* StudentPanel::asStrip(QLayout* actions) {
    for (Box* box :
         std::initializer_list<Box*>{paternalSurname_, maternalSurname_, names_, address_, homePhone_,
                                     mobilePhone_, repeatedCourses_, livesWith_, formerSchool_})
        box->keepWhole();
    return column({
        actions,
        row({field("Cedula de Identidad", rut_), field("Apellido Paterno", paternalSurname_),
             field("Apellido Materno", maternalSurname_), field("Nombres", names_),
             field("Fecha Nacimiento", birthDate_), field("Edad", age_),
             field("Sexo", row({male_, female_, sex_})), Stretch{}}),
        row({field("Direccion Particular", address_), field("Telefono Particular", homePhone_),
             field("Celular", mobilePhone_), field("Alumno vive con", livesWith_), Stretch{}}),
        row({field("Cursos Repetidos", repeatedCourses_), field("Colegio de Procedencia", formerSchool_),
             Stretch{}}),
        row({nationality_, Stretch{}}),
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
