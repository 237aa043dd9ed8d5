/*
 * Maps three tables to structs and reads single rows from them: a listed exam by its row id, an
 * exam name by its code and a patient by RUT. Two more functions work on what was read, without a
 * database: one derives the age, the other judges a RUT. The caller passes the database, and has
 * to pass the one that holds the table in question. A row that is not found is an empty answer,
 * not a failure.
 */
#include "referrals/exam_list.h"

#include "core/dates.h"
#include "core/rut.h"

namespace fichero {

const Table<ListedExam>& tac11() {
    using R = ListedExam;
    // Built on the first call and kept for the program's life, so the reference stays valid. Each
    // entry ties a column's name to a member and, for texts, gives the column's width.
    static const auto table = Table<R>("tac11",
                                       {
                                           {"rowid", &R::rowid, Identity{}},
                                           {"hora", &R::hora, Text{8}},
                                           {"rut", &R::rut, RutText{}},
                                           {"nombre", &R::nombre, Text{72}},
                                           {"edad", &R::edad},
                                           {"codigo", &R::codigo, Text{10}},
                                           {"descrip", &R::descrip, Text{100}},
                                           {"omedica", &R::omedica, Text{50}},
                                           {"fecexa", &R::fecexa},
                                           {"horexa", &R::horexa, Text{8}},
                                           {"estado", &R::estado, Text{20}},
                                           {"informe", &R::informe, LongText{}},
                                           {"imagenes", &R::imagenes, Text{50}},
                                           {"fecinf", &R::fecinf},
                                           {"horinf", &R::horinf, Text{8}},
                                           {"respon", &R::respon, Text{50}},
                                           {"fecrespon", &R::fecrespon},
                                           {"horrespon", &R::horrespon, Text{8}},
                                           {"diagnostico", &R::diagnostico, LongText{}},
                                           {"numris", &R::numris},
                                           {"ipor", &R::ipor, Text{50}},
                                       })
                                  .addressedByName();
    return table;
}

const Table<ExamName>& taclista() {
    using R = ExamName;
    static const auto table =
        Table<R>("taclista", {{"codigo", &R::codigo, Text{10}}, {"descrip", &R::descrip, Text{100}}})
            .addressedByName()
            .indexed({"codigo"});
    return table;
}

const Table<FusionPatient>& fusion::paciente() {
    using R = FusionPatient;
    // The names stand here both whole, in `nombre`, and in parts, in `pat`, `mat` and `nom`.
    static const auto table = Table<R>("paciente",
                                       {
                                           {"rut", &R::rut, RutText{}},
                                           {"nombre", &R::nombre, Text{72}},
                                           {"telefono", &R::telefono, Text{30}},
                                           {"celular", &R::celular, Text{30}},
                                           {"pat", &R::pat, Text{20}},
                                           {"mat", &R::mat, Text{20}},
                                           {"nom", &R::nom, Text{30}},
                                           {"sexo", &R::sexo, Text{1}},
                                           {"pasaporte", &R::pasaporte, Text{20}},
                                           {"fecnac", &R::fecnac},
                                       })
                                  .addressedByName()
                                  .indexed({"rut"});
    return table;
}

ListedExam listedExam(Database& centre, qint64 rowid) {
    // Only these columns are asked for, which spares the long report and diagnosis texts. A caller
    // that needs another member must add its column here. `rowid` is not among them, so it does
    // not tell a found exam from a blank one.
    const auto shown = tac11().only({"hora", "rut", "nombre", "codigo", "descrip", "fecexa", "numris"});
    return centre.first(shown, Sql("WHERE rowid = ?", rowid)).value_or(ListedExam{});
}

std::optional<ExamName> findExamName(Database& centre, const QString& code) {
    return centre.first(taclista(), Sql("WHERE codigo = ?", code));
}

std::optional<FusionPatient> findFusionPatient(Database& patients, const QString& rut) {
    // A RUT of another length cannot match, so the database is not asked.
    if (rut.size() != rutLength) return {};
    return patients.first(fusion::paciente(), Sql("WHERE") + rutIs("rut", rut));
}

std::optional<int> ageOf(const FusionPatient& patient, QDate today) {
    // Without this an unknown birth date would come out as an age of more than a hundred years.
    // The whole year is taken as unknown, not just the one stored date.
    if (!patient.fecnac.isValid() || patient.fecnac.year() == storedEmptyDate.year()) return {};
    // The years are the three characters after the first one of the difference's text: "045" there
    // gives 45.
    return Diferencia_AMD(patient.fecnac, today).mid(1, 3).toInt();
}

bool isAcceptedListedRut(const QString& rut) {
    // The length is tested first, so back() is never called on an empty text. A RUT of any other
    // length is accepted here, blank included; only a full one can be refused, when its last
    // character is neither the check digit nor one of the three letters.
    return rut.size() != rutLength || rut.back() == DigitoRut(rut) || QString("YEM").contains(rut.back());
}

} // namespace fichero
