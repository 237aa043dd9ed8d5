#include "temp/referrals/made_rows.h"

#include "core/years.h"

namespace fichero {
namespace {

QString cut(const QString& text, qsizetype length) {
    return text.trimmed().left(length);
}

// Blank for a patient who is not in the centre's master.
QString digits(const CentrePatient& patient, qint64 phone) {
    return patient.rut.isEmpty() ? QString() : QString::number(phone);
}

} // namespace

CentreReferral centreRowFromExam(const CentreExam& exam, const CentrePatient& patient,
                                 const ClinicEntry& clinic, const QString& state) {
    return {
        .rut = exam.rut,
        .nombre = exam.nombre,
        .estado = state,
        .feccon = exam.feccon,
        .hora = exam.hora,
        .telefono = digits(patient, patient.telefono),
        .celular = digits(patient, patient.celular),
        .codigo = exam.codigo,
        .descrip = cut(exam.descrip, 100),
        .marca2 = "XX",
        .unico = 999'999'999,
        .codconsul = clinic.codconsulto,
        .nomconsul = clinic.consulto,
        .fecing = exam.feccon,
        .pat = cut(patient.pat, 15),
        .mat = cut(patient.mat, 15),
        .nom = cut(patient.nom, 20),
        .fecnac = patient.fecnac,
        .edad = patient.edad,
        .sexo = patient.sexo,
        .direccion = patient.direccion.trimmed(),
        .nomprof = exam.medico.trimmed(),
        .prioridad = "BAJA",
    };
}

Referral referralFromExam(const CentreExam& exam, const CentrePatient& patient, const QString& clinicText,
                          const QString& state, const QString& mark) {
    const CentreReferral same = centreRowFromExam(exam, patient, {}, state);
    return {
        .rut = same.rut,
        .paterno = same.pat,
        .materno = same.mat,
        .nombres = same.nom,
        .fecnac = same.fecnac,
        .edad = same.edad,
        .sexo = same.sexo,
        .direccion = same.direccion,
        .telefono = same.telefono,
        .celular = same.celular,
        .codigo = same.codigo,
        .examen = same.descrip,
        .fecing = years::referralsMadeFromExams,
        .cesfam = clinicText,
        .nomprof = same.nomprof,
        .estado = state,
        .fecexa = same.feccon,
        .horexa = same.hora,
        .marca1 = referralMark::copied,
        .marca2 = mark,
        .unico = 98'989,
    };
}

} // namespace fichero
