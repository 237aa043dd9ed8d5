#include "temp/results/address_tables.h"

namespace fichero {
namespace {

using R = PatientAddress;
constexpr Text anyAddress{254};

} // namespace

const Table<PatientAddress>& estosson() {
    static const auto table =
        Table<R>("estosson", {{"rut", &R::rut, RutText{}}, {"correovali", &R::correo, anyAddress}})
            .addressedByName();
    return table;
}

const Table<PatientAddress>& zpaciente() {
    static const auto table = Table<R>("zpaciente", {{"rut", &R::rut, RutText{}},
                                                     {"pasaporte", &R::pasaporte, Text{20}},
                                                     {"correo", &R::correo, anyAddress}})
                                  .addressedByName()
                                  .indexed({"rut"});
    return table;
}

} // namespace fichero
