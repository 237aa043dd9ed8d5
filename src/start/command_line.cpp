/*
 * Turns the command line into a Job, and only then runs it. jobFor and its helpers check the
 * arguments and throw UsageError on a wrong command; runJob starts Qt with or without a display,
 * as the Job asks, and hands over the matching Messages. runCommandLine wraps both in
 * exitStatusOf, which gives the exit status, and at the end checks that standard output was really
 * written.
 */
#include "start/command_line.h"

#include "start/areas/area.h"
#include "start/editions.h"
#include "start/help.h"
#include "start/setup.h"
#include "start/station.h"
#include "ui/look.h"
#include "ui/message_boxes.h"
#include "ui/waiting_sign.h"

#include <QApplication>
#include <QLibrary>

#include <cstdio>

namespace fichero {
namespace {

// A command that has been understood and can run.
struct Job {
    // IfAvailable falls back to the console when there is no display, while Required fails. Never
    // does not even look for one.
    enum class Display { Never, IfAvailable, Required };

    Display display;
    std::function<int(Messages&)> run;
};

// Boxes for the user, and a failure's reason also for whoever started the program.
class DesktopMessages : public MessageBoxes {
public:
    void show(const Message& message) override {
        if (message.failure) ConsoleMessages().show(message);
        MessageBoxes::show(message);
    }
};

#ifndef Q_OS_WIN
// Qt stops the program with an abort on a display that it cannot reach, such as that of a closed forwarded
// session; so the X server is asked first, through the library that Qt itself would use.
bool reachesX11Display() {
    QLibrary xcb("xcb", 1);
    using Connect = void* (*)(const char*, int*);
    using HasError = int (*)(void*);
    using Disconnect = void (*)(void*);
    const auto connect = reinterpret_cast<Connect>(xcb.resolve("xcb_connect"));
    const auto hasError = reinterpret_cast<HasError>(xcb.resolve("xcb_connection_has_error"));
    const auto disconnect = reinterpret_cast<Disconnect>(xcb.resolve("xcb_disconnect"));
    // Without the library or one of its functions the question cannot be put, so the answer is yes
    // and Qt is left to try.
    if (!connect || !hasError || !disconnect) return true;
    void* connection = connect(nullptr, nullptr); // never null: a failed one tells its error
    const bool reached = hasError(connection) == 0;
    // A connection that failed must be released too.
    disconnect(connection);
    return reached;
}
#endif

bool hasDisplay() {
#ifdef Q_OS_WIN
    return true;
#else
    // An unset variable reads as empty, so one set variable is enough. The X server is not asked
    // then, since Qt may be using another platform.
    if (!(qgetenv("WAYLAND_DISPLAY") + qgetenv("QT_QPA_PLATFORM")).isEmpty()) return true;
    return !qgetenv("DISPLAY").isEmpty() && reachesX11Display();
#endif
}

[[noreturn]] void refuseUsage(const QString& text) {
    throw UsageError(text, "Vea «fichero --help».");
}

Job printing(const QString& text) {
    return {Job::Display::Never, [text](Messages&) {
                printLine(text);
                return 0;
            }};
}

Job windowJob(const std::function<void(const Services&)>& open) {
    return {Job::Display::Required, [open](Messages& messages) {
                const Station station(messages);
                WaitingSign sign(station.services().installation);
                station.services().databases.bePatient(&sign);
                open(station.services());
                // The sign is withdrawn here because it is destroyed before the station, which was
                // declared first and would be left with its address.
                station.services().databases.bePatient(nullptr);
                return 0;
            }};
}

Job installJob(QStringList options) {
    const bool withSample = options.removeAll("--ejemplo") > 0;
    if (!options.isEmpty()) refuseUsage("instalar no conoce la opción " + options.first() + '.');
    return {Job::Display::Never, [withSample](Messages& messages) {
                // The settings file comes first, so that it exists when the Station is built.
                // `patience` is declared before the station and outlives it, so it needs no
                // withdrawing.
                Installation::createSettingsFile(Installation::defaultHome(), everyArea().settings);
                ConsolePatience patience(printError);
                const Station station(messages);
                station.services().databases.bePatient(&patience);
                messages.plain("Ajustes: " + station.services().installation.settingsFile());
                return install(station.services(), withSample) ? 0 : 1;
            }};
}

Job batchJob(QStringList arguments, bool wantsHelp) {
    const bool onConsole = arguments.removeAll("--consola") > 0;
    // «lote» without a program gives the listing, even when --consola or --help came with it.
    if (arguments.isEmpty()) return printing(batchListing());

    const auto& programs = everyArea().programs;
    const auto program = std::ranges::find(programs, arguments.first(), &BatchProgram::name);
    if (program == programs.end())
        throw UsageError("No existe el programa " + arguments.first() + '.', "«fichero lote» los lista.");
    if (wantsHelp) return printing(batchHelp(*program));

    // The job keeps an iterator into everyArea().programs, so that list must stay in place until
    // the job has run. The options are parsed here, while the job is built and before a Station
    // exists.
    return {onConsole ? Job::Display::Never : Job::Display::IfAvailable,
            [program, options = parseOptions(*program, arguments.mid(1))](Messages& messages) {
                // The temporary Station lives until runBatch returns.
                return runBatch(*program, Station(messages).services(), options);
            }};
}

Job editionJob(const QString& command, const QStringList& arguments) {
    const auto edition = std::ranges::find(editions(), command, &Edition::command);
    if (edition == editions().end()) refuseUsage("No existe la orden " + command + '.');
    // An edition takes one argument or none: listalink needs its ROWID, and portal accepts nothing
    // more.
    if (arguments.size() != (edition->argument.isEmpty() ? 0 : 1))
        refuseUsage(("Uso: fichero " + command + ' ' + edition->argument).trimmed());
    return windowJob([=](const Services& services) { edition->run(services, arguments.value(0)); });
}

Job jobFor(QStringList arguments) {
    if (arguments.contains("--version")) return printing("fichero " FICHERO_VERSION);
    // The sum, unlike ||, removes both spellings, so that neither remains to be taken for a
    // command.
    const bool wantsHelp = arguments.removeAll("--help") + arguments.removeAll("-h") > 0;
    const QString command = arguments.value(0);

    // This comes before the general help, so that «lote» with a program's name and --help
    // describes that program.
    if (command == "lote") return batchJob(arguments.mid(1), wantsHelp);
    if (wantsHelp) return printing(generalHelp());
    if (command == "instalar") return installJob(arguments.mid(1));
    if (!arguments.isEmpty()) return editionJob(command, arguments.mid(1));
    return windowJob([](const Services& services) { runMainMenu(services, startEdition); });
}

// `programName` alone goes to Qt, which would otherwise take some of our arguments for its own.
int runJob(const Job& job, char** programName, Messages& console) {
    // Qt keeps a reference to this count, so it must outlive the application object.
    int one = 1;
    const bool display = job.display != Job::Display::Never && hasDisplay();
    if (job.display == Job::Display::Required && !display)
        throw Failure("No hay pantalla donde abrir una ventana.",
                      "Sin pantalla funcionan «fichero instalar», «fichero lote» y «fichero --help».");
    if (!display) {
        const QCoreApplication application(one, programName);
        return job.run(console);
    }
    QApplication application(one, programName);
    applyLook(application);
    DesktopMessages messages;
    // Failures are turned into a status here, while the application still exists to show them in a
    // box. Without a display they reach the console in runCommandLine.
    return messages.exitStatusOf([&] { return job.run(messages); });
}

} // namespace

int runCommandLine(int argc, char** argv) {
    QCoreApplication::setApplicationName("fichero");
    // Qt's ODBC driver repeats, unfiltered, each error that we report ourselves.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        if (!text.startsWith("QODBC")) printError(text);
    });
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    ConsoleMessages console;
    const int status = console.exitStatusOf([&] { return runJob(jobFor(arguments), argv, console); });
    // What a command prints is part of its work: on a full disk it has not been done.
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        printError(
            "No se pudo escribir en la salida estándar.\nRevise el archivo o el programa adonde se envía.");
        // An earlier failure keeps its own status: 2 stays 2, and only 0 becomes 1.
        return status == 0 ? 1 : status;
    }
    return status;
}

} // namespace fichero
