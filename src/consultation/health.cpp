#include "consultation/health.h"

#include "core/failure.h"
#include "core/rut.h"
#include "core/years.h"
#include "enrollment/tables.h"

namespace fichero {
namespace {

// The status of the row whose personal data the sheet prefers.
const QString preferredStatus = "25";

// The record's rows of `table`, which holds the student's RUT: the sheet finds them by the RUT as well. A
// record without a RUT has its own rows under its id, those that hold no RUT either.
Sql rowsOf(const TableLayout& table, const Enrollee& enrollee) {
    const Student& student = enrollee.student;
    if (isEmptyRut(student.rutalum))
        return Sql("WHERE") + idIs(student.unico) + "AND" + holdsNoRut("rutalum");
    return Sql("WHERE") + rutIs("rutalum", student.rutalum) + "AND" +
           ofRecord(table, {student.unico, student.rutalum, student.ano});
}

Student studentOf(Database& school, const Enrollee& enrollee) {
    const std::vector<Student> rows = school.select(matalumno(), rowsOf(matalumno(), enrollee));
    const auto preferred = std::ranges::find(rows, preferredStatus, &Student::mat2024);
    return preferred != rows.end()
               ? *preferred
               : rowOfYear(matalumno(), rows, years::staff, enrollee.student.unico).value_or(Student{});
}

Variables sheetVariables(const HealthSheet& sheet) {
    Variables variables{{"kpeso", sheet.peso},
                        {"ktalla", sheet.talla},
                        {"kobsalum1", sheet.obsalum1},
                        {"kobsalum2", sheet.obsalum2}};
    QStringList answers(sheet.doc.begin(), sheet.doc.end());
    answers += QStringList(sheet.aler.begin(), sheet.aler.end());
    for (int number = 0; const QString& answer : answers) {
        variables["k0" + QString::number(++number)] = answer;
        variables["mot" + QString::number(2 * number - 1)] = tick(answer != "SI");
        variables["mot" + QString::number(2 * number)] = tick(answer == "SI");
    }
    return variables;
}

std::vector<Report> healthReports(Database& school, const Enrollee& enrollee, const HealthSheet& sheet) {
    const Student student = studentOf(school, enrollee);
    const OtherData other =
        rowOfRecord(school, matotros(), rowsOf(matotros(), enrollee), years::staff, enrollee.student.unico)
            .value_or(OtherData{});
    Variables variables{
        {"xfecnac", student.fecnac},   {"xdirpar", student.dirpar},   {"xtelpar", student.telpar},
        {"xcelular", student.celular}, {"kkapepat", student.patalum}, {"kkapemat", student.matalum},
        {"kknom", student.nomalum},    {"xrutalum", other.rutalum},   {"xpatalum", other.patalum},
        {"xmatalum", other.matalum},   {"xnomalum", other.nomalum},
    };
    variables.merge(annexVariables(enrollee, years::staff));
    variables.merge(emergencyVariables(other, "x"));
    variables.merge(sheetVariables(sheet));
    return {{"enfer11", variables}, {"enfer12", variables}};
}

} // namespace

HealthSheet loadHealthSheet(Database& school, const Enrollee& enrollee) {
    return rowOfRecord(school, masalum(), rowsOf(masalum(), enrollee), years::staff, enrollee.student.unico)
        .value_or(HealthSheet{});
}

std::vector<Report> saveHealthSheet(Database& school, const Enrollee& enrollee, HealthSheet sheet) {
    // The sheet is found by the id and the RUT: one saved without either would never be found again.
    if (enrollee.student.unico == 0 && isEmptyRut(enrollee.student.rutalum))
        throw Failure("La ficha del alumno no tiene RUT, y sin él su ficha de salud no se puede guardar. No "
                      "se grabó nada.",
                      "Corrija el RUT del alumno en la oficina y abra de nuevo la ficha de salud.");
    sheet.unico = enrollee.student.unico;
    sheet.rutalum = enrollee.student.rutalum;
    sheet.ano = years::staff;
    const auto unanswered = [](const QString& answer) { return answer.trimmed().isEmpty(); };
    std::ranges::replace_if(sheet.doc, unanswered, "NO");
    std::ranges::replace_if(sheet.aler, unanswered, "NO");

    // Read before the lock: a wizard that is saving holds `matalumno` and waits for `masalum`.
    std::vector<Report> pages = healthReports(school, enrollee, sheet);
    const auto answers = masalum().without({"unico", "rutalum", "ano", "nulo"});
    school.transaction([&] {
        school.lock(masalum());
        if (school.update(answers, sheet, rowsOf(masalum(), enrollee)) == 0) school.insert(masalum(), sheet);
    });
    return pages;
}

} // namespace fichero
