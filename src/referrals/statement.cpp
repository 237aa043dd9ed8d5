/*
 * Finds patients by name or RUT across the clinics, then gathers what one clinic's statement
 * shows. A search line gives the RUT that statementOf takes, and the referrals it returns hold the
 * keys by which images and the reporting physician are looked up.
 */
#include "referrals/statement.h"

#include "referrals/centre_tables.h"
#include "referrals/observations.h"

namespace fichero {
namespace {

std::vector<Referral> patients(Database& portal, const Sql& where) {
    // Columns after nombres are not read, so their members keep their defaults in the result.
    return portal.select(polis().upTo("nombres"), where + "ORDER BY paterno, materno, nombres");
}

// An empty start adds no condition, so that it also matches a NULL.
Sql andBeginsWith(const QString& column, QString start) {
    if (start.isEmpty()) return {};
    // "[" is special to SQL Server alone.
    for (const QChar special : QString("!%_["))
        start.replace(special, QString('!') + special);
    // "!" is escaped first, or the marks added for the other characters would be doubled. A start
    // of "50%" becomes "50!%%", where the last % is the wildcard.
    return Sql("AND " + column + " LIKE ? ESCAPE '!'", QString(start + '%'));
}

} // namespace

std::vector<Referral> patientsByName(Database& portal, const QString& paternalStart,
                                     const QString& maternalStart, const QString& namesStart) {
    // The condition that is always true gives the AND parts something to follow, even when all
    // three are empty.
    return patients(portal, Sql("WHERE 1 = 1") + andBeginsWith("paterno", paternalStart) +
                                andBeginsWith("materno", maternalStart) +
                                andBeginsWith("nombres", namesStart));
}

std::vector<Referral> patientsByRut(Database& portal, const QString& rut) {
    return patients(portal, Sql("WHERE") + rutIs("rut", rut));
}

PatientStatement statementOf(Database& portal, const QString& rut, const QString& clinic) {
    auto referrals = portal.select(polis(), Sql("WHERE") + rutIs("rut", rut) + Sql("AND cesfam = ?", clinic));
    if (referrals.empty()) return {};
    // Copied before the sort, which may bring another referral to the front.
    const Referral patient = referrals.front();
    // Null dates compare lowest, and equal dates keep the order of the query.
    std::ranges::stable_sort(referrals, {}, &Referral::fecexa);
    return {patient, std::move(referrals), centreObservation(portal, rut)};
}

qint64 accessionNumberOf(Database& portal, const Referral& referral) {
    const Sql where = Sql("WHERE") + rutIs("rut", referral.rut) +
                      Sql("AND feccon = ? AND codigo = ?", referral.fecexa, referral.codigo);
    // Without a match the default record supplies the 0 that means no images.
    return portal.first(imagenes22(), where).value_or(IndexedImage{}).numris;
}

std::optional<QString> reportingPhysician(Database& centre, const Referral& referral) {
    const auto report = centre.first(informado(), Sql("WHERE") + rutIs("rut", referral.rut) +
                                                      Sql("AND feccon = ? AND hora = ? AND codigo = ?",
                                                          referral.fecexa, referral.horexa, referral.codigo));
    if (!report) return {};
    return report->medico.trimmed();
}

} // namespace fichero
