// The accession numbers of the agreement's exams, published in the web table `imagenes22`.
#pragma once

#include "referrals/centre_tables.h"
#include "temp/batch.h"

namespace fichero {

// Writes the local copy of the RIS table afresh. Answers with the agreement's exams in order of date.
std::vector<RisExam> markLocalCopy(Database& centre, Database& local);

// Sets `tipo` in the server's RIS table. Answers with the exams that carry the mark, in order of date.
std::vector<RisExam> markOnServer(Database& centre);

// Adds each exam that the index lacks. `counter`, if given, shows the running count.
void publishImages(Database& portal, const std::vector<RisExam>& exams, BatchRun* counter = nullptr);

} // namespace fichero
