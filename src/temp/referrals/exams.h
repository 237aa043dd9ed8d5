// What every step of the synchronisation looks up at the centre, read once and held in memory.
#pragma once

#include "data/database.h"
#include "referrals/codes.h"

#include <QHash>

namespace fichero {

// A RUT and an exam code: all that links a referral, an exam and an appointment. The RUT is held as its
// key, since the portal and the centre may spell its "K" otherwise.
struct PatientExam {
    QString rut;
    QString codigo;

    PatientExam(const QString& patient, const QString& code) : rut(rutKey(patient)), codigo(code) {}
    bool operator==(const PatientExam&) const = default;
    friend size_t qHash(const PatientExam& key, size_t seed = 0) {
        return qHashMulti(seed, key.rut, key.codigo);
    }
};

// "WHERE `column` is on or after `since`". The empty date leaves no row out.
Sql whereSince(const QString& column, QDate since);

// The WHERE clause for the agreement's exams in `tipexa`.
Sql agreementExams(QDate since);

// Hands over the exams of `where` with the `columns` filled, which must hold `feccon`: in order of date, and
// of one date in order of hour and of the other columns.
void forEachExam(Database& centre, const Table<CentreExam>& columns, const Sql& where,
                 const std::function<void(const CentreExam&)>& each);

// Each patient's latest entry, with its code folded.
ByRut<ClinicEntry> clinicsByPatient(Database& centre);

// The patients who have an exam of `where`.
ByRut<CentrePatient> patientsOfExams(Database& centre, const Sql& where);

// The appointments of the four agendas from a date on. A look-up that finds none answers with null.
class AgendaBook {
public:
    AgendaBook(Database& centre, QDate since);

    const Appointment* latest(qint64 eleccion, const PatientExam& key) const;
    // The first one on the exam's own date, in the agenda that the exam names.
    const Appointment* onDayOf(const CentreExam& exam) const;

private:
    const std::vector<Appointment>& appointments(qint64 eleccion, const PatientExam& key) const;

    // Each list in order of date and hour, and of one hour in order of how far the exam has gone.
    std::map<qint64, QHash<PatientExam, std::vector<Appointment>>> byAgenda_;
};

} // namespace fichero
