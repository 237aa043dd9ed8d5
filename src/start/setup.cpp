/*
 * Brings an installation up to what the program needs, and can be repeated over a complete one.
 * The work goes from folders to database files, tables and sample rows, because the later steps
 * rely on the earlier ones. A Failure in one database is told and the loop goes on to the next,
 * while an unwritable folder stops install() before it opens a database.
 */
#include "start/setup.h"

#include "data/folders.h"
#include "start/areas/area.h"

namespace fichero {

// The layouts folder has a fixed name; the others come from the settings of the folders section.
// mkpath also makes missing parents, and succeeds on a folder that already exists.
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

// An embedded database keeps its logs beside its file, so that even to be read it must write the folder. Said
// once for the folder, not once for each database in it.
void refuseUnwritableFolders(const Installation& installation) {
    QStringList folders;
    for (const Db db : everyDb) {
        Source source;
        try {
            source = sourceOf(db, installation);
        } catch (const Failure&) {
            continue; // said with the database's own step
        }
        // Only sources without a corcon count here, and two databases in the same folder give one
        // entry.
        if (const QString folder = QFileInfo(source.file).absolutePath();
            source.corcon.isEmpty() && !folders.contains(folder))
            folders << folder;
    }
    // A folder that does not exist passes this check; only an existing one can be refused.
    for (const QString& folder : folders)
        if (const QFileInfo info(folder); info.exists() && !info.isWritable())
            throw Failure("No se puede escribir en la carpeta " + QDir::toNativeSeparators(folder) + '.',
                          "Las bases de datos que están en ella necesitan escribir en la carpeta aun para "
                          "leer. Pida permiso de escritura en esa carpeta.");
}

int createTables(Database& database, Db db) {
    database.createFileIfMissing();
    const QStringList existing = database.tableNames();
    std::vector<TableLayout> missing = tablesOf(db);
    // Names are compared without regard to case, so an existing ALUMNOS satisfies a layout called
    // alumnos and is not created a second time.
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
        // One row in a table without a firstRow is enough to refuse every sample for this
        // database. Tables whose layout has a firstRow are not counted, so their rows do not stand
        // in the way.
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
    if (!services.messages.attempt([&] { refuseUnwritableFolders(services.installation); })) return false;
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
