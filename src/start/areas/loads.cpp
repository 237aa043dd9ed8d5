#include "core/text.h"
#include "core/years.h"
#include "enrollment/record_store.h"
#include "start/areas/area.h"
#include "start/areas/sample_people.h"
#include "temp/school/programs.h"
#include "temp/school/tables.h"

namespace fichero {
namespace {

// The first has a whole record in the year of the roll-over, but with gaps; the second only `matalumno`.
constexpr int withGaps = 401;
constexpr int withoutRecord = 402;

StudentRecord thisYears(int number) {
    StudentRecord record = sampleRecord(number, years::rollOverTo, "QUINTO BASICO");
    record.student.cursole.clear();
    record.extras = {};
    record.other = {};
    record.father.education = {};
    return withSharedColumns(record);
}

StudentRecord lastYears(int number) {
    StudentRecord record = sampleRecord(number, years::rollOverFrom, "CUARTO BASICO");
    record.student.unico += 50;
    record.health.peso = "30 KG";
    record.survey.artismusic = "X";
    return withSharedColumns(record);
}

SectionMember memberOf(const Student& s, const QString& course) {
    return {s.ano, s.rutalum, course, "A", s.patalum, s.matalum, s.nomalum};
}

void fillSchool(Database& school, const Services& /*services*/) {
    const StudentRecord record = thisYears(withGaps);
    saveRecord(school, record);
    school.insert(cursoalumno(), {.rut = record.student.rutalum, .ano = years::rollOverTo, .nuevo = "SI"});
    school.insert(matalumno(), thisYears(withoutRecord).student);
}

void archive(Database& local, const StudentRecord& record) {
    local.insert(zmatextras(), record.extras);
    local.insert(zmatotros(), record.other);
    local.insert(zmasalum(), record.health);
    local.insert(zencuestas(), record.survey);
    local.insert(zmatpadre(), record.father);
}

void fillArchive(Database& local, const Services& /*services*/) {
    archive(local, thisYears(withGaps));
    for (const int number : {withGaps, withoutRecord}) {
        const Student student = thisYears(number).student;
        archive(local, lastYears(number));
        local.insertAll(zmatalumno(), {lastYears(number).student, student});
        local.insert(uumatalumno(), {student});
        local.insert(cursoformados(), memberOf(student, "QUINTO BASICO"));
        local.insert(zextras(), {.unico = student.unico,
                                 .ano = student.ano,
                                 .rutalum = student.rutalum,
                                 .curso = "QUINTO BASICO"});
    }
}

void addWorkingStudent(Database& local, int number, const QString& course) {
    const StudentRecord record = sampleRecord(number, years::reload, course);
    const Student& student = record.student;
    local.insert(wmatalumno(), {student});
    local.insert(wmatapoderado(), record.guardian);
    local.insert(wmatmadre(), record.mother);
    local.insert(wmatpadre(), record.father);
    local.insert(wmatotros(), record.other);
    local.insert(wmatextras(), record.extras);
    local.insert(wmasalum(), record.health);
    local.insert(wencuestas(), record.survey);
    local.insert(weducacion(),
                 {.unico = student.unico, .rutalum = student.rutalum, .ano = student.ano, .sangre = "O RH+"});
    local.insert(wcursoformados(), memberOf(student, course));
}

void fillWorkingCopies(Database& local, const Services& /*services*/) {
    addWorkingStudent(local, 411, "KINDER");
    addWorkingStudent(local, 412, "SEXTO BASICO");
    addWorkingStudent(local, 413, "TERCERO MEDIO");
}

void fillAdmissions(Database& local, const Services& /*services*/) {
    for (const auto& [number, course] : {std::pair(421, "PRE-KINDER"), std::pair(422, "SEPTIMO BASICO")}) {
        const StudentRecord record = sampleRecord(number, years::wizard, course);
        const Student& s = record.student;
        local.insert(nuevos2023(),
                     {s.rutalum, s.patalum, s.matalum, s.nomalum, course, record.guardian.correo});
    }
    const StudentRecord record = sampleRecord(423, years::wizard, "KINDER");
    const Student& s = record.student;
    local.insert(nue2024(),
                 {s.rutalum, fullName(s.patalum, s.matalum, s.nomalum), "A", record.guardian.correo});
}

} // namespace

Area loadsArea() {
    return {
        .tables = {{Db::colegio, {educacion(), pruebas()}},
                   {Db::local, {zmatalumno(), zmatextras(), zmatotros(),      zmasalum(),    zencuestas(),
                                zmatpadre(),  zextras(),    cursoformados(),  wmatalumno(),  wmatapoderado(),
                                wmatmadre(),  wmatpadre(),  wmatotros(),      wmatextras(),  wmasalum(),
                                wencuestas(), weducacion(), wcursoformados(), uumatalumno(), nuevos2023(),
                                nue2024()}}},
        .samples = {{Db::colegio, fillSchool},
                    {Db::local, fillArchive},
                    {Db::local, fillWorkingCopies},
                    {Db::local, fillAdmissions}},
        .programs = {carga(), carga_extras(), carga_masotros(), carga_masalum(), carga_encuestas(),
                     carga_todos(), carga_curso(), carga_masiva_2025_hacerpimero(), carga_masiva_borra_2025(),
                     carga_masiva_kaveno2026(), cargacursonuevos(), carganuevos(), aaaaaaecomamaria(),
                     aaaadalemix(), aaacorpo(), acceso_odbc()},
    };
}

} // namespace fichero
