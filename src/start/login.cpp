/*
 * Asks for a RUT and key until the caller's check accepts them or the user leaves. A successful
 * entry and the "Salir" button both end in leave(), so admitted_ is what tells them apart for
 * run().
 */
#include "start/login.h"

#include "ui/parts.h"

namespace fichero {

Login::Login(const Services& services, const QString& title, Check admits)
    : Form(services, "login", title, CloseBox | MinimizeBox), admits_(std::move(admits)) {
    setLayout(column({
        banner(logo(services.installation, "logo.png"), title, "Ingrese su Rut y su clave"),
        panel({}, {}, fields({{field("Rut", rut_), 1}, {field("Clave", key_), 1}})),
        Stretch{},
        row({button({}, "Ingresar", [this] { tryToEnter(); }), Stretch{},
             button({}, "Salir", [this] { leave(); })}),
    }));
    setMinimumWidth(400);
    rut_->setFocus();
}

void Login::tryToEnter() {
    // An empty box must not match a row whose RUT or key was never filled in.
    const bool typed = !rut().isEmpty() && !key_->text().isEmpty();
    // With an empty box the check is not called at all. If it throws a Failure, the form stays
    // open with what was typed.
    if (!attempt([&] { admitted_ = typed && admits_(rut(), key_->value()); })) return;
    if (admitted_) return leave();

    messages().inform("AVISO", "Rut o clave incorrectos.");
    key_->clear();
    rut_->setFocus();
    rut_->selectAll();
}

} // namespace fichero
