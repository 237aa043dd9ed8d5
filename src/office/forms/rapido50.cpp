/*
 * Runs a search window that narrows its list as the user types. Each search replaces shown_, and a
 * grid row is an index into it, so the two must always change together. Choosing a row copies that
 * student into chosen_ and leaves the window, whereupon pick() returns it.
 */
#include "office/forms/rapido50.h"

#include "enrollment/tables.h"
#include "ui/grid.h"
#include "ui/parts.h"

namespace fichero {

Rapido50::Rapido50(const Services& services, QWidget* parent)
    : Form(services, "rapido50", "Busca Alumnos Antiguos", CloseBox, parent),
      students_(database(Db::colegio)),
      grid_(new Grid("alumnos", {{"Rut", matalumno().width("rutalum")},
                                 {"Apellido Paterno", matalumno().width("patalum")},
                                 {"Apellido Materno", matalumno().width("matalum")},
                                 {"Nombres", matalumno().width("nomalum")},
                                 {"Último año", matalumno().width("ano")}})),
      count_(label({})) {
    setLayout(column({
        field("Apellidos, nombres o Rut", wanted_),
        grid_,
        row({count_, Stretch{}, button({}, "Elegir", [this] { choose(grid_->currentRow()); }),
             button({}, "Cancelar", [this] { leave(); })}),
    }));
    grid_->setMinimumSize(grid_->sizeHint().width(), 340);
    grid_->onActivated([this](int row, int) { choose(row); });
    connect(wanted_, &QLineEdit::textEdited, this, [this] { narrow(); });
    // Fills the grid from the empty search box, before the user has typed anything.
    narrow();
    wanted_->setFocus();
}

std::optional<Student> Rapido50::pick() {
    exec();
    return chosen_;
}

void Rapido50::narrow() {
    // Replaced before setRows(), whose lambda reads the students from here by row.
    shown_ = students_.matching(wanted_->text());
    grid_->setRows(shown_.size(), [this](int row, int column) {
        const Student& student = shown_[row];
        return std::array{student.rutalum, student.patalum, student.matalum, student.nomalum,
                          student.ano}[column];
    });
    count_->setText(QString("Alumnos encontrados: %1").arg(shown_.size()));
}

void Rapido50::choose(int row) {
    // The button passes the grid's current row, which is negative when there is none: the window
    // then stays open.
    if (row < 0) return;
    chosen_ = shown_[row];
    leave();
}

} // namespace fichero
