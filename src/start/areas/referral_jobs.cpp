/*
 * Gathers a set of batch programs, the tables of the local database and the rows that fill them in
 * a sample installation. fillSample follows the RUT numbering of sample_referrals.cpp, so the same
 * made-up patients appear in the local database as in the centre's and the portal's. The area
 * names no settings.
 */
#include "referrals/codes.h"
#include "start/areas/area.h"
#include "start/areas/sample_people.h"
#include "temp/referrals/local_tables.h"
#include "temp/referrals/programs.h"

namespace fichero {
namespace {

void fillSample(Database& local, const Services& services) {
    // Twelve days is also the age of patient 2's first case in sample_referrals.cpp, so the two
    // entry dates agree; change them together.
    const QDate entered = services.clock.today().addDays(-12);
    // In the centre's sample the first patient has had the exam, and the second has not.
    local.insertAll(faltan(), {{sampleRut(70'000'002), entered, chestXRayCode},
                               {sampleRut(70'000'006), entered, chestXRayCode}});
    // Bodies 71.000.011 and 71.000.012 stay clear of the sample portal users, who take 71.000.001
    // and 71.000.002.
    local.insertAll(resacceso(), {{"ADM", sampleRut(71'000'011), "INÉS GALVIÑEZ BRENDAL", "PRADUL", "S"},
                                  {"ADM", sampleRut(71'000'012), "TOMÁS HUERZAL JOVERAL", "MOSDRU", "S"}});
    // 500.100 lies above the accession numbers of the sample cases, which accessionOf counts from
    // 500.001 to at most 500.007.
    local.insert(localRisclinica(),
                 {{500'100, sampleRut(70'000'006), entered, "09:00", chestXRayCode, 3}, agreementCode});
}

} // namespace

Area referralJobsArea() {
    return {
        .tables = {{Db::local, {localRisclinica(), registros(), faltan(), resacceso()}}},
        .samples = {{Db::local, fillSample}},
        .programs = {carga_cesfam_1(),
                     carga_cesfam_2(),
                     carga_cesfam_3(),
                     carga_cesfam_a(),
                     carga_cesfam_a_valido(),
                     carga_cesfam_b(),
                     carga_cesfam_juntos(),
                     carga_pacientes(),
                     grabrisclinica_numris(),
                     carga_numris(),
                     carga_obs(),
                     arregla_rut(),
                     graba_usuarios(),
                     cargapersonas(),
                     acadoctora2(),
                     carga_polis(),
                     nuevo_citados(),
                     nuevo_citados_2(),
                     carga_polis_2(),
                     carga_polis_web(),
                     prueba1()},
    };
}

} // namespace fichero
