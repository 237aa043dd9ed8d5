/*
 * Defines the layouts of the tables that the loads read and write, many of them derived from a
 * school table by dropping, renaming or reordering columns. A change to a school table's layout
 * therefore reaches its copies too, and through zmatalumno, zmatextras and zmasalum the working
 * copies built on those. Each table is built once, on the first call of its function, and shared
 * by reference from then on, so one can be built from another without regard to the order of their
 * definitions.
 */
#include "temp/school/tables.h"

namespace fichero {
namespace {

std::vector<Column<EducationSheet>> numberedColumns(const QString& name,
                                                    std::array<QString, 9> EducationSheet::*values) {
    std::vector<Column<EducationSheet>> columns;
    // Names count from 1 and the array from 0: `pre1` is values[0] and `pre9` is values[8]. The
    // lambda captures by value because it outlives this call.
    for (size_t i = 0; i < 9; ++i)
        columns.emplace_back(
            name + QString::number(i + 1), [=](EducationSheet & row) -> auto& { return (row.*values)[i]; },
            LongText{});
    return columns;
}

// The student columns still reach their fields because MarkedStudent derives from Student. `va`
// comes last, with room for the two letters of "SI".
Table<MarkedStudent> withMark(const Table<Student>& students) {
    return Table<MarkedStudent>(students).plus({{"va", &MarkedStudent::va, Text{2}}});
}

} // namespace

const Table<EducationSheet>& educacion() {
    using R = EducationSheet;
    // `unico`, `rutalum` and `ano` must stay the first three columns: weducacion skips them by
    // count.
    static const auto table =
        Table<R>("educacion",
                 {{"unico", &R::unico}, {"rutalum", &R::rutalum, RutText{}}, {"ano", &R::ano, Text{4}}})
            .plus(numberedColumns("pre", &R::pre))
            .plus(numberedColumns("cual", &R::cual))
            .plus({{"sangre", &R::sangre, LongText{}}});
    return table;
}

const Table<TrialRow>& pruebas() {
    static const Table<TrialRow> table(
        "pruebas", {{"dato1", &TrialRow::dato1, Text{10}}, {"dato2", &TrialRow::dato2, Text{10}}});
    return table;
}

// Ends at `nulo`, and so does wmatalumno, which is built on it; uumatalumno takes the whole of
// matalumno.
const Table<Student>& zmatalumno() {
    static const auto table = matalumno().upTo("nulo").named("zmatalumno");
    return table;
}

const Table<RecordExtras>& zmatextras() {
    static const auto table =
        matextras().without({"nulo"}).renaming("retfono", "retfono3").named("zmatextras");
    return table;
}

const Table<OtherData>& zmatotros() {
    static const auto table = matotros().named("zmatotros");
    return table;
}

// The row type stays HealthSheet, so rows read without `nulo` can still be inserted into masalum,
// which has that column.
const Table<HealthSheet>& zmasalum() {
    static const auto table = masalum().without({"nulo"}).named("zmasalum");
    return table;
}

const Table<Survey>& zencuestas() {
    static const auto table = encuestas().named("zencuestas");
    return table;
}

const Table<FamilyMember>& zmatpadre() {
    static const auto table = matpadre().named("zmatpadre");
    return table;
}

const Table<FeePlan>& zextras() {
    static const auto table = extras().named("zextras");
    return table;
}

const Table<MarkedStudent>& wmatalumno() {
    static const auto table = withMark(zmatalumno()).named("wmatalumno");
    return table;
}

// Only the column's name differs in this copy; the field behind it is the same, so its rows go
// into matapoderado unchanged.
const Table<FamilyMember>& wmatapoderado() {
    static const auto table = matapoderado().renaming("parentezco", "parestesco").named("wmatapoderado");
    return table;
}

const Table<FamilyMember>& wmatmadre() {
    static const auto table = matmadre().named("wmatmadre");
    return table;
}

const Table<FamilyMember>& wmatpadre() {
    static const auto table = matpadre().named("wmatpadre");
    return table;
}

const Table<OtherData>& wmatotros() {
    static const auto table = matotros().named("wmatotros");
    return table;
}

const Table<RecordExtras>& wmatextras() {
    static const auto table = zmatextras().named("wmatextras");
    return table;
}

const Table<HealthSheet>& wmasalum() {
    static const auto table = zmasalum().named("wmasalum");
    return table;
}

const Table<Survey>& wencuestas() {
    static const auto table = encuestas().named("wencuestas");
    return table;
}

// Names `ano` before `rutalum`, the reverse of educacion. mid(3) then adds the other nineteen
// columns: nine `pre`, nine `cual` and `sangre`.
const Table<EducationSheet>& weducacion() {
    static const auto table =
        educacion()
            .only(QStringList{"unico", "ano", "rutalum"} + educacion().columnNames().mid(3))
            .named("weducacion");
    return table;
}

const Table<SectionMember>& wcursoformados() {
    static const auto table = cursoformados().named("wcursoformados");
    return table;
}

const Table<MarkedStudent>& uumatalumno() {
    static const auto table = withMark(matalumno()).named("uumatalumno");
    return table;
}

// With LongText no length is set here; a text too long for the school's column is refused when a
// load passes its rows through loadable.
const Table<AdmissionWithCourse>& nuevos2023() {
    using R = AdmissionWithCourse;
    static const std::vector<Column<R>> columns{
        {"rut", &R::rut, LongText{}},         {"paterno", &R::paterno, LongText{}},
        {"materno", &R::materno, LongText{}}, {"nombres", &R::nombres, LongText{}},
        {"valido", &R::valido, LongText{}},   {"correo", &R::correo, LongText{}},
    };
    static const Table<R> table("nuevos2023", columns);
    return table;
}

const Table<AdmissionWithScale>& nue2024() {
    using R = AdmissionWithScale;
    static const std::vector<Column<R>> columns{
        {"rutvale", &R::rutvale, LongText{}},
        {"nombre", &R::nombre, LongText{}},
        {"escala", &R::escala, LongText{}},
        {"correos", &R::correos, LongText{}},
    };
    static const Table<R> table("nue2024", columns);
    return table;
}

} // namespace fichero
