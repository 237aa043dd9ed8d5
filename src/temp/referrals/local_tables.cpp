#include "temp/referrals/local_tables.h"

namespace fichero {
namespace {

// The centre's applications choose the widths on their server, and the copy must take whatever it holds.
Table<RisExam> ofAnyWidth(Table<RisExam> table) {
    for (ColumnLayout& column : table.columns)
        if (column.type == ColumnType::Text) column.type = ColumnType::LongText;
    return table;
}

} // namespace

const Table<LocalRisExam>& localRisclinica() {
    using R = LocalRisExam;
    static const auto table = Table<R>(ofAnyWidth(risclinica()).without({"rowid"}))
                                  .plus({{"rowid", &R::rowid}, {"corpora", &R::corpora}});
    return table;
}

const Table<StepRun>& registros() {
    static const auto table = registrocesfam().without({"paso"}).named("registros");
    return table;
}

const Table<PendingReferral>& faltan() {
    using R = PendingReferral;
    static const auto table = Table<R>("faltan", {{"rut", &R::rut, RutText{}},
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
