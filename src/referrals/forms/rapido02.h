// The window in which a patient is picked from the referrals.
#pragma once

#include "referrals/web_tables.h"
#include "ui/boxes.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace fichero {

class Rapido02 : public Form {
public:
    Rapido02(const Services& services, QWidget* parent);

    // Waits for the user. The RUT and the names of the picked line, or nothing after "SALIR".
    std::optional<Referral> run();

protected:
    bool eventFilter(QObject* target, QEvent* event) override;

private:
    void searchByName();
    void search(const std::function<std::vector<Referral>(Database&)>& query);
    bool pick(int row, int column);

    std::vector<Referral> found_;
    std::optional<Referral> picked_;

    TextBox* paternal_ = new TextBox("paterno", 50);
    TextBox* maternal_ = new TextBox("materno", 50);
    TextBox* names_ = new TextBox("nombres", 50);
    RutBox* rut_ = new RutBox("rut");
    Grid* list_ = new Grid("lista", {{"Rut Deudor", 12}, {"Paterno", 22}, {"Materno", 22}, {"Nombres", 28}});
};

} // namespace fichero
