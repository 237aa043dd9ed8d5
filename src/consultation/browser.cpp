/*
 * Reads the lists of sections and students for the staff form, and gathers what its buttons need
 * about the selected student. The lists hold only a few columns, so the functions for one student
 * start from a list row and fetch the rest by RUT or enrollment id. All of them work on the staff
 * year.
 */
#include "consultation/browser.h"

#include "core/text.h"
#include "core/years.h"
#include "enrollment/record_store.h"

#include <QCollator>

namespace fichero {
namespace {

const QString noSectionYet = "Z";

// `condition` is put straight after "AND", so it can't be empty or bring its own WHERE. Its values
// follow the year in the binding order.
std::vector<Student> listStudents(Database& school, const Sql& condition) {
    std::vector<Student> students = school.select(
        matalumno().only({"unico", "ano", "patalum", "matalum", "nomalum", "rutalum", "cursole", "letra"}),
        Sql("WHERE ano = ? AND", years::staff) + condition);

    // Sorted here, because the embedded engine would put "ÁLVAREZ" after "ZAMORA".
    const QCollator spanish{QLocale(QLocale::Spanish)};
    // The first of the three names that differs decides. Full namesakes compare as equal, and the
    // stable sort leaves them in the order in which the database gave them.
    std::ranges::stable_sort(students, [&](const Student& a, const Student& b) {
        for (const auto name : {&Student::patalum, &Student::matalum, &Student::nomalum})
            if (const int order = spanish.compare(a.*name, b.*name)) return order < 0;
        return false;
    });
    return students;
}

// Under the id that the record has, or takes when a form saves it.
std::optional<Student> rowOfTheYear(Database& school, const Student& selected) {
    auto student = findStudent(school, selected.rutalum, years::staff);
    // The search can answer with a row of another year, which counts here as no row at all.
    if (!student || student->ano != years::staff) return std::nullopt;
    student->unico = idOfRecord(school, *student);
    return student;
}

} // namespace

std::vector<CourseSection> courseSections(Database& school) {
    return school.select(listacursos(), "ORDER BY correl");
}

std::vector<Student> studentsWithoutSection(Database& school) {
    return listStudents(school, Sql("letra = ? AND real2024 = ?", noSectionYet, "S"));
}

std::vector<Student> studentsOf(Database& school, const CourseSection& section) {
    return listStudents(school, Sql("cursole = ? AND letra = ?", section.nomcurso.trimmed(), section.letra));
}

QString shownName(const Student& student) {
    return fullName(student.nomalum, student.patalum, student.matalum).trimmed();
}

Enrollee enrolleeOf(Database& school, const Student& selected) {
    // A list row always has a year, so an empty one means that nobody is selected. The answer then
    // has the year but no course, which is what makes the annex windows refuse it.
    if (selected.ano.isEmpty()) return {.student = {.ano = years::staff}};
    Student student = selected;
    // Set before the guardian is looked up, because companionOf() is handed this student.
    student.unico = idOfRecord(school, selected);
    return {student, companionOf(school, matapoderado(), student, years::staff), shownName(selected),
            selected.cursole.trimmed()};
}

std::optional<Prefill> consultRecord(Database& school, const Student& selected) {
    const auto student = rowOfTheYear(school, selected);
    if (!student) return std::nullopt;
    // The course comes from the list row, not from the record just read.
    const QString course = selected.cursole.trimmed();
    return Prefill{loadRecord(school, *student, years::staff), course, courseGroup(course)};
}

// Unlike the pages, the printout takes every row by the enrollment id.
std::optional<StudentRecord> recordToPrint(Database& school, const Student& selected) {
    const auto student = rowOfTheYear(school, selected);
    if (!student) return std::nullopt;
    // The table passed in decides the type of the row, so one lambda serves all five companions.
    const auto rowOf = [&](const auto& table) { return companionOf(school, table, *student, years::staff); };
    return StudentRecord{*student,          rowOf(matapoderado()), rowOf(matmadre()),
                         rowOf(matpadre()), rowOf(matextras()),    rowOf(matotros())};
}

} // namespace fichero
