/*
 * Lists the windows that the program can open, with a command, a summary and a function for each.
 * The command line looks commands up in this list and the main menu is built from it, so a new
 * entry without an argument appears in both. startEdition runs the program again with a command,
 * so that the window opens in a process of its own.
 */
#include "start/editions.h"

#include "consultation/forms/menuvalido.h"
#include "enrollment/forms/wizard_form.h"
#include "enrollment/school.h"
#include "office/forms/menuconfirma.h"
#include "start/menu.h"
#include "start/office_desk.h"
#include "start/portal.h"

#include <QCoreApplication>
#include <QProcess>

namespace fichero {
namespace {

// The school database is tried first: without it no form opens.
template <class FirstForm, auto... arguments>
void openSchoolForm(const Services& services, const QString& /*argument*/) {
    ConectaColegio(services);
    FirstForm(services, arguments...).exec();
}

void openPortal(const Services& services, const QString& /*argument*/) {
    SystemBrowser browser;
    runPortal(services, browser);
}

void openListaLink(const Services& services, const QString& rowid) {
    SystemBrowser browser;
    runListaLink(services, browser, rowid);
}

} // namespace

const std::vector<Edition>& editions() {
    // The list is built once and stays in place, which editionJob needs, for it keeps an iterator
    // into it.
    static const std::vector<Edition> all{
        {"iniciarnuevos", "Paso 1 de matrícula: alumnos nuevos",
         openSchoolForm<WizardForm, WizardEdition::NewStudents>},
        {"iniciarantiguos", "Paso 1 de matrícula: alumnos antiguos",
         openSchoolForm<WizardForm, WizardEdition::ReturningStudents>},
        {"iniciarficha2025", "Consulta e impresión de fichas", openSchoolForm<MenuValido>},
        {"iniciarmat2024", "Validación de matrícula", openSchoolForm<MenuConfirma>},
        {"oficina", "Oficina de matrícula",
         [](const Services& services, const QString&) { openOffice(services); }},
        {"portal", "Portal de derivaciones", openPortal},
        {"listalink", "Imágenes de un examen del centro", openListaLink, "ROWID"},
    };
    return all;
}

void runMainMenu(const Services& services, const std::function<void(const QString&)>& start) {
    std::vector<Menu::Choice> choices;
    // An edition that needs an argument is left out, as the menu has none to give. The choices may
    // capture by reference because the menu runs and ends within this function.
    for (const Edition& edition : editions())
        if (edition.argument.isEmpty()) choices.push_back({edition.summary, [&] { start(edition.command); }});
    Menu(services, "Fichero", "Matrículas y derivaciones", choices).exec();
}

void startEdition(const QString& command) {
    // Only a failed start is noticed; what the new process does later is not.
    if (!QProcess::startDetached(QCoreApplication::applicationFilePath(), {command}))
        throw Failure("No se pudo iniciar «fichero " + command + "».");
}

} // namespace fichero
