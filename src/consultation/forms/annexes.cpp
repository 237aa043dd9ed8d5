/*
 * Opens the two annex windows through one template, which checks the course, loads the stored
 * answers and runs the window until it closes.
 */
#include "consultation/forms/annexes.h"

#include "consultation/forms/enfer10.h"
#include "consultation/forms/ingencuestas.h"
#include "consultation/health.h"
#include "enrollment/school.h"

namespace fichero {
namespace {

template <class Annex, class Load>
void openAnnex(const Services& services, const Enrollee& enrollee, Load load, QWidget* parent) {
    if (enrollee.course.trimmed().isEmpty()) return services.messages.inform("Aviso", courseMissingMessage);
    // The answers are loaded before the window is constructed, so when loading throws, the window
    // never appears. `attempt` covers the whole life of the window, not just the loading.
    services.messages.attempt(
        [&] { Annex(services, enrollee, load(ConectaColegio(services), enrollee), parent).exec(); });
}

} // namespace

void openHealthSheet(const Services& services, const Enrollee& enrollee, QWidget* parent) {
    openAnnex<Enfer10>(services, enrollee, loadHealthSheet, parent);
}

void openSurveys(const Services& services, const Enrollee& enrollee, QWidget* parent) {
    openAnnex<IngEncuestas>(services, enrollee, loadSurvey, parent);
}

} // namespace fichero
