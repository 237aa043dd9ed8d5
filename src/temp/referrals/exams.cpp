#include "temp/referrals/exams.h"

namespace fichero {
namespace {

// Rows that tie on what a step sorts them by would come in whatever order an engine returns them, and the
// first or the last of them counts. So they are put in an order of our own, on every column that a step
// uses, in memory: engines do not agree on how to sort texts and NULLs.

// Of one hour's appointments the one that has gone furthest comes last.
int progressOf(const Appointment& appointment) {
    static const QStringList order{states::scheduled, states::performed, states::reported};
    return int(order.indexOf(stateOf(appointment)));
}

bool comesBefore(const Appointment& a, const Appointment& b) {
    return std::tuple(a.hecho, a.hora, progressOf(a), a.ap, a.informado) <
           std::tuple(b.hecho, b.hora, progressOf(b), b.ap, b.informado);
}

bool comesBefore(const CentreExam& a, const CentreExam& b) {
    return std::tie(a.feccon, a.hora, a.rut, a.codigo, a.eleccion, a.medico, a.descrip, a.nombre) <
           std::tie(b.feccon, b.hora, b.rut, b.codigo, b.eleccion, b.medico, b.descrip, b.nombre);
}

} // namespace

Sql whereSince(const QString& column, QDate since) {
    return since.isValid() ? Sql("WHERE " + column + " >= ?", since) : Sql("WHERE 1 = 1");
}

Sql agreementExams(QDate since) {
    return whereSince("feccon", since) + Sql("AND codisa = ?", agreementCode);
}

void forEachExam(Database& centre, const Table<CentreExam>& columns, const Sql& where,
                 const std::function<void(const CentreExam&)>& each) {
    // One day at a time, so that a long list is never held whole.
    std::vector<CentreExam> day;
    const auto handDay = [&] {
        std::ranges::sort(day, [](const auto& a, const auto& b) { return comesBefore(a, b); });
        std::ranges::for_each(day, each);
        day.clear();
    };
    centre.forEach(columns, where + "ORDER BY feccon", [&](CentreExam&& exam) {
        if (!day.empty() && day.front().feccon != exam.feccon) handDay();
        day.push_back(std::move(exam));
    });
    handDay();
}

ByRut<ClinicEntry> clinicsByPatient(Database& centre) {
    ByRut<ClinicEntry> clinics;
    centre.forEach(paciencorpo(), {}, [&](ClinicEntry&& entry) {
        entry.codconsulto = foldedClinicCode(entry.codconsulto);
        ClinicEntry& latest = clinics[entry.rut];
        // Of two entries of one day, the same one on every engine.
        if (std::tie(entry.feccon, entry.codconsulto, entry.consulto) >=
            std::tie(latest.feccon, latest.codconsulto, latest.consulto))
            latest = std::move(entry);
    });
    return clinics;
}

ByRut<CentrePatient> patientsOfExams(Database& centre, const Sql& where) {
    ByRut<CentrePatient> patients;
    centre.forEach(paciente(), Sql("WHERE") + rutAmong("rut", "rut", Sql("FROM tipexa") + where),
                   [&](CentrePatient&& patient) {
                       // A patient stored twice gives the same values on every engine.
                       const auto values = [](const CentrePatient& p) {
                           return std::tie(p.pat, p.mat, p.nom, p.fecnac, p.edad, p.sexo, p.direccion,
                                           p.telefono, p.celular);
                       };
                       const CentrePatient* found = patients.find(patient.rut);
                       if (!found || values(patient) < values(*found)) patients.insert(patient.rut, patient);
                   });
    return patients;
}

AgendaBook::AgendaBook(Database& centre, QDate since) {
    for (const Agenda& agenda : agendas()) {
        auto& book = byAgenda_[agenda.eleccion];
        // Bounded even by the empty date, which keeps out the rows without a date.
        centre.forEach(agenda.table, Sql("WHERE hecho >= ?", since), [&](Appointment&& row) {
            book[{row.rut, row.real}].push_back(row);
        });
        for (std::vector<Appointment>& list : book)
            std::ranges::sort(list, [](const auto& a, const auto& b) { return comesBefore(a, b); });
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
