/*
 * Reads the centre's patients whose RUT begins with 06, converts each with copyOf and inserts them
 * together into the portal's table. Patients already there are not looked up.
 */
#include "referrals/centre_tables.h"
#include "referrals/web_tables.h"
#include "temp/referrals/programs.h"

namespace fichero {
namespace {

// The RUT and the names lose their outer spaces; the other texts go over as stored. Telephone
// numbers become decimal text, so 0 gives "0" and not an empty text.
PortalPatient copyOf(const CentrePatient& patient) {
    return {
        .rut = patient.rut.trimmed(),
        .paterno = patient.pat.trimmed(),
        .materno = patient.mat.trimmed(),
        .nombres = patient.nom.trimmed(),
        .fecnac = patient.fecnac,
        .edad = patient.edad,
        .sexo = patient.sexo,
        .direccion = patient.direccion,
        .telefono = QString::number(patient.telefono),
        .celular = QString::number(patient.celular),
    };
}

void runProgram(BatchRun& run) {
    Database& portal = run.connect(Db::portal);
    Database& centre = run.connect(Db::centro);
    std::vector<PortalPatient> patients;
    centre.forEach(paciente(), Sql("WHERE rut LIKE ?", "06%"),
                   [&](const CentrePatient& patient) { patients.push_back(copyOf(patient)); });
    portal.insertAll(pacien(), patients);
}

} // namespace

BatchProgram carga_pacientes() {
    return {"carga_pacientes",
            insertsAgain("Agrega a pacien los pacientes del centro cuyo RUT empieza con 06"), runProgram};
}

} // namespace fichero
