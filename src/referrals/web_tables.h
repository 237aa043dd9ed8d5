// The tables of the web referral database, which the clinics share with the imaging centre.
#pragma once

#include "data/database.h"

namespace fichero {

// One exam that a clinic requests for a patient.
struct Referral {
    QString rut;
    QString paterno;
    QString materno;
    QString nombres;
    QString libre5;
    QString libre6;
    QString libre7;
    QDate fecnac;
    qint64 edad = 0;
    QString sexo;
    QString direccion;
    QString numdir;
    QString telefono;
    QString celular;
    QString prevision;
    QString ciudad;
    QString codigo;
    QString examen;
    QDate fecing;
    QString libre20;
    QString cesfam;
    QString prioridad;
    QString nomprof;
    QString estado;
    QDate fecexa;
    QString horexa;
    QString marca1;
    QString marca2;
    qint64 unico = 0; // the request number
};

// What `marca1` and `marca2` hold when a referral is entered, and `marca1` once the centre has its copy.
namespace referralMark {
inline const QString ordinary = "NU";
inline const QString repeated = "RE";
inline const QString copied = "SI";
} // namespace referralMark

// Who entered a request, and why it was repeated: `polisiden` and `polisobs` each keep their half.
struct RequestTrace {
    QString rut;
    QString paterno;
    QString materno;
    QString nombres;
    QString codigo;
    QString examen;
    QDate fecing;
    qint64 unico = 0;
    QString rutfun;
    QString nomfun;
    QString motivo;
};

struct PortalPatient {
    QString rut;
    QString paterno;
    QString materno;
    QString nombres;
    QDate fecnac;
    qint64 edad = 0;
    QString sexo;
    QString direccion;
    QString numdir;
    QString telefono;
    QString celular;
};

struct CatalogueExam {
    QString codigo;
    QString descrip;
};

struct Professional {
    QString profesional;
    qint64 codconsul = 0;
};

struct PortalUser {
    QString tipo;
    QString rut;
    QString nomfun;
    QString cargo; // the short name of the user's clinic
    QString primera;
};

struct PortalKey {
    QString rut;
    qint64 clave = 0;
};

// A remark on a patient: the centre's, after a call, or a clinic's own.
struct Observation {
    QString rut;
    qint64 unico = 0; // the request number; in `controldice`, the clinic's code
    QString nomrespon;
    QDate fecing;
    QString horing;
    QString obs;

    bool operator==(const Observation&) const = default;
};

struct IndexedImage {
    qint64 numris = 0; // the accession number in the image archive
    QString rut;
    QDate feccon;
    QString hora;
    QString codigo;
    qint64 eleccion = 0;
};

const Table<Referral>& polis();
const Table<RequestTrace>& polisiden();
const Table<RequestTrace>& polisobs();
const Table<PortalPatient>& pacien();
const Table<CatalogueExam>& examenes();
const Table<Professional>& profesionales();
const Table<PortalKey>& exaiden();
const Table<Observation>& controlobs11();
const Table<Observation>& controldice();
const Table<IndexedImage>& imagenes22();

// The school database has an `exaacceso` of its own, and `unico` is a column nearly everywhere.
namespace web {
const Table<PortalUser>& exaacceso();
const Table<Counter>& unico();
} // namespace web

} // namespace fichero
