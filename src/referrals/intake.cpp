/*
 * Checks a typed referral and stores it with its traces. The checks return their refusals as
 * texts, an empty list meaning acceptance, and the save functions do not run them again. A first
 * save looks for an earlier referral under a lock and hands that back instead of storing; a
 * repeated one skips the search. Both store through insertRequest inside a transaction.
 */
#include "referrals/intake.h"

#include "core/rut.h"
#include "core/text.h"
#include "core/years.h"
#include "referrals/codes.h"

namespace fichero {
namespace {

bool isComplete(const QString& rut) {
    return rut.size() == rutLength && !rut.contains(' ');
}

std::optional<Referral> earlierReferral(Database& portal, const Referral& typed) {
    // No clinic is named, so a referral from another one counts too; those entered before the
    // cut-over date do not.
    const auto earlier = portal.select(
        polis(), Sql("WHERE") + rutIs("rut", typed.rut) +
                     Sql("AND codigo = ? AND fecing >= ?", typed.codigo, years::referralCutOver));
    // ranges::max needs at least one element. A null QDate compares below a real one, so an
    // undated referral wins only when none has a date.
    if (earlier.empty()) return {};
    // Not ORDER BY: servers disagree on where a NULL date goes.
    return std::ranges::max(earlier, {}, &Referral::fecexa);
}

// A request with a reason is a repeated one.
void insertRequest(Database& portal, Referral r, const QString& reason, const ClinicUser& user, QDate today) {
    r.fecing = today;
    r.cesfam = capitals(user.clinic);
    r.estado = states::entered;
    r.marca1 = r.marca2 = reason.isEmpty() ? referralMark::ordinary : referralMark::repeated;
    // Drawn before the trace is built, since the trace rows carry the same number as the referral.
    r.unico = portal.draw(web::unico());
    portal.insert(polis(), r);

    const RequestTrace trace{r.rut,    r.paterno, r.materno, r.nombres, r.codigo, r.examen,
                             r.fecing, r.unico,   user.rut,  user.name, reason};
    // A repeated request leaves two traces, one with the reason and one with the user; an ordinary
    // one leaves just the second.
    if (!reason.isEmpty()) portal.insert(polisobs(), trace);
    portal.insert(polisiden(), trace);
}

} // namespace

QStringList professionalsOf(Database& portal, qint64 clinicCode) {
    QStringList names;
    portal.forEach(profesionales(), Sql("WHERE codconsul = ? ORDER BY profesional", clinicCode),
                   [&](Professional&& row) { names << row.profesional; });
    return names;
}

std::vector<CatalogueExam> examCatalogue(Database& portal) {
    return portal.select(examenes(), "ORDER BY descrip");
}

std::optional<PortalPatient> findPortalPatient(Database& portal, const QString& rut) {
    if (!isComplete(rut)) return {};
    return portal.first(pacien(), Sql("WHERE") + rutIs("rut", rut));
}

QStringList checkReferral(const Referral& typed) {
    const std::pair<bool, const char*> checks[]{
        {!isComplete(typed.rut),
         "Debe colocar el rut del paciente, si el rut es menor que 10 millones debe anteponer un cero"},
        {typed.paterno.isEmpty(), "Debe ingresar el apellido del paciente"},
        {typed.nombres.isEmpty(), "Debe ingresar el Nombre del paciente"},
        {!typed.fecnac.isValid(), "Debe ingresar la fecha de nacimiento"},
        {typed.sexo != "M" && typed.sexo != "F", "Debe ingresar el sexo del paciente"},
        {typed.nomprof.isEmpty(), "Debe ingresar el nombre del profesional"},
        {typed.prioridad.isEmpty(), "Debe indicar que prioridad es"},
        {typed.examen.isEmpty(), "Debe indicar que examen se va a realizar el paciente"},
    };
    // All the rules are tested, so a form that lacks the RUT and the sex gets both messages, in
    // the order above.
    QStringList refusals;
    for (const auto& [fails, refusal] : checks)
        if (fails) refusals << refusal;
    return refusals;
}

QStringList checkRepeatReason(const QString& reason) {
    constexpr int shortest = 6;
    // Blanks at the ends do not count: "dolor " has five characters left and is refused.
    if (reason.trimmed().size() >= shortest) return {};
    return {
        "Debe ingresar obligatoriamente el motivo por el cual el paciente se va a volver a hacer el examen"};
}

std::optional<Referral> enterReferral(Database& portal, const Referral& typed, const ClinicUser& user,
                                      QDate today) {
    return portal.transaction([&] {
        // Every save needs the counter, so holding it keeps out the other clinics but not the centre's jobs.
        portal.lock(web::unico());
        // Search and insert share the lock, so two clinics saving the same exam at once cannot
        // both find nothing.
        auto earlier = earlierReferral(portal, typed);
        if (!earlier) insertRequest(portal, typed, {}, user, today);
        return earlier;
    });
}

void enterRepeatedReferral(Database& portal, const Referral& typed, const QString& reason,
                           const ClinicUser& user, QDate today) {
    // A reason of blanks trims to nothing and would be stored as an ordinary request, so
    // checkRepeatReason has to pass first.
    portal.transaction([&] { insertRequest(portal, typed, reason.trimmed(), user, today); });
}

} // namespace fichero
