/*
 * Registers one user of the portal, with a RUT and name from the options and a key from standard
 * input. The user is checked first, then the key is read, and only then is the portal connected,
 * so wrong input ends the run before any database is opened.
 */
#include "core/rut.h"
#include "platform/secret_input.h"
#include "referrals/web_tables.h"
#include "temp/local_tables.h"
#include "temp/referrals/programs.h"

namespace fichero {
namespace {

// The RUT is normalised before its length and check digit are tested, and that form is the one
// stored.
PortalUser userOf(const BatchRun& run) {
    const QString rut = normalisedRut(run.option("rut"));
    if (rut.size() != rutLength || !passesRutCheck(rut)) throw UsageError("Rut Incorrecto Verifique");
    const QString name = run.option("nombre").trimmed();
    if (name.isEmpty()) throw UsageError("Falta el valor de --nombre.");
    PortalUser user{.tipo = "ADM", .rut = rut, .nomfun = name, .cargo = "VORESKALIN", .primera = "N"};
    // Before the key is asked for.
    refuseTooLong(web::exaacceso(), {user}, givenAs({{"nomfun", "nombre"}}));
    return user;
}

qint64 readKey() {
    bool valid = false;
    const qint64 key = readSecret("Clave: ").toLongLong(&valid);
    // Text that is no whole number, or is too big for 64 bits, leaves `valid` false; 0 and
    // negative numbers are refused too.
    if (!valid || key <= 0)
        throw UsageError("La clave debe ser un número mayor que cero.", "Se lee de la entrada estándar.");
    return key;
}

void runProgram(BatchRun& run) {
    const PortalUser user = userOf(run);
    const qint64 key = readKey();
    Database& portal = run.connect(Db::portal);
    // One transaction, so that no user is left in one table without the row in the other.
    portal.transaction([&] {
        portal.insert(web::exaacceso(), user);
        portal.insert(exaiden(), {user.rut, key});
    });
}

} // namespace

BatchProgram graba_usuarios() {
    return {
        "graba_usuarios",
        insertsAgain("Agrega un usuario a exaacceso y exaiden, con la clave que lee de la entrada estándar"),
        runProgram,
        {{"rut", "El RUT del usuario"}, {"nombre", "Su nombre completo"}}};
}

} // namespace fichero
