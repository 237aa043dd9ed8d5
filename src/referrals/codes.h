// The code tables that translate between the clinics' texts and the centre's codes. Blank is the empty text.
#pragma once

#include "referrals/centre_tables.h"

#include <array>

namespace fichero {

// The payer code of the agreement with the clinics' health corporation.
inline constexpr qint64 agreementCode = 143;

namespace states {
inline const QString entered = "EN TRAMITE";
inline const QString scheduled = "CITADO";
inline const QString performed = "REALIZADO";
inline const QString reported = "INFORMADO";
} // namespace states

// Blank for a performed exam whose report flag is neither yes nor no.
QString stateOf(const Appointment& appointment);

// The five clinics, in the order of their codes 1 to 5.
const QStringList& clinicTexts();

// The code of the clinic whose text `text` begins with, in any letter case; 0 when there is none.
qint64 clinicCodeOf(const QString& text);

// Blank for a code outside 1 to 5.
QString clinicTextOf(qint64 code);

// The centre's patient list has a second code for two of the clinics.
qint64 foldedClinicCode(qint64 codconsulto);

inline const QString chestXRayCode = "04-01-070";
inline const QString extraBreastViewCode = "04-01-130";

// The code of the exam whose text `text` begins with, in the same letter case; blank when there is none.
QString examCodeOf(const QString& text);

struct Agenda {
    qint64 eleccion; // the value by which an exam names it
    const Table<Appointment>& table;
};
const std::array<Agenda, 4>& agendas();

} // namespace fichero
