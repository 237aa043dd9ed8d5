#include "office/forms/people_summary.h"

#include "core/dates.h"
#include "ui/boxes.h"
#include "ui/choices.h"
#include "ui/parts.h"

namespace fichero {
namespace {

struct Shown {
    QString caption;
    QString name;
    QString text;
    int share; // of the line's width
};

TextBox* lockedBox(const QString& name, const QString& text) {
    auto* box = new TextBox(name, 2);
    box->setValue(text);
    box->setLocked();
    // A long address or e-mail does not fit the narrow boxes of a summary.
    box->setToolTip(text);
    return box;
}

QHBoxLayout* line(const std::vector<Shown>& values) {
    std::vector<std::pair<QLayout*, int>> shares;
    for (const Shown& value : values)
        shares.emplace_back(field(value.caption, lockedBox(value.name, value.text)), value.share);
    return fields(shares);
}

QString numberText(qint64 number) {
    return number == 0 ? QString() : QString::number(number);
}

QCheckBox* lockedTick(const QString& name, const QString& caption, const QString& flag) {
    QCheckBox* tick = checkBox(name, caption);
    tick->setChecked(flag == "S");
    tick->setEnabled(false);
    return tick;
}

QGridLayout* educationGrid(const FamilyMember& guardian) {
    const std::array<std::pair<QString, QString>, 4> levels{{{"basica", "Educación Básica"},
                                                             {"media", "Educacion Media"},
                                                             {"univ", "Educación Universitaria"},
                                                             {"tec", "Técnico Superior"}}};
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    grid->setColumnStretch(3, 1);
    grid->addLayout(row({subheading("Antecedentes Academicos"), label("Nivel Educacional Apoderado")}), 0, 0,
                    1, 3);
    grid->addWidget(label("En caso de ser  Inconpleta Justificar"), 0, 3);
    for (int i = 0; i < std::ssize(levels); ++i) {
        const auto& [name, caption] = levels[i];
        const EducationLevel& level = guardian.education[i];
        grid->addWidget(label(caption), i + 1, 0);
        grid->addWidget(lockedTick(name + "con", "Completa", level.complete), i + 1, 1);
        grid->addWidget(lockedTick(name + "inc", "Incompleta", level.incomplete), i + 1, 2);
        grid->addWidget(lockedBox(name + "obs", level.note), i + 1, 3);
    }
    return grid;
}

} // namespace

QGroupBox* studentSummary(const Student& student) {
    return panel("alumno", "Datos del Alumno",
                 column({
                     line({{"Cedula de Identidad", "rutalum", student.rutalum, 3},
                           {"Apellido Paterno", "patalum", student.patalum, 4},
                           {"Apellido Materno", "matalum", student.matalum, 4},
                           {"Nombres", "nomalum", student.nomalum, 5}}),
                     line({{"Fecha Nacimiento", "fecnac", dateText(student.fecnac), 3},
                           {"Edad", "edad", numberText(student.edad), 1},
                           {"Sexo", "sexo", student.sexo, 1},
                           {"Direccion Particular", "dirpar", student.dirpar, 8},
                           {"Tel.Par", "telpar", numberText(student.telpar), 3}}),
                     line({{"Celular", "celular", numberText(student.celular), 3},
                           {"Cursos Repetidos", "currep", student.currep, 4},
                           {"Alumno vive con", "vivecon", student.vivecon, 4},
                           {"Colegio de Procedencia", "coleproced", student.coleproced, 5}}),
                 }));
}

QGroupBox* guardianSummary(const FamilyMember& guardian) {
    return panel("apoderado", "Datos del Apoderado",
                 column({
                     line({{"Apellido Paterno", "patapo", guardian.paterno, 4},
                           {"Apellido Materno", "matapo", guardian.materno, 4},
                           {"Nombres", "nomapo", guardian.nombres, 5},
                           {"Cedula de Identidad", "rutapo", guardian.rut, 3}}),
                     line({{"Fecha Nacimiento", "fecnac", dateText(guardian.fecnac), 3},
                           {"Parestesco (con el Alumno)", "parentezco", guardian.parentezco, 4},
                           {"Direccion Particular", "dirpar", guardian.dirpar, 6},
                           {"Tel. Par.", "telpar", numberText(guardian.telpar), 3}}),
                     line({{"Correo Electronico", "correo", guardian.correo, 6},
                           {"Lugar donde Trabaja", "lugtrab", guardian.lugtrabajo, 5},
                           {"Tel.Trab.", "teltrab", numberText(guardian.teltrab), 3},
                           {"Correo Electronico Trabajo", "correotrab", guardian.correotrab, 5}}),
                     educationGrid(guardian),
                 }));
}

} // namespace fichero
