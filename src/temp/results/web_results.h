// What the web shows of the laboratory's results: a list of exams and an index row for each.
#pragma once

#include "temp/results/result_index.h"

namespace fichero::lab {

struct ResultSources {
    Database& laboratory;
    Database& institute; // knows the exams of the petitions that the laboratory does not
};

struct Publication {
    std::vector<WaitingResult> published; // whole on the web, or taken off it as withdrawn
    std::vector<std::pair<WaitingResult, DatabaseError>> refused;
};

// Gives the web the rows that it lacks and takes off it the results withdrawn `today`. Each result goes
// whole or not at all, and one that the web refuses keeps no other off it.
Publication publishResults(Database& web, const ResultSources& sources,
                           const std::vector<WaitingResult>& results, QDate today);

} // namespace fichero::lab
