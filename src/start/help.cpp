/*
 * Builds the command line's help texts as strings and leaves printing them to the caller. The
 * general text draws on editions() and the default installation folder, the batch texts on
 * everyArea().programs and on one program's own options, so a new edition, program or option shows
 * up without a change here.
 */
#include "start/help.h"

#include "start/areas/area.h"
#include "start/editions.h"

namespace fichero {
namespace {

// The name is padded to 30 characters but never cut, so a longer one pushes its text to the right
// instead of losing letters. An empty name gives a continuation line under the text column.
QString entry(const QString& name, const QString& text) {
    return "  " + name.leftJustified(30) + ' ' + text;
}

// As it is typed in a shell.
QString typedName(const BatchProgram& program) {
    return program.name.contains(' ') ? '"' + program.name + '"' : program.name;
}

} // namespace

QString generalHelp() {
    QStringList lines{"Uso: fichero [ORDEN]", "",
                      "Con pantalla:", entry("(sin orden)", "Menú de las ventanas")};
    for (const Edition& edition : editions())
        lines << entry(edition.command + ' ' + edition.argument, edition.summary);
    lines << ""
          << "También sin pantalla:"
          << entry("instalar [--ejemplo]",
                   "Crea los ajustes, las carpetas y las tablas que falten; con --ejemplo,")
          << entry("", "llena además las bases vacías con datos inventados")
          << entry("lote", "Lista los programas por lotes") << entry("lote NOMBRE [OPCIONES]", "Ejecuta uno")
          << entry("--help, --version", "Esta ayuda; la versión") << ""
          << "Instalación (FICHERO_HOME): " + QDir::toNativeSeparators(Installation::defaultHome())
          << "Estado de salida: 0 hecho, 1 falló, 2 uso incorrecto.";
    return lines.join('\n');
}

QString batchListing() {
    QStringList lines{"Uso: fichero lote NOMBRE [OPCIONES]     (--help explica un programa sin ejecutarlo)",
                      ""};
    for (const BatchProgram& program : everyArea().programs)
        lines << entry(typedName(program), program.summary);
    return lines.join('\n');
}

QString batchHelp(const BatchProgram& program) {
    QStringList lines{"Uso: fichero lote " + typedName(program) + " [OPCIONES]", "", program.summary, ""};
    for (const BatchOption& option : program.options) {
        // Three cases: no default marks the option as required, an empty default adds no note, and
        // a default such as 2022 is quoted as «2022».
        const QString note = !option.defaultValue ? " (obligatoria)"
                             : option.defaultValue->isEmpty()
                                 ? ""
                                 : " (si se omite, «" + *option.defaultValue + "»)";
        lines << entry("--" + option.name + " VALOR", option.help + note);
    }
    lines << entry("--consola", "Escribe los mensajes en vez de mostrarlos en ventanas");
    return lines.join('\n');
}

} // namespace fichero
