#include "temp/referrals/web_states.h"

#include "core/dates.h"
#include "temp/referrals/held_referrals.h"
#include "temp/referrals/made_rows.h"
#include "temp/referrals/turns.h"

namespace fichero {
namespace {

using Requests = HeldReferrals<Referral>;

const QStringList standingColumns{"estado", "fecexa", "horexa", "marca2"};
const QStringList requestColumns{"rut", "codigo", "cesfam", "unico"};
const QStringList numberMarks{"G1", "G2", "G3", "G4", "G5"};

Table<Referral> heldColumns() {
    return polis().only(requestColumns + standingColumns);
}

// The request number keeps a write off a referral entered since the read. The rows made from exams all have
// one number, so they are told apart by the column that the step chose them by.
Table<Requests::Held> keyWith(const Column<Requests::Held>& chosenBy) {
    return Table<Requests::Held>(polis()).only(requestColumns).plus({chosenBy});
}

// A NULL was read as the blank mark or the empty date, and must be found again as that.
Table<Requests::Held> keyWithMark() {
    const auto asRead = [](Requests::Held & row) -> auto& {
        return std::get<3>(row.asRead);
    };
    return keyWith({"RTRIM(COALESCE(marca2, ''))", asRead, Text{}});
}

Table<Requests::Held> keyWithDate() {
    const auto asRead = [](Requests::Held & row) -> auto& {
        return std::get<QDate>(row.asRead);
    };
    return keyWith({"COALESCE(fecexa, '" + storedEmptyDate.toString(Qt::ISODate) + "')", asRead});
}

void writeNewest(const std::vector<Referral*>& requests, const Appointment& appointment) {
    const qsizetype count = std::ssize(requests);
    const bool numbered = count <= numberMarks.size();
    const QString mark =
        numbered ? numberMarks[count - 1] : std::ranges::max(requests, {}, &Referral::marca2)->marca2;
    for (Referral* request : requests) {
        const bool older =
            numbered ? numberMarks.first(count - 1).contains(request->marca2) : request->marca2 != mark;
        if (!older)
            standing(*request) = Standing{stateOf(appointment), appointment.hecho, appointment.hora, mark};
    }
}

} // namespace

void numberRequests(Database& portal, Database& centre, const NumberingRules& rules) {
    const Sql exams = agreementExams(rules.exams);
    const Sql period = whereSince("fecing", rules.referrals);
    const AgendaBook book(centre, rules.appointments);
    const auto clinics = clinicsByPatient(centre);
    const bool makes = rules.makesMissingReferrals;
    const auto patients = makes ? patientsOfExams(centre, exams) : ByRut<CentrePatient>();

    portal.transaction([&] {
        if (makes) portal.lock(polis());
        Requests requests(portal, heldColumns(), period);
        const auto columns =
            makes ? tipexa() : tipexa().only({"rut", "feccon", "hora", "codigo", "eleccion"});
        forEachExam(centre, columns, exams, [&](const CentreExam& exam) {
            const PatientExam key{exam.rut, exam.codigo};
            const Appointment* appointment = book.latest(exam.eleccion, key);
            if (!appointment) return;
            const QString clinic = clinicTextOf(clinics.value(exam.rut).codconsulto);
            const auto found = requests.find(key, [&](const Referral& row) { return row.cesfam == clinic; });
            if (!found.empty())
                writeNewest(found, *appointment);
            else if (makes)
                requests.add(referralFromExam(exam, patients.value(exam.rut), clinic, stateOf(*appointment),
                                              numberMarks.front()));
        });
        const auto save = [&] { std::move(requests).save(polis(), standingColumns, keyWithMark(), period); };
        // With the whole table locked, waiting for a turn could itself be a deadlock.
        makes ? save() : inTurn(portal, save);
    });
}

void dateRequests(Database& portal, Database& centre, QDate since) {
    const Sql exams = agreementExams(since);
    const AgendaBook book(centre, since);
    const auto clinics = clinicsByPatient(centre);
    const auto patients = patientsOfExams(centre, exams);

    portal.transaction([&] {
        portal.lock(polis());
        Requests requests(portal, heldColumns(), {});
        forEachExam(centre, tipexa(), exams, [&](const CentreExam& exam) {
            const Appointment* appointment = book.onDayOf(exam);
            const QString state = appointment ? stateOf(*appointment) : QString();
            const QString clinic = clinicTextOf(clinics.value(exam.rut).codconsulto);
            const auto found = requests.find({exam.rut, exam.codigo}, [&](const Referral& row) {
                return row.cesfam == clinic && (row.fecexa.isNull() || row.fecexa == exam.feccon);
            });
            for (Referral* row : found)
                standing(*row) = Standing{state, exam.feccon, exam.hora, "MM"};
            if (found.empty())
                requests.add(referralFromExam(exam, patients.value(exam.rut), clinic, state, "ZA"));
        });
        std::move(requests).save(polis(), standingColumns, keyWithDate());
    });
}

} // namespace fichero
