// What the web shows of the laboratory's results: a list of exams and an index row for each.
#pragma once

#include "temp/results/result_index.h"

namespace fichero::lab {

struct ResultSources {
    Database& laboratory;
    Database& institute; // knows the exams of the petitions that the laboratory does not
};

// A result of this exam is kept off the web on the day that the exam is done.
inline const QString withdrawnExam = "03-06-169";

struct Publication {
    std::vector<WaitingResult> published; // whole on the web
    std::vector<WaitingResult> withdrawn; // taken off it
    std::vector<std::pair<WaitingResult, DatabaseError>> refused;
    // Set when the run gave up waiting for another program that held the web; then `unpublished` were not
    // tried.
    std::optional<BusyError> stopped;
    std::vector<WaitingResult> unpublished;
};

// Gives the web the rows that it lacks and takes off it the results withdrawn `today`. Each result goes
// whole or not at all, and one that the web refuses keeps no other off it. A web that is busy beyond the
// run's patience keeps all the rest off it, so that the run waits once.
Publication publishResults(Database& web, const ResultSources& sources,
                           const std::vector<WaitingResult>& results, QDate today);

} // namespace fichero::lab
