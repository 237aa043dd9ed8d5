// The made-up people of the sample installation.
#pragma once

#include "enrollment/record.h"

namespace fichero {

// The staff member whom `accesos` lets in: 11.111.111-1.
inline constexpr int sampleStaffRutBody = 11'111'111;
// The key of every sample login, the school's and the portal's.
inline constexpr qint64 sampleKey = 1234;

// The RUT with this body and its right check character.
QString sampleRut(int body);

// A whole record, the same for the same `number`, marked "N". Its id is `number` and its student's RUT has
// the body 40.000.000 + `number`. Each area keeps to a hundred of its own, so that no two share a student.
StudentRecord sampleRecord(int number, const QString& year, const QString& course);

} // namespace fichero
