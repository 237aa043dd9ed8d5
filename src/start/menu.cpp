/*
 * Stacks a banner, one button per choice and an exit button, and runs a choice through attempt()
 * when its button is pressed.
 */
#include "start/menu.h"

#include "ui/parts.h"

namespace fichero {

Menu::Menu(const Services& services, const QString& title, const QString& subtitle,
           const std::vector<Choice>& choices)
    : Form(services, "menu", title, CloseBox | MinimizeBox) {
    QVBoxLayout* layout = column({banner(logo(services.installation, "logo.png"), title, subtitle)});
    layout->addSpacing(8);
    // Each button keeps its own copy of the function, since the caller's vector may be gone by the
    // time it is pressed.
    for (const Choice& choice : choices)
        layout->addWidget(button({}, choice.caption, [this, open = choice.open] { attempt(open); }));
    layout->addSpacing(8);
    layout->addStretch();
    layout->addLayout(row({Stretch{}, button({}, "Salir", [this] { leave(); })}));
    setLayout(layout);
    setMinimumWidth(400);
}

} // namespace fichero
