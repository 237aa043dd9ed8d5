// A small window of buttons: the program's menu, and the choice that follows a login.
#pragma once

#include "ui/form.h"

namespace fichero {

class Menu : public Form {
public:
    struct Choice {
        QString caption;
        std::function<void()> open; // a Failure is shown, and the menu stays
    };

    Menu(const Services& services, const QString& title, const QString& subtitle,
         const std::vector<Choice>& choices);
};

} // namespace fichero
