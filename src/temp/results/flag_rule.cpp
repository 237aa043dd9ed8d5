#include "temp/results/flag_rule.h"

#include <QLockFile>

namespace fichero {
namespace {

// Answers with the flag that stands in the way, if any does.
std::optional<QString> raise(Database& local, const QString& own) {
    return local.transaction([&]() -> std::optional<QString> {
        const std::optional<StepFlags> flags = local.first(bandera());
        if (!flags) throw Failure("La tabla «bandera» no tiene su fila.", "Agréguele una con cuatro «NO».");
        for (const ColumnLayout& column : bandera().columns)
            if (column.name != own && std::get<QString>(column.get(&*flags)) == "SI") return column.name;
        StepFlags raised; // the others "NO", whatever they held
        *std::get<QString*>(bandera().columns[bandera().position(own)].field(&raised)) = "SI";
        local.update(bandera(), raised, {});
        return {};
    });
}

} // namespace

void runUnderFlag(BatchRun& run, const QString& flag, const std::function<void()>& work) {
    Database& local = run.connect(Db::local);

    // The flag cannot tell a running step from a killed one; a lock that dies with its process can.
    const QString lockPath = run.installation.path(flag + ".lock");
    QLockFile lock(lockPath);
    lock.setStaleLockTime(0);
    if (!lock.tryLock(0)) {
        if (lock.error() == QLockFile::LockFailedError) return run.warn("Este paso ya está en marcha.");
        throw Failure("No se pudo crear " + QDir::toNativeSeparators(lockPath) + '.');
    }
    if (const std::optional<QString> other = raise(local, flag)) {
        // The steps' flags stand in the order of the steps.
        const QString step = QString("paso%1_pdf").arg(bandera().position(*other) + 1);
        return run.warn("No se hizo nada: la bandera «" + *other + "» de otro paso está en SI.\n" + "Si " +
                        step + " no está en marcha, se interrumpió: ejecútelo de nuevo con «fichero lote " +
                        step + "»; ese paso baja las banderas al terminar.");
    }

    const auto lower = [&] { local.update(bandera(), {}, {}); };
    try {
        work();
    } catch (const Failure&) {
        lower();
        throw;
    }
    lower();
}

} // namespace fichero
