// The tables of the imaging centre's exam database that the portal and its jobs use.
#pragma once

#include "referrals/web_tables.h"

namespace fichero {

// The centre's copy of a clinic's referral.
struct CentreReferral {
    QString rut, nombre, estado;
    QDate feccon; // of the appointment
    QString hora, telefono, celular, codigo, descrip;
    QString libre10;
    QString marca2; // "XX" on a row made from an exam, "YY" once a job has written the state
    QString libre12;
    qint64 unico = 0; // the request number
    qint64 codconsul = 0;
    QString nomconsul;
    QDate fecing; // of the referral
    QString libre17, libre18;
    QString pat, mat, nom;
    QDate fecnac;
    qint64 edad = 0;
    QString sexo, prevision, direccion, numdir;
    QString libre28;
    QString nomprof, prioridad;
    qint64 rowid = 0;
};
const Table<CentreReferral>& controlcorpo();

// One step of the referral job that ran to its end.
struct StepRun {
    QString paso;
    QDate fecpaso;
    QString horpaso;
};
const Table<StepRun>& registrocesfam();

// The tables from here on are filled by the centre's own applications.

// An exam given to a patient.
struct CentreExam {
    QString rut, nombre;
    QDate feccon;
    QString hora, codigo, descrip;
    qint64 eleccion = 0; // names the agenda that holds its appointment
    QString medico;
    qint64 codisa = 0; // who pays
    Decimal apagar;
};
const Table<CentreExam>& tipexa();

struct Appointment {
    QString rut;
    QString real; // the exam code
    QDate hecho;
    QString hora;
    QString ap;        // blank until the exam has been performed
    QString informado; // "SI" once the report is written, "NO" before
};
const Table<Appointment>& tiem01();
const Table<Appointment>& rayo01();
const Table<Appointment>& mamo01();
const Table<Appointment>& mamo02();

// A performed exam, with the accession number of its images.
struct RisExam {
    qint64 numris = 0;
    QString rut;
    QDate feccon;
    QString hora, codigo;
    qint64 eleccion = 0;
    QString tipo; // "C" on an exam of the agreement
    qint64 rowid = 0;
};
const Table<RisExam>& risclinica();

// A patient's entry at a clinic. The one with the latest date counts.
struct ClinicEntry {
    QString rut;
    QDate feccon;
    qint64 codconsulto = 0;
    QString consulto;
};
const Table<ClinicEntry>& paciencorpo();

struct CentrePatient {
    QString rut, pat, mat, nom;
    QDate fecnac;
    qint64 edad = 0;
    QString sexo, direccion;
    qint64 telefono = 0, celular = 0;
};
const Table<CentrePatient>& paciente();

// What the centre noted when it called a referred patient.
const Table<Observation>& controlobs();

// Who reported an exam.
struct ExamReport {
    QString rut;
    QDate feccon;
    QString hora, codigo, medico;
};
const Table<ExamReport>& informado();

} // namespace fichero
