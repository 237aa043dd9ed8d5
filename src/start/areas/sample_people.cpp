/*
 * Makes people by arithmetic on a number, without chance or stored state, so that the same input
 * gives the same person again. sampleRecord builds the student first, then both parents from the
 * student's surnames, and then uses the mother as guardian, pick-up person and emergency contact.
 * Students take RUT bodies from 40.000.000 and parents from 50.000.000, which keeps them apart.
 */
#include "start/areas/sample_people.h"

#include "core/courses.h"
#include "core/rut.h"
#include "core/text.h"
#include "enrollment/record_store.h"

namespace fichero {
namespace {

const QStringList surnames{"ALVORÁN",  "BRENDAL", "CASTRIÑO", "DORVELA", "ESTAVAL", "FUENDAR",
                           "GALVIÑEZ", "HUERZAL", "IBRANDO",  "JOVERAL", "LUMBRÍA"};
const QStringList women{"AMANDA SOFÍA", "EMILIA PAZ", "JOSEFA INÉS", "ISIDORA", "TRINIDAD"};
const QStringList men{"AGUSTÍN", "BENJAMÍN JOSÉ", "TOMÁS", "VICENTE ANDRÉS", "MATÍAS", "GASPAR", "LEÓN"};

// The number wraps round the list: 12 among eleven surnames gives index 1. It must not be
// negative, for the remainder would be too.
QString pick(const QStringList& list, int number) {
    return list[number % list.size()];
}

FamilyMember sampleParent(int number, const QString& surname, const QString& names, const QString& address) {
    return {.paterno = surname,
            .materno = pick(surnames, number + 7),
            .nombres = names,
            .rut = sampleRut(50'000'000 + number),
            .fecnac = QDate(1980, 1, 1).addDays(number * 37 % 3650),
            .dirpar = address,
            .telpar = 900'000'000 + number,
            .correo = QString("FAMILIA%1@EXAMPLE.ORG").arg(number),
            .lugtrabajo = "TALLERES DEL VALLE",
            .education = {{{.complete = "S"}, {.complete = "S"}}}};
}

} // namespace

QString sampleRut(int body) {
    // Body 5000001 becomes 05.000.001- before the check character is added. The body must fit in
    // eight digits to keep this width.
    const QString text =
        QString::asprintf("%02d.%03d.%03d-", body / 1'000'000, body / 1000 % 1000, body % 1000);
    return text + DigitoRut(text);
}

StudentRecord sampleRecord(int number, const QString& year, const QString& course) {
    const bool girl = number % 2 == 1;
    const int age = 4 + static_cast<int>(courseIndex(course));

    StudentRecord record;
    Student& student = record.student;
    // The birth date falls between 1 April and late January, so the student is `age` years old on
    // 31 March. For 2025 and age 4, number 1 is born on 12 April 2020.
    student = {.unico = number,
               .ano = year,
               .patalum = pick(surnames, number),
               .matalum = pick(surnames, number * 3 + 4),
               .nomalum = pick(girl ? women : men, number),
               .rutalum = sampleRut(40'000'000 + number),
               .fecnac = QDate(year.toInt() - age - 1, 4, 1).addDays(number * 11 % 300),
               .edad = age,
               .sexo = girl ? "F" : "M",
               .dirpar = QString("PASAJE LOS AROMOS %1").arg(100 + number),
               .celular = 910'000'000 + number,
               .vivecon = "AMBOS PADRES",
               .cursole = course};

    // Parents take the numbers 2n and 2n + 1, so no two students share one: 3 gives 6 and 7, and 4
    // gives 8 and 9.
    record.mother = sampleParent(2 * number, student.matalum, pick(women, number + 2), student.dirpar);
    record.father = sampleParent(2 * number + 1, student.patalum, pick(men, number + 3), student.dirpar);
    record.guardian = record.mother;
    record.guardian.parentezco = "MADRE";

    const FamilyMember& mother = record.mother;
    const QString motherName = fullName(mother.nombres, mother.paterno, mother.materno);
    RecordExtras& extras = record.extras;
    extras.alumnacio = extras.aponacio = extras.mamanacio = extras.papanacio = "CHILENA";
    extras.apocivil = extras.mamacivil = extras.papacivil = "CASADO";
    extras.pickUp[0] = {mother.rut, motherName, "MADRE", mother.telpar};

    record.other.studentInsurance.fonasa = record.other.guardianInsurance.fonasa = "S";
    record.other.grupoalum = "O RH+";
    record.other.emergency[0] = {mother.telpar, motherName, "MADRE"};
    return withSharedColumns(record);
}

} // namespace fichero
