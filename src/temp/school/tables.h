// The tables that only the school's loads use: two in the school database, the others in the local one.
#pragma once

#include "enrollment/tables.h"
#include "office/tables.h"

namespace fichero {

// Only ever copied.
struct EducationSheet {
    qint64 unico = 0;
    QString rutalum;
    QString ano;
    std::array<QString, 9> pre, cual;
    QString sangre;
};
const Table<EducationSheet>& educacion();

// What the connection test writes.
struct TrialRow {
    QString dato1, dato2;
};
const Table<TrialRow>& pruebas();

// The archive copies, with the rows of two years. Where a copy has no `nulo`, its rows read as marked "N".
const Table<Student>& zmatalumno();
const Table<RecordExtras>& zmatextras();
const Table<OtherData>& zmatotros();
const Table<HealthSheet>& zmasalum();
const Table<Survey>& zencuestas();
const Table<FamilyMember>& zmatpadre();
const Table<FeePlan>& zextras();

struct MarkedStudent : Student {
    QString va; // "SI" or blank; for the operator alone
};

// The working copies, from which the school's tables are loaded afresh.
const Table<MarkedStudent>& wmatalumno();
const Table<FamilyMember>& wmatapoderado();
const Table<FamilyMember>& wmatmadre();
const Table<FamilyMember>& wmatpadre();
const Table<OtherData>& wmatotros();
const Table<RecordExtras>& wmatextras();
const Table<HealthSheet>& wmasalum();
const Table<Survey>& wencuestas();
const Table<EducationSheet>& weducacion();
const Table<SectionMember>& wcursoformados();

const Table<MarkedStudent>& uumatalumno();

// The two lists of admitted students. They come from outside, so their texts may be of any length.
struct AdmissionWithCourse {
    QString rut;
    QString paterno, materno, nombres;
    QString valido; // the course
    QString correo;
};
const Table<AdmissionWithCourse>& nuevos2023();

struct AdmissionWithScale {
    QString rutvale;
    QString nombre; // the full name
    QString escala, correos;
};
const Table<AdmissionWithScale>& nue2024();

} // namespace fichero
