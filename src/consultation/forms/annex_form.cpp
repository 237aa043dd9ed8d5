/*
 * Builds the frame common to the annex windows: banner, locked boxes about the student and
 * guardian, the window's own content, and a bottom row of buttons. The base constructor only keeps
 * the enrollee; a derived constructor then makes its content and passes it to arrange().
 */
#include "consultation/forms/annex_form.h"

#include "ui/boxes.h"

namespace fichero {
namespace {

QLayout* shown(const QString& caption, const QString& value) {
    auto* box = new TextBox(caption, static_cast<int>(value.size()));
    box->setValue(value);
    box->setLocked();
    return field(caption, box);
}

QLayout* identity(const Enrollee& enrollee) {
    auto* grid = new QGridLayout;
    grid->addLayout(shown("Rut ALumno", enrollee.student.rutalum), 0, 0);
    grid->addLayout(shown("Nombre Alumno", enrollee.name), 0, 1);
    grid->addLayout(shown("Curso", enrollee.course), 0, 2);
    grid->addLayout(shown("Rut Apoderado", enrollee.guardian.rut), 1, 0);
    grid->addLayout(shown("Nombre Apoderado", enrollee.guardianName()), 1, 1);
    grid->addLayout(shown("Año Escolar", enrollee.student.ano), 1, 2);
    // Spare width goes to the middle column, which holds the two names.
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(2, 150);
    return grid;
}

} // namespace

// The title is a blank, since in place of an empty one the program's name would appear.
AnnexForm::AnnexForm(const Services& services, const QString& name, const Enrollee& enrollee, QWidget* parent)
    : Form(services, name, " ", Fixed, parent), enrollee_(enrollee) {}

// To be called once, from the derived constructor: a widget keeps its first layout, and Qt refuses
// a second one.
void AnnexForm::arrange(const QString& title, QLayout* content, QPushButton* action) {
    setLayout(column({
        banner(nullptr, title),
        panel({}, {}, identity(enrollee_)),
        content,
        Stretch{},
        row({action, Stretch{}, button({}, "Salir", [this] { leave(); })}),
    }));
    setMinimumWidth(880);
}

} // namespace fichero
