// Entering a referral: what the form offers, what it refuses, and the save.
#pragma once

#include "referrals/clinic_user.h"
#include "referrals/web_tables.h"

namespace fichero {

inline const QString usualCity = "R.OZOZOR";

QStringList professionalsOf(Database& portal, qint64 clinicCode);
std::vector<CatalogueExam> examCatalogue(Database& portal);

// Nobody for a RUT that is incomplete or unknown.
std::optional<PortalPatient> findPortalPatient(Database& portal, const QString& rut);

QStringList checkReferral(const Referral& typed);
QStringList checkRepeatReason(const QString& reason);

// Saves the referral, unless the patient was already referred for that exam, by whichever clinic. Then it
// saves nothing, and answers with the earlier referral that has the latest exam date.
std::optional<Referral> enterReferral(Database& portal, const Referral& typed, const ClinicUser& user,
                                      QDate today);

// Saves the referral as a repeated request, whatever came before it.
void enterRepeatedReferral(Database& portal, const Referral& typed, const QString& reason,
                           const ClinicUser& user, QDate today);

} // namespace fichero
