#include "start/areas/area.h"

#include "data/folders.h"

namespace fichero {
namespace {

template <class T>
void append(std::vector<T>& list, const std::vector<T>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

Area joined(const std::vector<Area>& areas) {
    Area all;
    for (const Area& area : areas) {
        append(all.settings, area.settings);
        append(all.tables, area.tables);
        append(all.samples, area.samples);
        append(all.programs, area.programs);
    }
    return all;
}

} // namespace

const Area& everyArea() {
    static const Area all = joined({
        {.settings = databaseSettings()},
        centreArea(),
        {.settings = {printsFolder, folders::informes}},
        enrollmentArea(),
        consultationArea(),
        portalArea(),
        referralJobsArea(),
        officeArea(),
        delinquencyArea(),
        publishingArea(),
        reprintingArea(),
        messagingArea(),
        loadsArea(),
        pricesArea(),
    });
    return all;
}

std::vector<TableLayout> tablesOf(Db db) {
    std::vector<TableLayout> layouts;
    for (const Area::Tables& tables : everyArea().tables)
        if (tables.db == db) append(layouts, tables.layouts);
    return layouts;
}

} // namespace fichero
