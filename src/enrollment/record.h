// A student's enrollment record: one struct for a row of each of its nine tables. Members carry their
// column's name, and flags keep their stored text, so that a copied row stays as it was.
#pragma once

#include <QDate>
#include <QString>

#include <array>

namespace fichero {

// The row marker `nulo`.
namespace marker {
inline const QString live = "N";
inline const QString newStudentsWizard = "O";
inline const QString returningStudentsWizard = "@";
} // namespace marker

// `mat2024` of `matalumno`.
namespace status {
inline const QString created = "NU";
inline const QString confirmed = "SI";
} // namespace status

// `matalumno`
struct Student {
    qint64 unico = 0;
    QString ano;
    QString patalum, matalum, nomalum;
    QString rutalum;
    QDate fecnac;
    qint64 edad = 0;
    QString sexo;
    QString dirpar;
    qint64 telpar = 0, celular = 0;
    QString currep, vivecon, coleproced;
    QString nulo = marker::live;
    QString mat2024;
    QDate fecmat;
    QString reserva1 = " "; // read by nothing; every writer stores one blank
    QString cursole, letra;
    QString real2024;
    qint64 reserva2 = 0, reserva3 = 0;
};

struct EducationLevel {
    QString complete, incomplete; // "S" or blank
    QString note;
};

// `matapoderado`, `matmadre` and `matpadre`
struct FamilyMember {
    qint64 unico = 0;
    QString ano;
    QString paterno, materno, nombres;
    QString rut;
    QDate fecnac;
    QString parentezco; // the guardian's alone
    QDate fecfallece;   // the parents' alone
    QString dirpar;
    qint64 telpar = 0;
    QString correo;
    QString lugtrabajo;
    qint64 teltrab = 0;
    QString correotrab;
    std::array<EducationLevel, 4> education; // primary, secondary, university, higher technical
    QString nulo = marker::live;
};

struct PickUpPerson {
    QString rut, name, relationship;
    qint64 phone = 0;
};

// `matextras`
struct RecordExtras {
    qint64 unico = 0;
    QString ano;
    QString patalum, matalum, nomalum;
    QString rutalum;
    QString alumnacio, aponacio, mamanacio, papanacio;
    QString apocivil, mamacivil, papacivil;
    std::array<PickUpPerson, 3> pickUp;
    QString nulo = marker::live;

    bool isStored() const { return !rutalum.isEmpty(); }
};

struct Insurance {
    QString fonasa, isapre, other; // "S" or blank
    QString otherName;
};

struct EmergencyContact {
    qint64 phone = 0;
    QString name, relationship;
};

// `matotros`
struct OtherData {
    qint64 unico = 0;
    QString ano;
    QString rutalum;
    QString patalum, matalum, nomalum;
    QString rutapo;
    QString patapo, matapo, nomapo;
    Insurance studentInsurance, guardianInsurance;
    QString patoalum, aleralum, grupoalum;
    std::array<EmergencyContact, 2> emergency;
    QString nulo = marker::live;
};

// `masalum`
struct HealthSheet {
    qint64 unico = 0;
    QString rutalum;
    QString ano;
    QString peso, talla;
    std::array<QString, 5> doc;  // illnesses: "SI", or anything else for no
    std::array<QString, 4> aler; // allergies, likewise
    QString obsalum1, obsalum2;
    QString nulo = marker::live;
};

// `encuestas`; each answer is "X" or blank
struct Survey {
    qint64 unico = 0;
    QString ano;
    QString rut;
    QString apepat, apemat, nombres;
    QString artisvisua, artismusic;
    QString relcato, relevan, relnova;
    QString almuerz;
    QString relcatoanu, relevananu, relnovaanu;
    QString nulo = marker::live;
};

// `familiares`; each answer is "SI", "NO" or `unanswered`
struct FamilySituation {
    static inline const QString unanswered = "XX";

    qint64 unico = 0;
    QString ano;
    QString rutalum;
    QString separados = unanswered;
    QString tuicompartida = unanswered;
    QString reladirecta = unanswered;
    QString restriccion = unanswered;
};

// A table in which the student has no row leaves its struct as it is by default.
struct StudentRecord {
    Student student;
    FamilyMember guardian, mother, father;
    RecordExtras extras;
    OtherData other;
    HealthSheet health;
    Survey survey;
    FamilySituation family;
};

} // namespace fichero
