#include "core/courses.h"

namespace fichero {

const QStringList& courseNames() {
    static const QStringList names{"PRE-KINDER",     "KINDER",        "PRIMERO BASICO", "SEGUNDO BASICO",
                                   "TERCERO BASICO", "CUARTO BASICO", "QUINTO BASICO",  "SEXTO BASICO",
                                   "SEPTIMO BASICO", "OCTAVO BASICO", "PRIMERO MEDIO",  "SEGUNDO MEDIO",
                                   "TERCERO MEDIO",  "CUARTO MEDIO"};
    return names;
}

qsizetype courseIndex(const QString& course) {
    const QString text = course.trimmed();
    for (qsizetype i = 0; i < courseNames().size(); ++i)
        if (text.startsWith(courseNames()[i])) return i;
    return -1;
}

CourseGroup courseGroup(const QString& course) {
    const qsizetype index = courseIndex(course);
    if (index < 0) return CourseGroup::None;
    if (index < courseIndex("PRIMERO MEDIO")) return CourseGroup::Basic;
    return index == courseIndex("TERCERO MEDIO") ? CourseGroup::ThirdMiddle : CourseGroup::Middle;
}

} // namespace fichero
