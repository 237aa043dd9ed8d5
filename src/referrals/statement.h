// Finding a patient among the referrals, and what one clinic may see of that patient.
#pragma once

#include "referrals/web_tables.h"

namespace fichero {

// Both searches give the RUT and the names of one referral a line, of every clinic, by name.
std::vector<Referral> patientsByName(Database& portal, const QString& paternalStart,
                                     const QString& maternalStart, const QString& namesStart);
std::vector<Referral> patientsByRut(Database& portal, const QString& rut);

struct PatientStatement {
    std::optional<Referral> patient; // the referral that the personal data are taken from
    std::vector<Referral> referrals; // by exam date, those without one first
    QString observation;
};

// Empty for a patient without referrals at the clinic.
PatientStatement statementOf(Database& portal, const QString& rut, const QString& clinic);

// 0 while the exam has no images.
qint64 accessionNumberOf(Database& portal, const Referral& referral);

std::optional<QString> reportingPhysician(Database& centre, const Referral& referral);

} // namespace fichero
