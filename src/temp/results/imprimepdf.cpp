#include "temp/results/reprinting.h"

#include <QScopeGuard>

namespace fichero {
namespace {

using namespace std::chrono_literals;

constexpr auto patience = 60s;
constexpr auto pause = 2s;

bool waitUntil(Desktop& desktop, const std::function<bool()>& done) {
    for (auto waited = 0s; waited < patience; waited += pause) {
        if (done()) return true;
        desktop.sleep(pause);
    }
    return false;
}

bool activateReader(Desktop& desktop) {
    return desktop.activateWindow("Adobe Reader") || desktop.activateWindow("Adobe Acrobat");
}

void printAndCloseReader(Desktop& desktop) {
    if (!desktop.reachesWindows())
        throw Failure("No se alcanzan las ventanas de otros programas.",
                      "Hacen falta una pantalla X11 y xdotool.");
    if (!waitUntil(desktop, [&] { return activateReader(desktop); }))
        throw Failure("No apareció la ventana del lector de PDF. No se imprimió nada.");

    desktop.send(Desktop::Keystroke::ControlP);
    const bool asked = waitUntil(desktop, [&] { return desktop.activateWindow("Print"); });
    if (asked) desktop.send(Desktop::Keystroke::Enter);

    // The reader refuses to quit while it prints.
    waitUntil(desktop, [&] {
        if (!activateReader(desktop)) return true;
        desktop.send(Desktop::Keystroke::ControlQ);
        return false;
    });
    if (!asked) throw Failure("No apareció la ventana «Print» del lector de PDF. No se imprimió nada.");
}

} // namespace

void printOpenDocument(Desktop& desktop, const QString& chosen, Messages& messages) {
    const QString former = desktop.defaultPrinter();
    const bool differs = !chosen.isEmpty() && chosen != former;
    const bool changed = differs && desktop.setDefaultPrinter(chosen);
    if (differs && !changed) messages.plain("Cannot change default Windows Printer");

    const auto setBack = qScopeGuard([&] {
        if (changed) desktop.setDefaultPrinter(former);
    });
    printAndCloseReader(desktop);
}

BatchProgram imprimepdf() {
    return {"imprimepdf", "Imprime el documento abierto en el lector de PDF, y cierra el lector",
            [](BatchRun& run) {
                Desktop desktop;
                printOpenDocument(desktop, run.printer.choose(), run.messages);
            }};
}

} // namespace fichero
