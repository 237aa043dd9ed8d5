#include "temp/referrals/exams.h"

namespace fichero {

Sql whereSince(const QString& column, QDate since) {
    return since.isValid() ? Sql("WHERE " + column + " >= ?", since) : Sql("WHERE 1 = 1");
}

Sql agreementExams(QDate since) {
    return whereSince("feccon", since) + Sql("AND codisa = ?", agreementCode);
}

void forEachExam(Database& centre, const Table<CentreExam>& columns, const Sql& where,
                 const std::function<void(const CentreExam&)>& each) {
    centre.forEach(columns, where + "ORDER BY feccon, hora", each);
}

QHash<QString, ClinicEntry> clinicsByPatient(Database& centre) {
    QHash<QString, ClinicEntry> clinics;
    centre.forEach(paciencorpo(), {}, [&](ClinicEntry&& entry) {
        entry.codconsulto = foldedClinicCode(entry.codconsulto);
        ClinicEntry& latest = clinics[entry.rut];
        if (entry.feccon >= latest.feccon) latest = std::move(entry);
    });
    return clinics;
}

QHash<QString, CentrePatient> patientsOfExams(Database& centre, const Sql& where) {
    QHash<QString, CentrePatient> patients;
    centre.forEach(paciente(), Sql("WHERE rut IN (SELECT rut FROM tipexa") + where + ")",
                   [&](CentrePatient&& patient) {
                       if (!patients.contains(patient.rut)) patients.insert(patient.rut, patient);
                   });
    return patients;
}

AgendaBook::AgendaBook(Database& centre, QDate since) {
    for (const Agenda& agenda : agendas()) {
        auto& book = byAgenda_[agenda.eleccion];
        // Bounded even by the empty date: a server may sort a NULL last, where it would pass for the latest.
        centre.forEach(agenda.table, Sql("WHERE hecho >= ? ORDER BY hecho, hora", since),
                       [&](Appointment&& row) {
                           book[{row.rut, row.real}].push_back(row);
                       });
    }
}

const std::vector<Appointment>& AgendaBook::appointments(qint64 eleccion, const PatientExam& key) const {
    static const std::vector<Appointment> none;
    const auto book = byAgenda_.find(eleccion);
    if (book == byAgenda_.end()) return none;
    const auto found = book->second.constFind(key);
    return found == book->second.constEnd() ? none : *found;
}

const Appointment* AgendaBook::latest(qint64 eleccion, const PatientExam& key) const {
    const auto& list = appointments(eleccion, key);
    return list.empty() ? nullptr : &list.back();
}

const Appointment* AgendaBook::onDayOf(const CentreExam& exam) const {
    const auto& list = appointments(exam.eleccion, {exam.rut, exam.codigo});
    const auto found = std::ranges::find(list, exam.feccon, &Appointment::hecho);
    return found == list.end() ? nullptr : &*found;
}

} // namespace fichero
