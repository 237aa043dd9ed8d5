/*
 * Puts the normalised RUT into marca2 of the referrals that are not yet copied. It first collects
 * the rows that need the change and then updates them in one batch, so nothing is written while
 * the rows are still being read.
 */
#include "core/rut.h"
#include "temp/referrals/programs.h"
#include "temp/referrals/referral_copy.h"
#include "temp/referrals/turns.h"

namespace fichero {
namespace {

void runProgram(BatchRun& run) {
    Database& portal = run.connect(Db::portal);
    // The empty date gives "WHERE 1 = 1", a clause to which notCopied() can add its condition.
    const Sql waiting = whereSince("fecing", {}) + notCopied();
    std::vector<Referral> changed;
    portal.forEach(polis().only({"rut", "unico", "marca1", "marca2"}), waiting, [&](Referral&& referral) {
        const QString rut = normalisedRut(referral.rut);
        if (isRepeatedRequest(referral) || referral.marca2 == rut) return;
        referral.marca2 = rut;
        changed.push_back(std::move(referral));
    });
    // `waiting` goes with the update too, so a row that has ceased to meet it since the reading
    // stays as it is.
    inTurn(portal, [&] { portal.updateAll(polis().only({"marca2"}), changed, requestNumbered(), waiting); });
}

} // namespace

BatchProgram arregla_rut() {
    return {
        "arregla_rut",
        "Escribe en marca2 de las derivaciones sin copiar, salvo las repetidas, su RUT con puntos y guion",
        runProgram};
}

} // namespace fichero
