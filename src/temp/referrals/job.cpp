/*
 * Holds the steps that the job programs share, and runStep, which runs one of them and records it.
 * The steps can also be called directly, as the program that does them all in one run does.
 */
#include "temp/referrals/job.h"

#include "core/years.h"
#include "referrals/web_tables.h"
#include "temp/referrals/centre_states.h"
#include "temp/referrals/web_states.h"

namespace fichero {

void updateCentreStates(Database& centre) {
    followAgendas(centre, years::referralCutOver, AppointmentsFrom::DayOfReferral);
}

void updateWebStates(Database& portal, Database& centre) {
    const QDate since = years::referralCutOver;
    // One date bounds exams, appointments and referrals alike.
    numberRequests(portal, centre, {.exams = since, .appointments = since, .referrals = since});
}

void replaceObservations(Database& portal, Database& centre) {
    portal.transaction([&] {
        portal.lock(controlobs11());
        const std::vector<Observation> published = portal.select(controlobs11());
        std::vector<Observation> due = centre.select(controlobs());
        // Mostly the centre has only added some.
        const auto [firstWrong, firstMissing] = std::ranges::mismatch(published, due);
        // With A, B published and A, B, C due, only C is inserted. With A, X published, the table
        // is emptied and A, B, C are all inserted. If both lists are equal, nothing is left to
        // insert.
        if (firstWrong == published.end())
            due.erase(due.begin(), firstMissing);
        else
            portal.remove(controlobs11());
        portal.insertAll(controlobs11(), due);
    });
}

StepRun stepRun(const Clock& clock, const QString& step) {
    const QDateTime now = clock.now();
    return {step, now.date(), now.toString("hh:mm")};
}

// The transaction covers the centre only; the portal's writes depend on the step's own. The
// record, "PASO 3/4" for number 3, is inserted after the step returns, so a step that throws
// leaves none.
void runStep(BatchRun& run, int number, const QString& caption,
             const std::function<void(Database&, Database&)>& step) {
    Database& portal = run.connect(Db::portal);
    Database& centre = run.connect(Db::centro);
    run.progress(caption);
    centre.transaction([&] {
        step(portal, centre);
        centre.insert(registrocesfam(), stepRun(run.clock, QString("PASO %1/4").arg(number)));
    });
}

} // namespace fichero
