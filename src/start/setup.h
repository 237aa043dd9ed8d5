// `fichero instalar`: makes what an installation lacks, and leaves alone whatever it has.
#pragma once

#include "platform/services.h"

namespace fichero {

void createFolders(const Installation& installation);

// Creates the database's embedded file and the tables that it lacks. Answers with the number created.
int createTables(Database& database, Db db);

// Writes the sample rows if no table of the database holds data yet. True if it wrote any.
bool fillSampleIfEmpty(const Services& services, Db db);

// All of the above for every database, with a line on each. A database that cannot be reached does not hold
// up the others; the answer is then false.
bool install(const Services& services, bool withSample);

} // namespace fichero
