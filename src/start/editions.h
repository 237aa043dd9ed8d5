// The commands that open a window.
#pragma once

#include "platform/services.h"

namespace fichero {

struct Edition {
    QString command;
    QString summary;
    // Shows the first form and waits until the user is done. A Failure ends the program with status 1.
    std::function<void(const Services&, const QString& argument)> run;
    QString argument; // its name in the help; empty when the command takes none
};

const std::vector<Edition>& editions();

// Shows the program's menu and waits. `start` is given the command of each edition that the user chooses.
void runMainMenu(const Services& services, const std::function<void(const QString& command)>& start);

// Starts the edition as a program of its own, which its first form ends without ending the menu.
void startEdition(const QString& command);

} // namespace fichero
