#include "core/years.h"
#include "referrals/centre_tables.h"
#include "start/areas/area.h"
#include "start/areas/sample_people.h"
#include "temp/results/price_programs.h"
#include "temp/results/price_tables.h"

namespace fichero {
namespace {

const std::vector<InstituteFee> fees{
    {"04-01-070", "RADIOGRAFIA DE TORAX", Decimal(24'000)},
    {"04-04-003", "ECOTOMOGRAFIA ABDOMINAL", Decimal(32'000)},
    {"05-01-110", "CINTIGRAFIA DE EJEMPLO", Decimal(85'000)},
};

const std::vector<Insurer> insurers{{1, "FONASA"}, {2, "ISAPRE DEL VALLE"}, {3, "ISAPRE CAMPIÑA"}};

// Spread over the years of the statistics, which are before those that the referral jobs look at.
std::vector<CentreExam> pastExams() {
    std::vector<CentreExam> exams;
    for (int i = 0; i < 48; ++i) {
        const InstituteFee& fee = fees[i / 2 % fees.size()];
        exams.push_back({.rut = sampleRut(60'000'400 + i % 5),
                         .nombre = QString("PACIENTE DE EJEMPLO %1").arg(i % 5 + 1),
                         .feccon = QDate(years::statisticsFrom, 1, 2).addDays(i * 23),
                         .hora = "09:00",
                         .codigo = fee.codigo,
                         .descrip = fee.descrip,
                         .codisa = insurers[i % insurers.size()].codisa,
                         .apagar = fee.valor});
    }
    return exams;
}

void fillCentre(Database& centre, const Services& /*services*/) {
    for (const QString list : {"FONA", "CORI", "COM4"})
        for (const InstituteFee& fee : fees)
            centre.insert(precios(),
                          {.tipo = list, .codigo = fee.codigo, .descrip = fee.descrip, .valor = fee.valor});
    centre.insertAll(isapre(), insurers);

    const std::vector<CentreExam> exams = pastExams();
    centre.insertAll(tipexa(), exams);
    const CentreExam& first = exams.front();
    centre.insert(risclinica(), {400'001, first.rut, first.feccon, first.hora, first.codigo});
}

void fillLocal(Database& local, const Services& /*services*/) {
    local.insertAll(fonasa2022(), {{fees[0].codigo, Decimal(25'500)}, {fees[1].codigo, Decimal()}});
    local.insertAll(rexapar(), fees);
    for (const CentreExam& exam : {pastExams().front(), pastExams().back()})
        local.insert(brenzi(), {exam.rut, exam.feccon, exam.codigo});
}

} // namespace

Area pricesArea() {
    return {
        .tables = {{Db::centro, {precios(), isapre()}},
                   {Db::local, {fonasa2022(), rexapar(), rprecios(), brenzi(), okey()}}},
        .samples = {{Db::centro, fillCentre}, {Db::local, fillLocal}},
        .programs = {actuavarune(), carga_plov(), carga_fonasa2022(), conticarga(), aacargar_aranceloska(),
                     brenziProgram(), informe_top_zorvela()},
    };
}

} // namespace fichero
