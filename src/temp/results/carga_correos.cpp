#include "temp/local_tables.h"
#include "temp/results/address_tables.h"
#include "temp/results/messaging.h"

namespace fichero {
namespace {

void copyAddresses(BatchRun& run) {
    std::vector<PatientAddress> validated;
    for (const PatientAddress& row : localRows(run, estosson())) {
        if (isEmptyRut(row.rut))
            run.warn("Se omite un correo sin RUT: " + row.correo.trimmed());
        else
            validated.push_back({row.rut.trimmed(), row.correo.trimmed(), "CORREO"});
    }
    run.connect(Db::local).updateAll(zpaciente(), validated, {"rut"});
}

} // namespace

BatchProgram carga_correos() {
    return {"carga_correos", "Copia a «zpaciente» los correos validados de «estosson»", copyAddresses};
}

} // namespace fichero
