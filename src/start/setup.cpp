#include "start/setup.h"

#include "data/folders.h"
#include "start/areas/area.h"

namespace fichero {

void createFolders(const Installation& installation) {
    QStringList paths{installation.path("layouts")};
    for (const Setting& setting : everyArea().settings)
        if (setting.section == folders::section) paths << installation.path(setting);

    for (const QString& path : paths)
        if (!QDir().mkpath(path))
            throw Failure("No se pudo crear la carpeta " + QDir::toNativeSeparators(path) + '.',
                          "Revise la sección [" + folders::section + "] de " + installation.settingsFile() +
                              '.');
}

int createTables(Database& database, Db db) {
    database.createFileIfMissing();
    const QStringList existing = database.tableNames();
    std::vector<TableLayout> missing = tablesOf(db);
    std::erase_if(missing, [&](const TableLayout& table) {
        return existing.contains(table.name, Qt::CaseInsensitive);
    });

    // A complete installation is only read, so that one that its user may not write still answers.
    if (!missing.empty())
        database.transaction([&] {
            for (const TableLayout& table : missing)
                database.create(table);
        });
    return static_cast<int>(missing.size());
}

bool fillSampleIfEmpty(const Services& services, Db db) {
    Database& database = services.databases[db];
    return database.transaction([&] {
        for (const TableLayout& table : tablesOf(db))
            if (table.firstRow.empty() && database.count(table) > 0) return false;

        bool filled = false;
        for (const Area::Sample& sample : everyArea().samples) {
            if (sample.db != db) continue;
            sample.fill(database, services);
            filled = true;
        }
        return filled;
    });
}

bool install(const Services& services, bool withSample) {
    bool complete = services.messages.attempt([&] { createFolders(services.installation); });
    for (const Db db : everyDb)
        complete &= services.messages.attempt([&] {
            const int created = createTables(services.databases[db], db);
            QString line = nameOf(db) + (created == 0 ? ": no le falta ninguna tabla"
                                                      : QString(": tablas creadas: %1").arg(created));
            if (withSample && fillSampleIfEmpty(services, db)) line += "; con datos de ejemplo";
            services.messages.plain(line + '.');
        });
    return complete;
}

} // namespace fichero
