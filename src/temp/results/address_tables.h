// The local tables of patients' mail addresses.
#pragma once

#include "data/table.h"

namespace fichero {

struct PatientAddress {
    QString rut;
    QString correo;
    QString pasaporte; // "CORREO" once the address has been validated
};

// The validated addresses.
const Table<PatientAddress>& estosson();
const Table<PatientAddress>& zpaciente();

} // namespace fichero
