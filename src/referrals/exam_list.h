// The centre's exam list, its code catalogue and the `fusion` patients. Other applications fill them.
#pragma once

#include "data/database.h"

namespace fichero {

struct ListedExam {
    qint64 rowid = 0;
    QString hora, rut, nombre;
    qint64 edad = 0;
    QString codigo, descrip, omedica;
    QDate fecexa;
    QString horexa, estado, informe, imagenes;
    QDate fecinf;
    QString horinf, respon;
    QDate fecrespon;
    QString horrespon, diagnostico;
    qint64 numris = 0; // the accession number
    QString ipor;
};
const Table<ListedExam>& tac11();

struct ExamName {
    QString codigo, descrip;
};
const Table<ExamName>& taclista();

struct FusionPatient {
    QString rut, nombre, telefono, celular, pat, mat, nom, sexo, pasaporte;
    QDate fecnac;
};
namespace fusion {
const Table<FusionPatient>& paciente();
} // namespace fusion

// A blank exam when no row has that id.
ListedExam listedExam(Database& centre, qint64 rowid);

std::optional<ExamName> findExamName(Database& centre, const QString& code);

// Nobody for a RUT that is incomplete or unknown.
std::optional<FusionPatient> findFusionPatient(Database& patients, const QString& rut);

// In whole years. Nothing for a birth date that is empty or in 1900, which stands for unknown.
std::optional<int> ageOf(const FusionPatient& patient, QDate today);

// The RUT check, but for the endings "Y", "E" and "M", which the centre's list may hold.
bool isAcceptedListedRut(const QString& rut);

} // namespace fichero
