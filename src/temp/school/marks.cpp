/*
 * Narrows the copy to `rutalum` and `va`, so that the update leaves the other columns of the
 * matched rows alone.
 */
#include "temp/school/marks.h"

namespace fichero {

void markStudents(const BatchRun& run, const Table<MarkedStudent>& copy, const QStringList& ruts) {
    std::vector<MarkedStudent> marked;
    for (const QString& rut : ruts)
        marked.push_back({{.rutalum = rut.trimmed()}, "SI"});
    run.connect(Db::local).updateAll(copy.only({"rutalum", "va"}), marked, {"rutalum"});
}

} // namespace fichero
