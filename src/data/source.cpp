/*
 * Turns a Db into the settings that locate it, and those settings into a Source. describe() holds
 * what differs from one database to another, and settingsOf() builds the Settings from it. Both
 * databaseSettings() and sourceOf() go through settingsOf(), so the names accepted in
 * `fichero.ini` and the names looked up later agree. sourceOf() then chooses by engine: a file
 * path for SQLite, or the text of connectionString() for ODBC. Nothing is opened here; settings
 * that cannot be used throw through Installation::refuse().
 */
#include "data/source.h"

namespace fichero {
namespace {

struct Description {
    const char* name;
    const char* purpose;
    const char* dataSource = "";
    const char* account = "";
    const char* database = "";
    const char* workstation = "";
};

Description describe(Db db) {
    switch (db) {
    case Db::colegio: return {"colegio", "del colegio", "", "radarodu", "BD_radarodu", "radarodu"};
    case Db::portal: return {"portal", "web de derivaciones", "webbrivalta"};
    case Db::centro: return {"centro", "de exámenes del centro de imágenes"};
    case Db::fusion: return {"fusion", "de pacientes del centro de imágenes"};
    case Db::laboratorio: return {"laboratorio", "de exámenes del laboratorio"};
    case Db::instituto: return {"instituto", "del instituto médico"};
    case Db::resultados: return {"resultados", "web de resultados", "tavolux_odbc"};
    // Without a default label, a compiler that warns of unhandled enumerators points out a Db
    // added without its description.
    case Db::local: break;
    }
    return {"local", "local"};
}

struct SourceSettings {
    Setting engine, file, dataSource, driver, server, account, password, database, workstation, options;
};

SourceSettings settingsOf(Db db) {
    const Description d = describe(db);
    // Filled by position, in the order of the fields of SourceSettings. All of them are of one
    // type, so two swapped lines would still compile.
    return {
        {d.name, "motor", "sqlite",
         QString("La base de datos %1: «sqlite» usa el archivo, «odbc» un servidor.").arg(d.purpose)},
        {d.name, "archivo", QString(d.name) + ".db"},
        {d.name, "origen", d.dataSource,
         "Con «odbc»: el nombre de un origen de datos o, si queda vacío, el controlador y el servidor."},
        {d.name, "controlador", "SQL Server"},
        {d.name, "servidor"},
        {d.name, "cuenta", d.account},
        {d.name, "clave"},
        {d.name, "base", d.database},
        {d.name, "estacion", d.workstation},
        {d.name, "opciones", "", "Otros pares para el controlador, tal cual; por ejemplo, PORT=5432;"},
    };
}

// One "key=value;" of a connection string. A value with a separator, a brace or outer spaces goes
// inside braces, with each closing brace doubled: "a;b}" as PWD gives "PWD={a;b}}};". Unquoted,
// its semicolon would end the value early.
QString pair(const QString& key, QString value) {
    const bool plain = value == value.trimmed() && std::ranges::none_of(value, [](QChar c) {
                           return c == ';' || c == '=' || c == '{' || c == '}';
                       });
    return key + '=' + (plain ? value : '{' + value.replace('}', "}}") + '}') + ';';
}

QString connectionString(const SourceSettings& settings, const Installation& installation) {
    // The driver manager overruns its buffer on a very long name, which ends the program.
    constexpr int longestName = 250;
    for (const Setting& name : {settings.dataSource, settings.driver})
        if (installation.text(name).size() > longestName)
            installation.refuse(name, QString("un nombre de hasta %1 caracteres").arg(longestName));

    const auto always = [&](const char* key, const Setting& s) { return pair(key, installation.text(s)); };
    // Beside a data source, an empty account or password adds no pair at all, which leaves it to
    // what the data source itself configures.
    const auto ifSet = [&](const char* key, const Setting& s) {
        return installation.text(s).isEmpty() ? QString() : always(key, s);
    };
    const QString options = installation.text(settings.options);

    if (!installation.text(settings.dataSource).isEmpty()) {
        const QString named = always("DSN", settings.dataSource) + ifSet("UID", settings.account) +
                              ifSet("PWD", settings.password) + options;
        // Qt writes "DSN=" itself before a string in which it finds neither "DRIVER=" nor "SERVER=", and
        // before no other; a password or an option may hold either.
        const bool qtNamesIt = !named.contains("DRIVER=", Qt::CaseInsensitive) &&
                               !named.contains("SERVER=", Qt::CaseInsensitive);
        // Drops the four characters of "DSN=", which pair() put first: "DSN=webbrivalta;" is
        // handed over as "webbrivalta;", and Qt puts the prefix back.
        return qtNamesIt ? named.mid(4) : named;
    }

    // Checked only once no data source is named, so an installation that uses one may leave the
    // server empty.
    if (installation.text(settings.server).isEmpty())
        installation.refuse(settings.server, "la dirección del servidor, salvo que se indique un «origen»");
    return always("DRIVER", settings.driver) + always("SERVER", settings.server) +
           always("UID", settings.account) + always("PWD", settings.password) +
           always("DATABASE", settings.database) + always("WSID", settings.workstation) + options;
}

} // namespace

QString nameOf(Db db) {
    return describe(db).name;
}

std::vector<Setting> databaseSettings() {
    std::vector<Setting> all{windowPatience};
    for (const Db db : everyDb) {
        // With no settings declared for it, a [local] section in `fichero.ini` is refused as
        // unknown. The local database lives on its defaults, "sqlite" and "local.db", unless
        // environment variables say otherwise.
        if (db == Db::local) continue;
        const SourceSettings s = settingsOf(db);
        // Each field of SourceSettings has to be listed: one left out would be missing from the
        // new file and refused when read.
        all.insert(all.end(), {s.engine, s.file, s.dataSource, s.driver, s.server, s.account, s.password,
                               s.database, s.workstation, s.options});
    }
    return all;
}

Source sourceOf(Db db, const Installation& installation) {
    const SourceSettings settings = settingsOf(db);
    const QString engine = installation.text(settings.engine).toLower();
    const QString section = "la sección [" + nameOf(db) + "] de " + installation.settingsFile();

    // Exactly one of `file` and `corcon` is filled in the answer, according to the engine.
    if (engine == "sqlite") {
        const QString file = installation.path(settings.file);
        return {.file = file,
                .advice = "No se pudo abrir " + QDir::toNativeSeparators(file) +
                          ". Ejecute «fichero instalar»" +
                          (db == Db::local ? QString() : " o revise " + section) + '.'};
    }
    // The local database can reach this line only through FICHERO_LOCAL_MOTOR, and is refused even
    // for "odbc".
    if (engine != "odbc" || db == Db::local) installation.refuse(settings.engine, "«sqlite» u «odbc»");
    return {.corcon = connectionString(settings, installation),
            .password = installation.text(settings.password),
            .advice = "Revise que el servidor responda y " + section + '.'};
}

} // namespace fichero
