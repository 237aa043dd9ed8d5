#include "consultation/printouts.h"

#include "core/text.h"

namespace fichero {
namespace {

// A layout takes any text for a tick, while on the pages a stored "N" is none.
QString flag(const QString& stored) {
    return stored.startsWith('S') ? stored : QString();
}

Variables studentVariables(const Student& student) {
    return {
        {"xano", student.ano},
        {"yrutdeu", student.rutalum},
        {"yyunico", student.unico},
        {"yapepat", student.patalum},
        {"yapemat", student.matalum},
        {"ynombres", student.nomalum},
        {"yfecnac", student.fecnac},
        {"yedad", student.edad},
        {"ysexo", student.sexo},
        {"ydirpar", student.dirpar},
        {"ytelpar", student.telpar},
        {"ycelular", student.celular},
        {"ycurrep", student.currep},
        {"yvivecon", student.vivecon},
        {"ycoleproced", student.coleproced},
        {"mmsexo1", tick(student.sexo == "M")},
        {"mmsexo2", tick(student.sexo == "F")},
    };
}

// `who` ends each name: "apo", "mad" or "pad".
Variables familyVariables(const FamilyMember& person, const QString& who) {
    Variables variables{
        {"yrut" + who, person.rut},         {"ypat" + who, person.paterno},
        {"ymat" + who, person.materno},     {"ynom" + who, person.nombres},
        {"yfecnac" + who, person.fecnac},   {"ydirpar" + who, person.dirpar},
        {"ycorreo" + who, person.correo},   {"ylugtrab" + who, person.lugtrabajo},
        {"yteltrab" + who, person.teltrab}, {"ycorreotrab" + who, person.correotrab},
    };
    auto level = person.education.begin();
    for (const QString name : {"ybasica", "ymedia", "yuniv", "ytec"}) {
        variables.insert({{name + "con" + who, flag(level->complete)},
                          {name + "inc" + who, flag(level->incomplete)},
                          {name + "obs" + who, level->note}});
        ++level;
    }
    return variables;
}

Variables guardianVariables(const FamilyMember& guardian) {
    Variables variables = familyVariables(guardian, "apo");
    variables.insert({{"yparentesco", guardian.parentezco}, {"ytelapo", guardian.telpar}});
    return variables;
}

Variables parentVariables(const FamilyMember& parent, const QString& who) {
    Variables variables = familyVariables(parent, who);
    variables.insert({{"yfecfallece" + who, parent.fecfallece}, {"ytelpar" + who, parent.telpar}});
    return variables;
}

Variables insuranceVariables(const Insurance& insurance, const QString& who) {
    return {{"yfonasa" + who, flag(insurance.fonasa)},
            {"yisapre" + who, flag(insurance.isapre)},
            {"yotros" + who, flag(insurance.other)},
            {"yobs" + who, insurance.otherName}};
}

Variables otherVariables(const OtherData& other) {
    Variables variables = emergencyVariables(other, "y");
    variables.insert({{"ypatoalum", other.patoalum}, {"yaleralum", other.aleralum}});
    variables.merge(insuranceVariables(other.studentInsurance, "alum"));
    variables.merge(insuranceVariables(other.guardianInsurance, "apo"));
    return variables;
}

Variables extrasVariables(const RecordExtras& extras) {
    Variables variables{
        {"yalumnacio", extras.alumnacio}, {"yaponacio", extras.aponacio}, {"ymamanacio", extras.mamanacio},
        {"ypapanacio", extras.papanacio}, {"yapocivil", extras.apocivil}, {"ymamacivil", extras.mamacivil},
        {"ypapacivil", extras.papacivil},
    };
    for (int count = 0; const PickUpPerson& person : extras.pickUp) {
        const QString number = QString::number(++count);
        variables.insert({{"yretrut" + number, person.rut},
                          {"yretnom" + number, person.name},
                          {"yretfam" + number, person.relationship},
                          {"yretfono" + number, person.phone}});
    }
    return variables;
}

Variables authorisationVariables(const Enrollee& enrollee, const QString& guardianPhones) {
    const auto& [student, guardian, name, course] = enrollee;
    return {
        {"xyano", student.ano},
        {"xyrut", student.rutalum},
        {"xyunico", student.unico},
        {"xyapepat", student.patalum},
        {"xyapemat", student.matalum},
        {"xynom", student.nomalum},
        {"kknombres", name},
        {"xycurso", course},
        {"kknivel", course},
        {"xyrutapo", guardian.rut},
        {"kkrutapo", guardian.rut},
        {"xypatapo", guardian.paterno},
        {"xymatapo", guardian.materno},
        {"xynomapo", guardian.nombres},
        {"kknomapo", enrollee.guardianName()},
        {"xytelefono", guardianPhones},
    };
}

} // namespace

QString Enrollee::guardianName() const {
    return fullName(guardian.paterno, guardian.materno, guardian.nombres).trimmed();
}

QString Enrollee::guardianPhone() const {
    return guardian.unico == 0 ? QString() : QString::number(guardian.telpar);
}

std::vector<Report> recordReports(const StudentRecord& record, const QString& course,
                                  const QString& standing) {
    Variables variables{
        {"zzcurso", course}, {"jcurso", course}, {"Alumnito", standing}, {"cama", "N"}, {"permiso", 88}};
    variables.merge(studentVariables(record.student));
    variables.merge(guardianVariables(record.guardian));
    variables.merge(parentVariables(record.mother, "mad"));
    variables.merge(parentVariables(record.father, "pad"));
    variables.merge(otherVariables(record.other));
    variables.merge(extrasVariables(record.extras));
    return {{"fichaalum", variables}, {"fichaalum2", variables}};
}

Report exitAuthorisation(const Enrollee& enrollee, const QString& guardianPhones, QDate today) {
    const QString month = monthName(today.month());
    Variables variables = authorisationVariables(enrollee, guardianPhones);
    variables.insert({
        {"kkcursos", enrollee.course},
        {"xyparentezco", enrollee.guardian.parentezco},
        {"jjfecha", today},
        {"mozar", month},
        {"xyperiodo",
         "En Divor Uvozud a " + today.toString("dd") + " de " + month + " del " + today.toString("yyyy")},
    });
    return {"kinder1", variables};
}

Report clothesAuthorisation(const Enrollee& enrollee) {
    Variables variables = authorisationVariables(enrollee, enrollee.guardianPhone());
    variables.insert({{"xyparentezco", " "}, {"kknose", enrollee.guardian.parentezco}});
    return {"kinder2", variables};
}

Variables annexVariables(const Enrollee& enrollee, const QString& year) {
    const Student& student = enrollee.student;
    return {
        {"kkrut", student.rutalum},          {"kknombres", enrollee.name},
        {"kkcurso", enrollee.course},        {"kkano", year},
        {"kkrutapo", enrollee.guardian.rut}, {"kknomapo", enrollee.guardianName()},
        {"kkapepat", student.patalum},       {"kkapemat", student.matalum},
        {"kknom", student.nomalum},          {"kkunico", student.unico},
    };
}

Variables emergencyVariables(const OtherData& other, const QString& prefix) {
    Variables variables{{prefix + "grupoalum", other.grupoalum}};
    for (int count = 0; const EmergencyContact& contact : other.emergency) {
        const QString number = QString::number(++count);
        variables.insert({{prefix + "emerfono" + number, contact.phone},
                          {prefix + "emernom" + number, contact.name},
                          {prefix + "emerparen" + number, contact.relationship}});
    }
    return variables;
}

Report certificate(const Enrollee& enrollee) {
    Variables variables = annexVariables(enrollee, enrollee.student.ano);
    variables.insert({
        {"xyapoderado", enrollee.guardianName()},
        {"xyrutapoderado", enrollee.guardian.rut},
        {"xyrutalum", enrollee.student.rutalum},
        {"xynomalum", enrollee.name},
        {"xycurso", enrollee.course},
    });
    return {"constancia", variables};
}

} // namespace fichero
