/*
 * Brings the state, date, hour and mark of the centre's referral rows up to date in two ways.
 * followAgendas starts from the rows and looks for the appointment that counts for each;
 * followExams starts from the exams, looks for their rows and makes one where there is none. Both
 * look up appointments in an AgendaBook read beforehand, and both write back only rows whose
 * standing has changed.
 */
#include "temp/referrals/centre_states.h"

#include "temp/referrals/held_referrals.h"
#include "temp/referrals/made_rows.h"

namespace fichero {
namespace {

using CentreRows = HeldReferrals<CentreReferral>;
using Trace = std::function<void(const QString&)>;

// The columns behind standing() for a CentreReferral. They are both read and written, so a field
// added there must be added here.
const QStringList standingColumns{"estado", "feccon", "hora", "marca2"};
const QString writtenMark = "YY";

// A later agenda beats an earlier one whatever the dates. For a referral of 10 May, with 20 May in
// the first agenda and 12 May in the second, 12 May counts. An appointment on 10 May itself counts
// only with DayOfReferral.
const Appointment* countingAppointment(const AgendaBook& book, const CentreReferral& row,
                                       AppointmentsFrom from) {
    // An appointment without a RUT is nobody's, and a copy without one finds none.
    if (isEmptyRut(row.rut)) return nullptr;
    const Appointment* counting = nullptr;
    for (const Agenda& agenda : agendas()) {
        const Appointment* latest = book.latest(agenda.eleccion, {row.rut, row.codigo});
        if (!latest || latest->hecho < row.fecing) continue;
        if (latest->hecho > row.fecing || from == AppointmentsFrom::DayOfReferral) counting = latest;
    }
    return counting;
}

// The empty state means that the exam has no appointment on its day, or one that stateOf gives no
// state.
QString stateOnDayOf(const CentreExam& exam, const AgendaBook& book, const Trace& trace) {
    const Appointment* appointment = book.onDayOf(exam);
    if (!appointment) return {};
    if (exam.eleccion == agendas().back().eleccion) trace("paso aqui");
    const QString state = stateOf(*appointment);
    if (!state.isEmpty()) trace(state.toLower());
    return state;
}

// Writes the state into the exam's rows without a date, then into those of its date. False if it has neither.
bool updateMatches(CentreRows& rows, const CentreExam& exam, qint64 clinic, const QString& state,
                   const Trace& trace) {
    const auto updateRowsOf = [&](QDate date, const QString& whenFound, const QString& whenWritten) {
        const auto found = rows.find({exam.rut, exam.codigo}, [&](const CentreReferral& row) {
            return row.feccon == date && row.codconsul == clinic;
        });
        if (found.empty()) return false;
        trace(whenFound);
        // The first row decides for the whole group. True still means "found", so the caller makes
        // no new row.
        if (found.front()->estado.trimmed().startsWith(states::entered)) return true;
        for (CentreReferral* row : found)
            standing(*row) = Standing{state, exam.feccon, exam.hora, writtenMark};
        trace(whenWritten);
        return true;
    };
    // Two separate calls, because `||` between them would skip the dated rows once an undated one
    // was found. Rows dated by the first call are found by the second as well.
    const bool undated = updateRowsOf({}, "sii 1", "si 2");
    const bool dated = updateRowsOf(exam.feccon, "si 3", "si 4");
    return undated || dated;
}

} // namespace

void followAgendas(Database& centre, QDate since, AppointmentsFrom from) {
    // The same `since` serves both: an appointment before it would also precede the entry date of
    // every row read, and could not count.
    const AgendaBook book(centre, since);
    std::vector<CentreReferral> changed;
    centre.forEach(controlcorpo().only(standingColumns + QStringList{"rut", "codigo", "fecing", "rowid"}),
                   whereSince("fecing", since), [&](CentreReferral&& row) {
                       const Appointment* counting = countingAppointment(book, row, from);
                       if (!counting) return;
                       const Standing due{stateOf(*counting), counting->hecho, counting->hora, writtenMark};
                       if (standing(row) == due) return;
                       standing(row) = due;
                       changed.push_back(std::move(row));
                   });
    centre.updateAll(controlcorpo().only(standingColumns), changed, controlcorpo().only({"rowid"}));
}

void followExams(Database& centre, const Sql& where, const Trace& trace) {
    const AgendaBook book(centre, {});
    const auto clinics = clinicsByPatient(centre);
    const auto patients = patientsOfExams(centre, where);

    // The rows are read under the lock, so that what the look-ups find still holds when save()
    // inserts the missing ones.
    centre.transaction([&] {
        centre.lock(controlcorpo());
        CentreRows rows(
            centre, controlcorpo().only(standingColumns + QStringList{"rut", "codigo", "codconsul", "rowid"}),
            "ORDER BY rowid");
        forEachExam(centre, tipexa(), where, [&](const CentreExam& exam) {
            // A patient without an entry gets a default ClinicEntry, and its code is the one
            // compared with the rows.
            const ClinicEntry clinic = clinics.value(exam.rut);
            const QString state = stateOnDayOf(exam, book, trace);
            if (updateMatches(rows, exam, clinic.codconsulto, state, trace)) return;
            // The new row joins the held ones, so a later exam can find it instead of making
            // another.
            rows.add(centreRowFromExam(exam, patients.value(exam.rut), clinic, state));
            trace("entro3");
        });
        std::move(rows).save(controlcorpo(), standingColumns,
                             Table<CentreRows::Held>(controlcorpo()).only({"rowid"}));
    });
}

} // namespace fichero
