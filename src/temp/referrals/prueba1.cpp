#include "core/rut.h"
#include "core/years.h"
#include "temp/referrals/centre_states.h"
#include "temp/referrals/programs.h"

namespace fichero {
namespace {

void runProgram(BatchRun& run) {
    // Without one the trial would follow nobody's exams, and end as though it had followed them.
    const QString rut = normalisedRut(run.option("rut"));
    if (isEmptyRut(rut))
        throw UsageError("Falta el RUT del paciente en --rut.", "Vea «fichero lote prueba1 --help».");
    const Sql exams = agreementExams(years::trialExams) + Sql("AND") + rutIs("rut", rut);
    // Shown afterwards, so that the table is not kept locked while a message waits for the operator.
    QStringList branches;
    followExams(run.connect(Db::centro), exams, [&](const QString& branch) { branches << branch; });
    for (const QString& branch : branches)
        run.messages.inform("Error de Ingreso", branch);
}

} // namespace

BatchProgram prueba1() {
    return {"prueba1",
            "Anterior: carga_polis_2 para un paciente, con un mensaje en cada rama",
            runProgram,
            {{"rut", "El RUT del paciente"}}};
}

} // namespace fichero
