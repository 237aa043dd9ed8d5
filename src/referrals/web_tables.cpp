/*
 * Describes the portal's tables to the database layer, tying column names to the members of a row
 * type, with text widths and indexes. An accessor builds its table in a function static on the
 * first call and returns the same reference from then on; the language runs that initialisation
 * once even if threads meet there. Tables with a common layout share its definition: both trace
 * tables start from traceTable, and controldice takes its columns from controlobs11.
 */
#include "referrals/web_tables.h"

namespace fichero {
namespace {

// Wider than the forms let a user type, since a patient's data also come from the centre's master.
constexpr Text namePart{50};
// Shared by polis and pacien, so that a patient's address fits both; changing it alters the two
// tables together.
constexpr Text address{100};

// Gives the eight columns that both trace tables have. The members rutfun, nomfun and motivo are
// left out, because each belongs to just one of the tables, which adds it with plus.
Table<RequestTrace> traceTable(const QString& name) {
    using R = RequestTrace;
    return {name,
            {
                {"rut", &R::rut, RutText{}},
                {"paterno", &R::paterno, namePart},
                {"materno", &R::materno, namePart},
                {"nombres", &R::nombres, namePart},
                {"codigo", &R::codigo, Text{10}},
                {"examen", &R::examen, Text{100}},
                {"fecing", &R::fecing},
                {"unico", &R::unico},
            }};
}

} // namespace

const Table<Referral>& polis() {
    using R = Referral;
    // The patient searches read the columns up to nombres, so rut and the three name columns have
    // to stay first: one of them moved further down would come back empty. The index on rut and
    // codigo suits the search for an earlier referral, which compares both for equality.
    static const auto table = Table<R>("polis",
                                       {
                                           {"rut", &R::rut, RutText{}},
                                           {"paterno", &R::paterno, namePart},
                                           {"materno", &R::materno, namePart},
                                           {"nombres", &R::nombres, namePart},
                                           {"libre5", &R::libre5, Text{1}},
                                           {"libre6", &R::libre6, Text{1}},
                                           {"libre7", &R::libre7, Text{1}},
                                           {"fecnac", &R::fecnac},
                                           {"edad", &R::edad},
                                           {"sexo", &R::sexo, Text{1}},
                                           {"direccion", &R::direccion, address},
                                           {"numdir", &R::numdir, Text{15}},
                                           {"telefono", &R::telefono, Text{30}},
                                           {"celular", &R::celular, Text{30}},
                                           {"prevision", &R::prevision, Text{40}},
                                           {"ciudad", &R::ciudad, Text{40}},
                                           {"codigo", &R::codigo, Text{10}},
                                           {"examen", &R::examen, Text{100}},
                                           {"fecing", &R::fecing},
                                           {"libre20", &R::libre20, Text{1}},
                                           {"cesfam", &R::cesfam, Text{50}},
                                           {"prioridad", &R::prioridad, Text{5}},
                                           {"nomprof", &R::nomprof, Text{50}},
                                           {"estado", &R::estado, Text{10}},
                                           {"fecexa", &R::fecexa},
                                           {"horexa", &R::horexa, Text{5}},
                                           {"marca1", &R::marca1, Text{2}},
                                           {"marca2", &R::marca2, Text{12}},
                                           {"unico", &R::unico},
                                       })
                                  .indexed({"rut", "codigo"})
                                  .indexed({"cesfam", "estado", "fecing"})
                                  .indexed({"unico"});
    return table;
}

const Table<RequestTrace>& polisiden() {
    using R = RequestTrace;
    // Records who made the request. insertRequest writes a row here for ordinary and repeated
    // requests alike, without the reason, which has no column in this table.
    static const auto table =
        traceTable("polisiden").plus({{"rutfun", &R::rutfun, RutText{}}, {"nomfun", &R::nomfun, Text{100}}});
    return table;
}

const Table<RequestTrace>& polisobs() {
    // insertRequest writes here when a request has a reason. That reason is a long text, so it has
    // no width of its own as the names and the exam do.
    static const auto table = traceTable("polisobs").plus({{"motivo", &RequestTrace::motivo, LongText{}}});
    return table;
}

const Table<PortalPatient>& pacien() {
    using R = PortalPatient;
    // These eleven columns have the same names and widths as in polis, so data found here fit into
    // a referral; widening one means widening its twin. There is no column for prevision or
    // ciudad.
    static const auto table = Table<R>("pacien",
                                       {
                                           {"rut", &R::rut, RutText{}},
                                           {"paterno", &R::paterno, namePart},
                                           {"materno", &R::materno, namePart},
                                           {"nombres", &R::nombres, namePart},
                                           {"fecnac", &R::fecnac},
                                           {"edad", &R::edad},
                                           {"sexo", &R::sexo, Text{1}},
                                           {"direccion", &R::direccion, address},
                                           {"numdir", &R::numdir, Text{15}},
                                           {"telefono", &R::telefono, Text{30}},
                                           {"celular", &R::celular, Text{30}},
                                       })
                                  .indexed({"rut"});
    return table;
}

const Table<CatalogueExam>& examenes() {
    using R = CatalogueExam;
    // The two are as wide as codigo and examen in polis, 10 and 100, so a chosen exam fits the
    // referral.
    static const auto table =
        Table<R>("examenes", {{"codigo", &R::codigo, Text{10}}, {"descrip", &R::descrip, Text{100}}})
            .addressedByName();
    return table;
}

const Table<Professional>& profesionales() {
    using R = Professional;
    // professionalsOf filters by codconsul, which the index covers; the 50 characters of a name
    // equal those of nomprof in polis.
    static const auto table =
        Table<R>("profesionales", {{"profesional", &R::profesional, Text{50}}, {"codconsul", &R::codconsul}})
            .addressedByName()
            .indexed({"codconsul"});
    return table;
}

const Table<PortalKey>& exaiden() {
    using R = PortalKey;
    static const auto table =
        Table<R>("exaiden", {{"rut", &R::rut, RutText{}}, {"clave", &R::clave}}).indexed({"rut"});
    return table;
}

const Table<Observation>& controlobs11() {
    using R = Observation;
    // The index on rut serves centreObservation, which takes the first row it gets for a RUT.
    static const auto table = Table<R>("controlobs11",
                                       {
                                           {"rut", &R::rut, RutText{}},
                                           {"unico", &R::unico},
                                           {"nomrespon", &R::nomrespon, Text{100}},
                                           {"fecing", &R::fecing},
                                           {"horing", &R::horing, Text{8}},
                                           {"obs", &R::obs, LongText{}},
                                       })
                                  .indexed({"rut"});
    return table;
}

const Table<Observation>& controldice() {
    // A change to the columns of controlobs11 reaches this table as well. saveClinicNote fills
    // rut, unico and obs, and leaves the other members of a new row at their defaults.
    static const auto table = controlobs11().named("controldice");
    return table;
}

const Table<IndexedImage>& imagenes22() {
    using R = IndexedImage;
    // The index has the three columns that accessionNumberOf compares. hora is not among them, so
    // that lookup does not depend on the time of the exam.
    static const auto table = Table<R>("imagenes22",
                                       {
                                           {"numris", &R::numris},
                                           {"rut", &R::rut, RutText{}},
                                           {"feccon", &R::feccon},
                                           {"hora", &R::hora, Text{8}},
                                           {"codigo", &R::codigo, Text{10}},
                                           {"eleccion", &R::eleccion},
                                       })
                                  .indexed({"rut", "feccon", "codigo"});
    return table;
}

const Table<PortalUser>& web::exaacceso() {
    using R = PortalUser;
    static const auto table = Table<R>("exaacceso",
                                       {
                                           {"tipo", &R::tipo, Text{10}},
                                           {"rut", &R::rut, RutText{}},
                                           {"nomfun", &R::nomfun, Text{100}},
                                           {"cargo", &R::cargo, Text{50}},
                                           {"primera", &R::primera, Text{1}},
                                       })
                                  .indexed({"rut"});
    return table;
}

// Supplies the request numbers: insertRequest draws one for the unico column of polis, and
// enterReferral locks this table so that first saves wait for one another.
const Table<Counter>& web::unico() {
    static const auto table = counterTable("unico", "correl", 0);
    return table;
}

} // namespace fichero
