// The school's courses, and the groups that decide which surveys a student answers.
#pragma once

#include <QStringList>

namespace fichero {

// From "PRE-KINDER" to "CUARTO MEDIO", in the order a student goes through them.
const QStringList& courseNames();

// The place in courseNames() of the name that `course` begins with, or -1.
qsizetype courseIndex(const QString& course);

enum class CourseGroup {
    None,
    Basic,       // "B": up to "OCTAVO BASICO"
    Middle,      // "M": middle school but for its third year
    ThirdMiddle, // "O": "TERCERO MEDIO"
};

CourseGroup courseGroup(const QString& course);

} // namespace fichero
