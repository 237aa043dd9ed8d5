#include "temp/results/messaging.h"

#include "start/areas/area.h"
#include "start/areas/sample_files.h"
#include "start/areas/sample_people.h"
#include "temp/results/address_tables.h"

namespace fichero {
namespace {

void fillSample(Database& local, const Services& services) {
    local.insertAll(zpaciente(), {{sampleRut(42'000'001)}, {sampleRut(42'000'002)}});
    local.insert(estosson(), {sampleRut(42'000'001), "paciente@example.org"});
    addSampleFile(services.installation.path(folders::hola), attachedResult,
                  samplePdf("Resultado de antígeno de ejemplo"));
}

} // namespace

Area messagingArea() {
    const MailProvider& a = providerA;
    const MailProvider& b = providerB;
    return {
        .settings = {folders::hola, trustedCertificates, networkPatience, a.host,           a.port,
                     componentPort, a.encryption,        a.mailbox,       a.password,       b.host,
                     b.port,        b.encryption,        b.mailbox,       b.password,       whatsAppHost,
                     whatsAppPort,  whatsAppToken,       whatsAppNumber,  registrarLibrary, componentLibrary},
        .tables = {{Db::local, {estosson(), zpaciente()}}},
        .samples = {{Db::local, fillSample}},
        .programs = {aaa_envio_watsapp(), enviacorreos(), acepta(), vamos(), vamos2(), carga_correos()},
    };
}

} // namespace fichero
