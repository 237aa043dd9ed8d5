// What each area of the program adds to an installation, and the one list of all areas.
#pragma once

#include "temp/batch.h"

namespace fichero {

struct Area {
    struct Tables {
        Db db;
        std::vector<TableLayout> layouts;
    };
    // Made-up rows for `instalar --ejemplo`, written only into a database that was empty.
    struct Sample {
        Db db;
        std::function<void(Database&, const Services&)> fill;
    };

    std::vector<Setting> settings; // those of the section `carpetas` are folders, which set-up creates
    std::vector<Tables> tables;
    std::vector<Sample> samples;
    std::vector<BatchProgram> programs;
};

Area centreArea();
Area enrollmentArea();
Area loadsArea();
Area pricesArea();
Area consultationArea();
Area portalArea();
Area referralJobsArea();
Area officeArea();
Area delinquencyArea();
Area publishingArea();
Area reprintingArea();
Area messagingArea();

// All areas as one.
const Area& everyArea();

// The tables that the areas keep in one database.
std::vector<TableLayout> tablesOf(Db db);

} // namespace fichero
