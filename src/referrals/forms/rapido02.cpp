/*
 * Lets the user find a patient by name beginnings or by RUT and hands the chosen referral to the
 * caller. Both searches fill found_, whose positions are the grid's rows. Activating a RUT cell,
 * or pressing a key on one, copies that entry to picked_ and leaves. run returns picked_ once the
 * modal loop ends, empty if nothing was picked.
 */
#include "referrals/forms/rapido02.h"

#include "referrals/statement.h"
#include "ui/parts.h"

#include <QKeyEvent>

namespace fichero {
namespace {

constexpr int rutColumn = 0;

// Shift or Alt alone is the start of a key press, or of a switch to another window.
bool isKeyPress(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    // Qt numbers Shift, Control, Meta, Alt and the three lock keys consecutively, so this range
    // leaves out all seven.
    return key < Qt::Key_Shift || key > Qt::Key_ScrollLock;
}

} // namespace

Rapido02::Rapido02(const Services& services, QWidget* parent)
    : Form(services, "rapido02", "Busqueda Paciente", Fixed, parent) {
    const auto searchByRut = [this] {
        search([this](Database& portal) { return patientsByRut(portal, rut_->value()); });
    };
    QHBoxLayout* byName =
        row({field("Paterno", paternal_), field("Materno", maternal_), field("Nombres", names_)});
    byName->addWidget(button({}, "Busca", [this] { searchByName(); }), 0, Qt::AlignBottom);
    setLayout(column({
        heading("Busqueda Paciente"),
        byName,
        field("Rut", row({rut_, button({}, "Busqueda por Rut", searchByRut), Stretch{}})),
        list_,
        row({Stretch{}, button({}, "SALIR", [this] { leave(); })}),
    }));
    resize(740, 500);

    list_->onActivated([this](int row, int column) { pick(row, column); });
    list_->installEventFilter(this);
    search([](Database& portal) { return patientsByName(portal, "X", "X", "X"); });
    // This has to follow the first search, which moves the focus to the list.
    paternal_->setFocus();
}

std::optional<Referral> Rapido02::run() {
    exec();
    return picked_;
}

bool Rapido02::eventFilter(QObject* target, QEvent* event) {
    if (target != list_) return Form::eventFilter(target, event);
    // With no current cell the column is -1, which pick refuses before it reads found_.
    return isKeyPress(event) && pick(list_->currentRow(), list_->currentIndex().column());
}

void Rapido02::searchByName() {
    const QString paternal = paternal_->value();
    const QString maternal = maternal_->value();
    const QString names = names_->value();
    // Three empty beginnings would add no condition and fetch the referrals of every patient.
    if (paternal.isEmpty() && maternal.isEmpty() && names.isEmpty()) return list_->setFocus();
    search([&](Database& portal) { return patientsByName(portal, paternal, maternal, names); });
}

void Rapido02::search(const std::function<std::vector<Referral>(Database&)>& query) {
    // A failed query leaves the earlier results in both found_ and the grid.
    if (!attempt([&] { found_ = query(database(Db::portal)); })) return;
    list_->setRows(found_.size(), [this](int row, int column) {
        const Referral& r = found_[row];
        return std::array{r.rut, r.paterno, r.materno, r.nombres}[column];
    });
    list_->setFocus();
}

bool Rapido02::pick(int row, int column) {
    if (column != rutColumn) return false;
    picked_ = found_[row];
    leave();
    return true;
}

} // namespace fichero
