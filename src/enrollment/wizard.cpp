/*
 * Decides who may enter the family wizard, fills its pages, checks the first one and saves what
 * the family sends. requestAccess() reads whether the process is closed and goes on by edition:
 * new students are looked up in the list of admitted students, returning ones among the stored
 * students. Both ways gather refusals first and load a record only when there are none.
 * sendRecord() marks a new student's entry in the list, and that mark is what refuses the same
 * student at a later request.
 */
#include "enrollment/wizard.h"

#include "core/text.h"
#include "core/years.h"
#include "enrollment/record_store.h"
#include "enrollment/school.h"

namespace fichero {
namespace {

// Blanks around the flag do not count, but capitals do: " SI " is a yes, while "si", "NO" and an
// empty flag are not.
bool saysYes(const QString& flag) {
    return flag.trimmed().startsWith("SI");
}

// Adds the last test of both editions, which ends the program whoever is asking.
Access refusedIfClosed(Access access, const Process& process) {
    // An access that already ends the program keeps its own message and does not get this one as
    // well. An unknown RUT does not end it, so there the closing message is added after the first.
    if (access.endsProgram || !saysYes(process.cerrado)) return access;
    access.refusals << "PROCESO PRIMER PASO DE MATRICULA " + years::wizard + ' ' + schoolName +
                           " CERRADO.............";
    access.endsProgram = true;
    return access;
}

// The family's situation is asked anew each year: the pages show only that of the wizard's year, which is
// the one the save writes over.
Prefill storedPrefill(Database& school, const Student& student) {
    const QString course = nextCourseOf(school, student.rutalum, years::wizard);
    return {loadRecord(school, student, years::wizard, EarlierFamily::AskedAnew), course,
            courseGroup(course)};
}

Prefill admittedPrefill(Database& school, const AdmittedStudent& admitted, qint64 drawnId) {
    const QString& rut = admitted.rutvale;
    Prefill prefill;
    // A record already stored comes before the names in the list, and the id just drawn then goes
    // unused.
    if (const auto stored = findStudent(school, rut, years::wizard))
        prefill = storedPrefill(school, *stored);
    else
        prefill.record = loadNewRecord(
            school, {drawnId, years::wizard, admitted.patalum, admitted.matalum, admitted.nomalum, rut},
            years::wizard);
    // The course comes from the list of admitted students, even where a stored record brought one.
    prefill.course = admitted.cursos.trimmed();
    return prefill;
}

Access newStudentAccess(Database& school, const QString& rut, const Process& process) {
    // Drawn before the RUT is looked up, so a wrong or empty RUT uses up a number too and the ids
    // given have gaps.
    const qint64 drawnId = school.draw(correl());
    const auto admitted =
        rut.isEmpty() ? std::nullopt
                      : school.first(listanuevos().upTo("cursos"), Sql("WHERE") + rutIs("rutvale", rut));

    Access access;
    if (!admitted)
        access.refusals << unknownRutMessage;
    else if (saysYes(admitted->lohizo))
        access = {{"UD. YA REALIZO EL INGRESO DEL PRIMER PASO DE LA MATRICULA " + years::wizard +
                   "................."},
                  true};

    access = refusedIfClosed(access, process);
    // No refusals means that `admitted` holds a row, since a missing one has added its message
    // above.
    if (access.refusals.isEmpty()) access.prefill = admittedPrefill(school, *admitted, drawnId);
    return access;
}

Access returningStudentAccess(Database& school, const QString& rut, const Process& process) {
    const auto student = findStudent(school, rut, years::wizard);
    // An unknown student always leaves a refusal here, so `student` holds a value once the next
    // line is passed.
    Access access = refusedIfClosed(student ? Access{} : Access{{unknownRutMessage}}, process);
    if (!access.refusals.isEmpty()) return access;

    access.prefill = storedPrefill(school, *student);
    return access;
}

QStringList entriesOf(Database& school, const Table<ListEntry>& list) {
    QStringList entries;
    for (const ListEntry& entry : school.select(list, "ORDER BY correl"))
        entries << entry.text.trimmed();
    return entries;
}

} // namespace

Access requestAccess(Database& school, WizardEdition edition, const QString& rut) {
    // Without a row `cerrado` is empty, which counts as open.
    const Process process = school.first(proceso()).value_or(Process{});
    return edition == WizardEdition::NewStudents ? newStudentAccess(school, rut, process)
                                                 : returningStudentAccess(school, rut, process);
}

QStringList checkFirstPage(const StudentRecord& record) {
    const Student& student = record.student;
    const FamilyMember& guardian = record.guardian;

    // A message is added for each empty box, so three empty names give the same message three
    // times.
    QStringList refusals;
    for (const QString& name : {student.patalum, student.matalum, student.nomalum})
        if (name.isEmpty()) refusals << "DEBE INGRESAR EL NOMBRE Y APELLIDOS DEL ALUMNO.............";
    if (!student.fecnac.isValid()) refusals << "DEBE INGRESAR LA FECHA DE NACIMIENTO DEL ALUMNO.............";
    if (student.edad == 0) refusals << "DEBE INGRESAR LA EDAD DEL ALUMNO.............";
    for (const QString& name : {guardian.paterno, guardian.materno, guardian.nombres})
        if (name.isEmpty()) refusals << "DEBE INGRESAR EL NOMBRE Y APELLIDOS DEL APODERADO.............";
    if (guardian.rut.isEmpty()) refusals << "DEBE INGRESAR EL RUT DEL APODERADO...........";
    return refusals;
}

// Given names go first here, unlike in the office's look-up. At full length they take 30 + 20 + 20
// characters, which with two spaces is the 72 that `matextras` allows the first two persons.
PickUpPerson asPickUpPerson(const FamilyMember& parent, const QString& relationship) {
    return {parent.rut, fullName(parent.nombres, parent.paterno, parent.materno), relationship,
            parent.telpar};
}

// `record` is a copy, so the marks set here do not reach the caller's own.
void sendRecord(Database& school, WizardEdition edition, StudentRecord record) {
    const bool newStudents = edition == WizardEdition::NewStudents;
    Student& student = record.student;
    student.ano = years::wizard;
    student.nulo = newStudents ? marker::newStudentsWizard : marker::returningStudentsWizard;
    if (newStudents) student.mat2024 = status::created;

    school.transaction([&] {
        // saveRecord() stands to the left of &&, so it runs in both editions; the other way round,
        // a returning student's record would not be saved.
        if (saveRecord(school, record, EarlierFamily::AskedAnew) && newStudents)
            school.rewrite(
                listanuevos().only({"lohizo"}), {.lohizo = "SI"},
                Sql("WHERE") + rutIs("rutvale", student.rutalum),
                {"El alumno ya no está en la lista de alumnos admitidos a la matrícula " + years::wizard +
                     ".",
                 "Consulte en el colegio antes de enviar otra vez. Lo escrito sigue en pantalla."});
    });
}

Measures loadMeasures(Database& school) {
    return {entriesOf(school, tablapeso()), entriesOf(school, tablatalla())};
}

} // namespace fichero
