#include "temp/referrals/local_tables.h"

namespace fichero {

const Table<LocalRisExam>& localRisclinica() {
    using R = LocalRisExam;
    static const auto table =
        Table<R>(risclinica().without({"rowid"})).plus({{"rowid", &R::rowid}, {"corpora", &R::corpora}});
    return table;
}

const Table<StepRun>& registros() {
    static const auto table = registrocesfam().without({"paso"}).named("registros");
    return table;
}

const Table<PendingReferral>& faltan() {
    using R = PendingReferral;
    static const auto table = Table<R>("faltan", {{"rut", &R::rut, Text{12}},
                                                  {"fecing", &R::fecing},
                                                  {"codigo", &R::codigo, Text{10}},
                                                  {"esta", &R::esta, Text{2}}})
                                  .indexed({"rut"});
    return table;
}

const Table<PortalUser>& resacceso() {
    static const auto table = web::exaacceso().named("resacceso");
    return table;
}

} // namespace fichero
