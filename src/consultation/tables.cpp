#include "consultation/tables.h"

namespace fichero {

const Table<StaffAccess>& accesos() {
    using R = StaffAccess;
    static const auto table = Table<R>("accesos", {{"rut", &R::rut, RutText{}}, {"clave", &R::clave}})
                                  .addressedByName()
                                  .indexed({"rut"});
    return table;
}

bool admitsStaff(Database& school, const QString& rut, qint64 key) {
    // An empty box must not match a row whose RUT was never filled in.
    return !rut.isEmpty() &&
           school.count(accesos(), Sql("WHERE") + rutIs("rut", rut) + Sql("AND clave = ?", key)) > 0;
}

const Table<CourseSection>& listacursos() {
    using R = CourseSection;
    static const auto table = Table<R>("listacursos", {{"nomcurso", &R::nomcurso, Text{14}},
                                                       {"letra", &R::letra, Text{1}},
                                                       {"correl", &R::correl}})
                                  .addressedByName();
    return table;
}

} // namespace fichero
