// The laboratory's index of result files: what waits for the web, and the marks of what has reached it.
#pragma once

#include "data/database.h"
#include "temp/results/lab_tables.h"

namespace fichero::lab {

struct WaitingResult {
    ResultFile stored;
    bool needsList;
    bool needsWebFile;

    // The row as it is once the web has it.
    ResultFile published() const;
};

// Records the files that the index lacks and marks their exams as reported. Answers with the rows that wait:
// those marked so, and those of every petition whose file was found again.
std::vector<WaitingResult> indexResults(Database& laboratory, const QStringList& fileNames);

// For these rows alone, so that one recorded meanwhile by another run still waits.
void markPublished(Database& laboratory, const std::vector<WaitingResult>& results);

} // namespace fichero::lab
