#include "core/years.h"
#include "temp/school/loading.h"
#include "temp/school/programs.h"
#include "temp/school/tables.h"

namespace fichero {
namespace {

struct Id {
    template <class Row>
    qint64 operator()(const Row& row) const {
        return row.unico;
    }
};

struct Rut {
    template <class Row>
    QString operator()(const Row& row) const {
        return row.rutalum.trimmed();
    }
    QString operator()(const Survey& row) const { return row.rut.trimmed(); }
};

// What finds a student's rows in another copy, however it writes the "K" of the RUT.
struct RutKey {
    template <class Row>
    QString operator()(const Row& row) const {
        return rutKey(Rut{}(row));
    }
};

// In the order of their ids, as they go into `matalumno`.
std::vector<Student> workingStudents(const BatchRun& run) {
    const auto sections = firstOfEachRut(localRows(run, wcursoformados(), ofYear(years::reload)), Rut{});
    std::vector<Student> students;
    for (Student& student : localRows(run, wmatalumno())) {
        const SectionMember section = sections.value(Rut{}(student));
        student.mat2024 = "RR";
        student.cursole = section.cursos.trimmed();
        student.letra = section.letra.trimmed();
        student.reserva2 = 1;
        students.push_back(std::move(student));
    }
    std::ranges::stable_sort(students, {}, Id{});
    return students;
}

std::vector<StudentCourse> coursesOf(const std::vector<Student>& students) {
    std::vector<StudentCourse> courses;
    for (const Student& student : students)
        courses.push_back(
            {Rut{}(student), years::reload, student.cursole, student.cursole, {}, student.letra});
    return courses;
}

// For each student who has one, the first row of the year in `copy` that shares the student's `key`. A
// student without one finds no row, least of all another family's.
template <class Row, class Key>
std::vector<Row> relatedRows(const BatchRun& run, const std::vector<Student>& students,
                             const Table<Row>& copy, Key key) {
    const auto firsts = firstOfEach(localRows(run, copy, ofYear(years::reload)), key);
    std::vector<Row> rows;
    for (const Student& student : students)
        if (const auto found = firsts.find(key(student)); found != firsts.end())
            rows.push_back(found->second);
    return rows;
}

void reload(BatchRun& run) {
    Database& school = run.connect(Db::colegio);
    Origins ofStudents = originsIn(matalumno(), wmatalumno());
    ofStudents.merge(takenFrom(wcursoformados(), {{"cursole", "cursos"}, {"letra", "letra"}}));
    const std::vector<Student> students = loadable(school, matalumno(), workingStudents(run), ofStudents);
    Origins ofCourses = takenFrom(wmatalumno(), {{"rut", "rutalum"}});
    ofCourses.merge(takenFrom(wcursoformados(),
                              {{"cursoactual", "cursos"}, {"cursonuevo", "cursos"}, {"letra", "letra"}}));
    const std::vector<StudentCourse> courses =
        loadable(school, cursoalumno(), coursesOf(students), ofCourses);

    // Table by table, so that only one copy is in memory at a time. A refusal undoes the tables before.
    const auto load = [&](const auto& table, const auto& copy, auto key) {
        run.progress(table.name);
        school.insertAll(
            table, loadable(school, table, relatedRows(run, students, copy, key), originsIn(table, copy)));
    };

    school.transaction([&] {
        run.progress(matalumno().name);
        school.insertAll(matalumno(), students);
        load(matapoderado(), wmatapoderado(), Id{});
        load(matmadre(), wmatmadre(), Id{});
        load(matpadre(), wmatpadre(), Id{});
        load(matotros(), wmatotros(), RutKey{});
        load(matextras(), wmatextras(), RutKey{});
        load(educacion(), weducacion(), RutKey{});
        load(masalum(), wmasalum(), RutKey{});
        load(encuestas(), wencuestas(), RutKey{});
        school.insertAll(cursoalumno(), courses);
    });
}

} // namespace

BatchProgram carga_masiva_kaveno2026() {
    return {"carga_masiva_kaveno2026",
            insertsAgain("Recarga 3/3: inserta los alumnos de wmatalumno con sus filas de " + years::reload),
            reload};
}

} // namespace fichero
