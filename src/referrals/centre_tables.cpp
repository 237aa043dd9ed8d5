#include "referrals/centre_tables.h"

namespace fichero {
namespace {

Table<Appointment> agendaTable(const QString& name) {
    using R = Appointment;
    return Table<R>(name, {{"rut", &R::rut, RutText{}},
                           {"real", &R::real, Text{10}},
                           {"hecho", &R::hecho},
                           {"hora", &R::hora, Text{5}},
                           {"ap", &R::ap, Text{10}},
                           {"informado", &R::informado, Text{10}}})
        .addressedByName()
        .indexed({"hecho"});
}

} // namespace

const Table<CentreReferral>& controlcorpo() {
    using R = CentreReferral;
    static const auto table = Table<R>("controlcorpo", {{"rut", &R::rut, RutText{}},
                                                        {"nombre", &R::nombre, Text{60}},
                                                        {"estado", &R::estado, Text{12}},
                                                        {"feccon", &R::feccon},
                                                        {"hora", &R::hora, Text{5}},
                                                        {"telefono", &R::telefono, Text{30}},
                                                        {"celular", &R::celular, Text{30}},
                                                        {"codigo", &R::codigo, Text{10}},
                                                        {"descrip", &R::descrip, Text{100}},
                                                        {"libre10", &R::libre10, Text{1}},
                                                        {"marca2", &R::marca2, Text{2}},
                                                        {"libre12", &R::libre12, Text{1}},
                                                        {"unico", &R::unico},
                                                        {"codconsul", &R::codconsul},
                                                        {"nomconsul", &R::nomconsul, Text{50}},
                                                        {"fecing", &R::fecing},
                                                        {"libre17", &R::libre17, Text{1}},
                                                        {"libre18", &R::libre18, Text{1}},
                                                        {"pat", &R::pat, Text{15}},
                                                        {"mat", &R::mat, Text{15}},
                                                        {"nom", &R::nom, Text{20}},
                                                        {"fecnac", &R::fecnac},
                                                        {"edad", &R::edad},
                                                        {"sexo", &R::sexo, Text{1}},
                                                        {"prevision", &R::prevision, Text{40}},
                                                        {"direccion", &R::direccion, Text{100}},
                                                        {"numdir", &R::numdir, Text{15}},
                                                        {"libre28", &R::libre28, Text{1}},
                                                        {"nomprof", &R::nomprof, Text{50}},
                                                        {"prioridad", &R::prioridad, Text{5}},
                                                        {"rowid", &R::rowid, Identity{}}})
                                  .indexed({"fecing"});
    return table;
}

const Table<StepRun>& registrocesfam() {
    using R = StepRun;
    static const auto table =
        Table<R>("registrocesfam",
                 {{"paso", &R::paso, Text{8}}, {"fecpaso", &R::fecpaso}, {"horpaso", &R::horpaso, Text{5}}});
    return table;
}

const Table<CentreExam>& tipexa() {
    using R = CentreExam;
    static const auto table = Table<R>("tipexa", {{"rut", &R::rut, RutText{}},
                                                  {"nombre", &R::nombre, Text{60}},
                                                  {"feccon", &R::feccon},
                                                  {"hora", &R::hora, Text{5}},
                                                  {"codigo", &R::codigo, Text{10}},
                                                  {"descrip", &R::descrip, Text{120}},
                                                  {"eleccion", &R::eleccion},
                                                  {"medico", &R::medico, Text{50}},
                                                  {"codisa", &R::codisa},
                                                  {"apagar", &R::apagar}})
                                  .addressedByName()
                                  .indexed({"feccon", "codisa"});
    return table;
}

const Table<Appointment>& tiem01() {
    static const auto table = agendaTable("tiem01");
    return table;
}

const Table<Appointment>& rayo01() {
    static const auto table = agendaTable("rayo01");
    return table;
}

const Table<Appointment>& mamo01() {
    static const auto table = agendaTable("mamo01");
    return table;
}

const Table<Appointment>& mamo02() {
    static const auto table = agendaTable("mamo02");
    return table;
}

const Table<RisExam>& risclinica() {
    using R = RisExam;
    static const auto table = Table<R>("risclinica", {{"numris", &R::numris},
                                                      {"rut", &R::rut, RutText{}},
                                                      {"feccon", &R::feccon},
                                                      {"hora", &R::hora, Text{5}},
                                                      {"codigo", &R::codigo, Text{10}},
                                                      {"eleccion", &R::eleccion},
                                                      {"tipo", &R::tipo, Text{1}},
                                                      {"rowid", &R::rowid, Identity{}}})
                                  .addressedByName()
                                  .indexed({"feccon"});
    return table;
}

const Table<ClinicEntry>& paciencorpo() {
    using R = ClinicEntry;
    static const auto table = Table<R>("paciencorpo", {{"rut", &R::rut, RutText{}},
                                                       {"feccon", &R::feccon},
                                                       {"codconsulto", &R::codconsulto},
                                                       {"consulto", &R::consulto, Text{50}}})
                                  .addressedByName()
                                  .indexed({"rut"});
    return table;
}

const Table<CentrePatient>& paciente() {
    using R = CentrePatient;
    static const auto table = Table<R>("paciente", {{"rut", &R::rut, RutText{}},
                                                    {"pat", &R::pat, Text{20}},
                                                    {"mat", &R::mat, Text{20}},
                                                    {"nom", &R::nom, Text{30}},
                                                    {"fecnac", &R::fecnac},
                                                    {"edad", &R::edad},
                                                    {"sexo", &R::sexo, Text{1}},
                                                    {"direccion", &R::direccion, Text{50}},
                                                    {"telefono", &R::telefono},
                                                    {"celular", &R::celular}})
                                  .addressedByName()
                                  .indexed({"rut"});
    return table;
}

const Table<Observation>& controlobs() {
    static const auto table = controlobs11().named("controlobs").addressedByName();
    return table;
}

const Table<ExamReport>& informado() {
    using R = ExamReport;
    static const auto table = Table<R>("informado", {{"rut", &R::rut, RutText{}},
                                                     {"feccon", &R::feccon},
                                                     {"hora", &R::hora, Text{5}},
                                                     {"codigo", &R::codigo, Text{10}},
                                                     {"medico", &R::medico, Text{50}}})
                                  .addressedByName()
                                  .indexed({"rut"});
    return table;
}

} // namespace fichero
