/*
 * Checks by RUT whether a student may be confirmed, then stamps the enrollment in a separate call.
 * confirmEnrollment() does not repeat the checks, so the look-up has to come first.
 */
#include "office/confirmation.h"

#include "core/text.h"
#include "core/years.h"
#include "enrollment/record_store.h"
#include "enrollment/school.h"

namespace fichero {

ConfirmationLookUp lookUpForConfirmation(Database& school, const QString& rut) {
    const QString& year = years::confirmation;
    const auto found = findStudent(school, rut, year);
    const Student student = found.value_or(Student{});

    QStringList refusals;
    if (!found) refusals << unknownRutMessage;
    // An unknown RUT gets this message too, since the empty Student has no year. A student found
    // only under another year gets it alone, unless already confirmed.
    if (student.ano != year)
        refusals << "NO A INGRESADO EL PASO 1 PARA LA MATRICULA " + year + ".................";
    if (student.mat2024 == status::confirmed)
        refusals << "YA FUE VALIDADO Y REGISTRADO MATRICULA " + year + ".................";
    if (!refusals.isEmpty()) return {refusals};

    return {.name = fullName(student.patalum, student.matalum, student.nomalum),
            .course = nextCourseOf(school, rut, year)};
}

void confirmEnrollment(Database& school, const QString& rut, QDate today) {
    const int stamped =
        school.update(matalumno().only({"mat2024", "fecmat"}),
                      {.mat2024 = status::confirmed, .fecmat = today}, Sql("WHERE") + rutIs("rutalum", rut));
    if (stamped == 0) throw Failure("El alumno ya no está en la base de datos. No se validó su matrícula.");
}

} // namespace fichero
