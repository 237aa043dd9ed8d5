#include "temp/results/address_tables.h"
#include "temp/results/messaging.h"

namespace fichero {
namespace {

void copyAddresses(BatchRun& run) {
    Database& local = run.connect(Db::local);
    std::vector<PatientAddress> validated = local.select(estosson());
    for (PatientAddress& patient : validated)
        patient = {patient.rut.trimmed(), patient.correo.trimmed(), "CORREO"};
    local.updateAll(zpaciente(), validated, {"rut"});
}

} // namespace

BatchProgram carga_correos() {
    return {"carga_correos", "Copia a «zpaciente» los correos validados de «estosson»", copyAddresses};
}

} // namespace fichero
