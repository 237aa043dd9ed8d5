// The rows that the earlier programs make from an exam that matches no referral.
#pragma once

#include "referrals/centre_tables.h"
#include "referrals/web_tables.h"

namespace fichero {

CentreReferral centreRowFromExam(const CentreExam& exam, const CentrePatient& patient,
                                 const ClinicEntry& clinic, const QString& state);

Referral referralFromExam(const CentreExam& exam, const CentrePatient& patient, const QString& clinicText,
                          const QString& state, const QString& mark);

} // namespace fichero
