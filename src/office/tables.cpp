/*
 * Maps the office's tables to C++ types: the functions tie column names to members and declare
 * text widths and indexes. Each table is a function-local static, built at the first call and
 * shared by later callers, so the returned reference holds for the rest of the program. The two
 * payment tables are assembled from common parts by entryTable, and the two plain lists of RUTs by
 * studentList.
 */
#include "office/tables.h"

namespace fichero {
namespace {

// Widths that several tables share stand here once, so that a year, a flag or a course copied from
// one table to another fits.
constexpr Text yearText{4}, flagText{1}, courseText{30}, operatorText{72};

// Serves lists in which being present is what counts: settleCourse, for one, only counts a
// student's rows in `repitente`. The RUT is indexed for that search.
Table<ListedStudent> studentList(const QString& name) {
    return Table<ListedStudent>(name, {{"rut", &ListedStudent::rut, RutText{}}})
        .addressedByName()
        .indexed({"rut"});
}

// `ficha` and `cheques` share their first seven columns, and five more after those of their own.
template <class R>
Table<R> entryTable(const QString& name, const std::vector<Column<R>>& own) {
    // A row type given here must have the members named below. replacePayment relies on that
    // likeness: it fills one PaymentEntry and puts it into the payment and its cheques alike.
    const std::vector<Column<R>> whose{
        {"unico", &R::unico},
        {"ano", &R::ano, yearText},
        {"paga", &R::paga, Text{3}},
        {"rutalum", &R::rutalum, RutText{}},
        {"patalum", &R::patalum, Text{20}},
        {"matalum", &R::matalum, Text{20}},
        {"nomalum", &R::nomalum, Text{30}},
    };
    const std::vector<Column<R>> recorded{
        {"reserva1", &R::reserva1},
        {"fecreserva", &R::fecreserva},
        {"fecingreso", &R::fecingreso},
        {"rutcajero", &R::rutcajero, RutText{}},
        {"nomcajero", &R::nomcajero, operatorText},
    };
    // The sequence of the plus() calls sets the order of the columns: whose row it is, the table's
    // own, then how it was recorded. The index matches the search by id and year that everyRowOf
    // builds.
    return Table<R>(name, whose).plus(own).plus(recorded).indexed({"unico", "ano"});
}

} // namespace

const Table<UfValue>& paramuf() {
    static const auto table = Table<UfValue>("paramuf", {{"fecha", &UfValue::fecha}, {"uf", &UfValue::uf}})
                                  .addressedByName()
                                  .indexed({"fecha"});
    return table;
}

// One row for each year is expected, since applyUfOf takes the first that it finds for the plan's
// year.
const Table<Tariff>& arancelanual() {
    using R = Tariff;
    static const std::vector<Column<R>> columns{
        {"ano", &R::ano, yearText}, {"basicauf", &R::basicauf}, {"mediauf", &R::mediauf}};
    static const auto table = Table<R>("arancelanual", columns).addressedByName();
    return table;
}

// A student may have several rows for one year, so the index is there for searching and
// applyScholarship copes with more than one. `vulner` counts only when it is "S".
const Table<Scholarship>& becados() {
    using R = Scholarship;
    static const std::vector<Column<R>> columns{
        {"rut", &R::rut, RutText{}},      {"ano", &R::ano, yearText},         {"porcen", &R::porcen},
        {"vulner", &R::vulner, flagText}, {"nombeca", &R::nombeca, Text{30}},
    };
    static const auto table = Table<R>("becados", columns).addressedByName().indexed({"rut", "ano"});
    return table;
}

const Table<ListedStudent>& repitente() {
    static const auto table = studentList("repitente");
    return table;
}

const Table<ListedStudent>& protestos() {
    static const auto table = studentList("protestos");
    return table;
}

const Table<WithdrawnStudent>& retirados() {
    using R = WithdrawnStudent;
    static const auto table = Table<R>("retirados", {{"ano", &R::ano, yearText}, {"rut", &R::rut, RutText{}}})
                                  .addressedByName()
                                  .indexed({"ano", "rut"});
    return table;
}

const Table<FeePlan>& extras() {
    using R = FeePlan;
    // savePlan names columns of this list as text to keep them out of a rewrite, so a column
    // renamed here must be renamed there. `final` is a keyword only in certain places and can name
    // a member.
    static const std::vector<Column<R>> columns{
        {"unico", &R::unico},
        {"ano", &R::ano, yearText},
        {"rutalum", &R::rutalum, RutText{}},
        {"patalum", &R::patalum, Text{20}},
        {"matalum", &R::matalum, Text{20}},
        {"nomalum", &R::nomalum, Text{30}},
        {"contado", &R::contado, flagText},
        {"concheq", &R::concheq, flagText},
        {"concup", &R::concup, flagText},
        {"diapago", &R::diapago},
        {"cantcuotas", &R::cantcuotas},
        {"curso", &R::curso, courseText},
        {"menbasica", &R::menbasica},
        {"anubasica", &R::anubasica},
        {"menmedia", &R::menmedia},
        {"anumedia", &R::anumedia},
        {"apagar", &R::apagar},
        {"menporcen", &R::menporcen},
        {"final", &R::final},
        {"valmatricula", &R::valmatricula},
        {"ufanubas", &R::ufanubas},
        {"ufanumed", &R::ufanumed},
        {"fecufdia", &R::fecufdia},
        {"ufdia", &R::ufdia},
        {"ensenanza", &R::ensenanza, flagText},
        {"rutcajero", &R::rutcajero, RutText{}},
        {"nomcajero", &R::nomcajero, operatorText},
        {"nuevo", &R::nuevo, flagText},
        {"nulo", &R::nulo, flagText},
    };
    // Two ways lead to a plan: by enrollment id and year, as in liveRowsOf, and by RUT and year,
    // as settleCourse looks for the earlier course.
    static const auto table =
        Table<R>("extras", columns).indexed({"unico", "ano"}).indexed({"rutalum", "ano"});
    return table;
}

const Table<Payment>& ficha() {
    using R = Payment;
    // `cheques` stores the total of the payment's cheque rows, beside the sums paid in cash and by
    // card. replacePayment fills `porcen` with the discount for the annual fee alone.
    static const std::vector<Column<R>> amounts{
        {"efectivo", &R::efectivo}, {"cheques", &R::cheques}, {"tcredito", &R::tcredito},
        {"tdebito", &R::tdebito},   {"porcen", &R::porcen},
    };
    static const auto table =
        entryTable("ficha", amounts)
            .plus({{"reserva2", &R::reserva2}, {"nulo", &R::nulo, flagText}, {"reserva3", &R::reserva3}});
    return table;
}

const Table<Cheque>& cheques() {
    using R = Cheque;
    static const std::vector<Column<R>> onItsFace{
        {"nroche", &R::nroche, Digits{12}}, {"fecche", &R::fecche},
        {"tipche", &R::tipche, flagText},   {"banche", &R::banche, Text{30}},
        {"valche", &R::valche, Digits{12}}, {"plache", &R::plache, Text{30}},
    };
    static const std::vector<Column<R>> followUp{
        {"estado", &R::estado, flagText}, {"fecha1", &R::fecha1},         {"fecha2", &R::fecha2},
        {"fecha3", &R::fecha3},           {"fecha4", &R::fecha4},         {"fecha5", &R::fecha5},
        {"reserva2", &R::reserva2},       {"marca", &R::marca, flagText}, {"reserva3", &R::reserva3},
        {"fecha6", &R::fecha6},           {"nulo", &R::nulo, flagText},
    };
    static const auto table = entryTable("cheques", onItsFace).plus(followUp);
    return table;
}

const Table<AppliedScholarship>& becas() {
    using R = AppliedScholarship;
    // For a row that is already there recordScholarship updates `porcen` alone, so its `nombeca`
    // and `observa` stay as they were.
    static const std::vector<Column<R>> columns{
        {"unico", &R::unico},   {"ano", &R::ano, yearText},         {"nombeca", &R::nombeca, Text{30}},
        {"porcen", &R::porcen}, {"observa", &R::observa, Text{50}}, {"nulo", &R::nulo, flagText},
    };
    static const auto table = Table<R>("becas", columns).indexed({"unico", "ano"});
    return table;
}

const Table<Contract>& contratos() {
    using R = Contract;
    // A full name of 72 has room for two surnames of 20, names of 30 and the blanks between them:
    // 20 + 20 + 30 + 2. Percentages and UF amounts are stored as figures, so contractReport prints
    // them without working them out again.
    static const std::vector<Column<R>> columns{
        {"unico", &R::unico},
        {"ano", &R::ano, yearText},
        {"nrocontrato", &R::nrocontrato},
        {"fecontrato", &R::fecontrato},
        {"curso", &R::curso, courseText},
        {"rutalu", &R::rutalu, RutText{}},
        {"nomalu", &R::nomalu, Text{72}},
        {"rutapo", &R::rutapo, RutText{}},
        {"nomapo", &R::nomapo, Text{72}},
        {"basica", &R::basica},
        {"ufanual", &R::ufanual},
        {"ufdsctobeca", &R::ufdsctobeca},
        {"ufdsctootros", &R::ufdsctootros},
        {"ufapagar", &R::ufapagar},
        {"tippago", &R::tippago, Text{15}},
        {"dia", &R::dia},
        {"cuotas", &R::cuotas},
        {"porcenbec", &R::porcenbec},
        {"porcenotrbec", &R::porcenotrbec},
        {"bolbas", &R::bolbas},
        {"bolanu", &R::bolanu},
        {"anualpesos", &R::anualpesos},
        {"nulo", &R::nulo, flagText},
    };
    static const auto table =
        Table<R>("contratos", columns).addressedByName().indexed({"unico", "ano"}).indexed({"nrocontrato"});
    return table;
}

const Table<Receipt>& boletas() {
    using R = Receipt;
    static const std::vector<Column<R>> columns{
        {"unico", &R::unico},     {"ano", &R::ano, yearText}, {"paga", &R::paga, Text{3}},
        {"nboleta", &R::nboleta}, {"fecbol", &R::fecbol},     {"nulo", &R::nulo, flagText},
    };
    static const auto table =
        Table<R>("boletas", columns).addressedByName().indexed({"unico", "ano"}).indexed({"nboleta"});
    return table;
}

const Table<ReceiptText>& boletasemitidas() {
    using R = ReceiptText;
    // Names, course and amount are stored with the receipt itself, which lets receiptReport print
    // it without reading the student or the plan.
    static const std::vector<Column<R>> columns{
        {"nboleta", &R::nboleta},
        {"fecbol", &R::fecbol},
        {"unico", &R::unico},
        {"ano", &R::ano, yearText},
        {"paga", &R::paga, Text{3}},
        {"rutalu", &R::rutalu, RutText{}},
        {"nomalu", &R::nomalu, Text{72}},
        {"curso", &R::curso, courseText},
        {"rutapo", &R::rutapo, RutText{}},
        {"nomapo", &R::nomapo, Text{72}},
        {"monto", &R::monto},
        {"rutcajero", &R::rutcajero, RutText{}},
        {"nomcajero", &R::nomcajero, operatorText},
    };
    static const auto table = Table<R>("boletasemitidas", columns).indexed({"nboleta"});
    return table;
}

const Table<Instalment>& credito() {
    using R = Instalment;
    static const std::vector<Column<R>> columns{
        {"rut", &R::rut, RutText{}},
        {"ano", &R::ano, yearText},
        {"cuota", &R::cuota},
        {"cuotade", &R::cuotade, Text{7}},
        {"fecven", &R::fecven},
        {"valcuo", &R::valcuo},
        {"pagado", &R::pagado, flagText},
        {"saldo", &R::saldo},
        {"totpagado", &R::totpagado},
        {"unico", &R::unico},
    };
    // Both indexes start with the year: one finds a student's rows in it, the other its rows by
    // `fecven`.
    static const auto table =
        Table<R>("credito", columns).addressedByName().indexed({"ano", "rut"}).indexed({"ano", "fecven"});
    return table;
}

const Table<ReportedSection>& cursos() {
    using R = ReportedSection;
    static const std::vector<Column<R>> columns{
        {"curso", &R::curso, courseText}, {"letra", &R::letra, flagText}, {"correl", &R::correl}};
    static const auto table = Table<R>("cursos", columns).addressedByName();
    return table;
}

const Table<SectionMember>& cursoformados() {
    using R = SectionMember;
    static const std::vector<Column<R>> columns{
        {"ano", &R::ano, yearText},         {"rutalum", &R::rutalum, RutText{}},
        {"cursos", &R::cursos, courseText}, {"letra", &R::letra, flagText},
        {"apepat", &R::apepat, Text{20}},   {"apemat", &R::apemat, Text{20}},
        {"nombres", &R::nombres, Text{30}},
    };
    static const auto table = Table<R>("cursoformados", columns)
                                  .addressedByName()
                                  .indexed({"ano", "rutalum"})
                                  .indexed({"ano", "cursos", "letra"});
    return table;
}

// The start must stay above any id that `correl` can reach: both counters number rows of the same
// tables, and everyRowOf tells enrollments apart only by id and year.
const Table<Counter>& correlavanza() {
    // The wizard draws ids for the same tables from `correl`, which starts far below this one.
    static const auto table = counterTable("correlavanza", "correlavanza", 5'000'000);
    return table;
}

// Defined with its qualified name because it is declared in the nested namespace `office`.
// loadOperator searches it by RUT, and takes the operator's name from `nomfun` and the role from
// `apodo`.
const Table<OfficeOperator>& office::exaacceso() {
    using R = OfficeOperator;
    static const std::vector<Column<R>> columns{
        {"rut", &R::rut, RutText{}}, {"nomfun", &R::nomfun, operatorText}, {"apodo", &R::apodo, Text{20}}};
    static const auto table = Table<R>("exaacceso", columns).addressedByName().indexed({"rut"});
    return table;
}

const Table<Bank>& bancos() {
    static const auto table = Table<Bank>("bancos", {{"nombre", &Bank::nombre, Text{30}}});
    return table;
}

} // namespace fichero
