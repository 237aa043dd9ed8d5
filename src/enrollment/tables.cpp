/*
 * Describes the school database's tables as lists of columns, each tying a column's name to a
 * member of a row struct, and builds the SQL conditions that pick a student's rows from them.
 * Every table function builds its table on the first call, in a local static, and returns that
 * same object afterwards. Columns that repeat come from the helpers at the top, whose accessors
 * reach into arrays and nested structs. The conditions at the end share one test for a missing id,
 * and ofRecord() joins the search by id with the search by RUT.
 */
#include "enrollment/tables.h"

namespace fichero {
namespace {

// Reaches a member of one element of an array in the row.
template <class Row, class Array, class Member>
auto at(Array Row::*array, size_t index, Member member) {
    // Captures by copy, since the accessor lives on in a static table long after this call's
    // arguments are gone. It returns a reference, so that the member can be written through it as
    // well as read.
    return [=](Row & row) -> auto& {
        return (row.*array)[index].*member;
    };
}

// The same for a member of a struct inside the row: in(&R::studentInsurance, &Insurance::fonasa)
// gives row.studentInsurance.fonasa.
template <class Row, class Part, class Member>
auto in(Part Row::*part, Member member) {
    return [=](Row & row) -> auto& {
        return row.*part.*member;
    };
}

// `suffix` ends the names of the person's own columns; `eighth` is the one that guardian and parents differ
// in.
Table<FamilyMember> familyTable(const QString& name, const QString& suffix,
                                const Column<FamilyMember>& eighth, const QString& workplace, Text email) {
    using R = FamilyMember;
    // With the suffix "apo" the four personal columns become patapo, matapo, nomapo and rutapo.
    // The other names are the same for guardian and parents, except for `eighth` and `workplace`,
    // which the caller names.
    std::vector<Column<R>> columns{
        {"unico", &R::unico},
        {"ano", &R::ano, Text{4}},
        {"pat" + suffix, &R::paterno, Text{20}},
        {"mat" + suffix, &R::materno, Text{20}},
        {"nom" + suffix, &R::nombres, Text{30}},
        {"rut" + suffix, &R::rut, RutText{}},
        {"fecnac", &R::fecnac},
        eighth,
        {"dirpar", &R::dirpar, Text{50}},
        {"telpar", &R::telpar},
        {"correo", &R::correo, email},
        {workplace, &R::lugtrabajo, Text{50}},
        {"teltrab", &R::teltrab},
        {"correotrab", &R::correotrab, email},
    };
    // `index` moves along with the names, so their order must be that of the elements of
    // `education`: "basica" is element 0 and gives basicacon, basicainc and basicaobs, "tec" is
    // element 3. Reordering one without the other would put a level's answers under another
    // level's columns.
    size_t index = 0;
    // `level` is declared as QString because the list holds plain character pointers, which +
    // could not join to the endings.
    for (const QString level : {"basica", "media", "univ", "tec"}) {
        columns.emplace_back(level + "con", at(&R::education, index, &EducationLevel::complete), Text{1});
        columns.emplace_back(level + "inc", at(&R::education, index, &EducationLevel::incomplete), Text{1});
        columns.emplace_back(level + "obs", at(&R::education, index, &EducationLevel::note), Text{50});
        ++index;
    }
    // Added after the loop, so that it follows the twelve education columns.
    columns.emplace_back("nulo", &R::nulo, Text{1});
    return Table<R>(name, columns).indexed({"unico"});
}

// Father and mother have a date of death as the eighth column, where the guardian has the
// relationship to the student, and more room for the mail addresses: 50 characters against 40.
Table<FamilyMember> parentTable(const QString& name, const QString& suffix) {
    return familyTable(name, suffix, {"fecfallece", &FamilyMember::fecfallece}, "lugtrabajo", Text{50});
}

// `index` counts from 0 and the column names from 1: index 0 gives retrut1, retnom1 and retfam1.
// The phone's column is passed whole because the third person's is plain "retfono", without a
// number.
std::vector<Column<RecordExtras>> pickUpColumns(size_t index, Text name, const QString& phone) {
    const auto list = &RecordExtras::pickUp;
    const QString number = QString::number(index + 1);
    return {
        {"retrut" + number, at(list, index, &PickUpPerson::rut), RutText{}},
        {"retnom" + number, at(list, index, &PickUpPerson::name), name},
        {"retfam" + number, at(list, index, &PickUpPerson::relationship), Text{50}},
        {phone, at(list, index, &PickUpPerson::phone)},
    };
}

// Numbered like the pick-up columns: index 1 reads emergency[1] and gives emerfono2, emernom2 and
// emerparen2.
std::vector<Column<OtherData>> emergencyColumns(size_t index) {
    const auto list = &OtherData::emergency;
    const QString number = QString::number(index + 1);
    return {
        {"emerfono" + number, at(list, index, &EmergencyContact::phone)},
        {"emernom" + number, at(list, index, &EmergencyContact::name), Text{50}},
        {"emerparen" + number, at(list, index, &EmergencyContact::relationship), Text{50}},
    };
}

// `count` is deduced from the array member itself, so there are as many columns as answers, and a
// longer array adds columns without a change here. The columns run from name + "1" to name +
// count, for elements 0 to count - 1. The accessor copies `i` and `answers`, since both are gone
// when it is used.
template <size_t count>
std::vector<Column<HealthSheet>> answerColumns(const QString& name,
                                               std::array<QString, count> HealthSheet::*answers) {
    std::vector<Column<HealthSheet>> columns;
    for (size_t i = 0; i < count; ++i)
        columns.emplace_back(
            name + QString::number(i + 1), [=](HealthSheet & row) -> auto& { return (row.*answers)[i]; },
            Text{2});
    return columns;
}

// The two lists share one row type and differ only in the names of the table and of the text's
// column.
Table<ListEntry> listTable(const QString& name, const QString& column) {
    return Table<ListEntry>(name, {{column, &ListEntry::text, Text{15}}, {"correl", &ListEntry::correl}})
        .addressedByName();
}

} // namespace

// The student's main row, one for each year. confirmEnrollment() picks `mat2024` and `fecmat` out
// of this table by name, so a column renamed here has to be renamed there too.
const Table<Student>& matalumno() {
    using R = Student;
    static const std::vector<Column<R>> columns{
        {"unico", &R::unico},
        {"ano", &R::ano, Text{4}},
        {"patalum", &R::patalum, Text{20}},
        {"matalum", &R::matalum, Text{20}},
        {"nomalum", &R::nomalum, Text{30}},
        {"rutalum", &R::rutalum, RutText{}},
        {"fecnac", &R::fecnac},
        {"edad", &R::edad},
        {"sexo", &R::sexo, Text{1}},
        {"dirpar", &R::dirpar, Text{50}},
        {"telpar", &R::telpar},
        {"celular", &R::celular},
        {"currep", &R::currep, Text{80}},
        {"vivecon", &R::vivecon, Text{50}},
        {"coleproced", &R::coleproced, Text{50}},
        {"nulo", &R::nulo, Text{1}},
        {"mat2024", &R::mat2024, Text{2}},
        {"fecmat", &R::fecmat},
        {"reserva1", &R::reserva1, Text{1}},
        {"cursole", &R::cursole, Text{14}},
        {"letra", &R::letra, Text{1}},
        {"real2024", &R::real2024, Text{1}},
        {"reserva2", &R::reserva2},
        {"reserva3", &R::reserva3},
    };
    static const auto table = Table<R>("matalumno", columns)
                                  .indexed({"rutalum", "ano"})
                                  .indexed({"unico"})
                                  .indexed({"ano", "letra"});
    return table;
}

const Table<FamilyMember>& matapoderado() {
    static const auto table = familyTable(
        "matapoderado", "apo", {"parentezco", &FamilyMember::parentezco, Text{50}}, "lugtrab", Text{40});
    return table;
}

const Table<FamilyMember>& matmadre() {
    static const auto table = parentTable("matmadre", "mad");
    return table;
}

// Adds an index by the father's RUT and year to the one by id that familyTable() gives.
const Table<FamilyMember>& matpadre() {
    static const auto table = parentTable("matpadre", "pad").indexed({"rutpad", "ano"});
    return table;
}

// The plus() calls append in the order written: thirteen columns of its own, four for each of
// three pick-up persons, then `nulo`, 26 in all.
const Table<RecordExtras>& matextras() {
    using R = RecordExtras;
    static const std::vector<Column<R>> columns{
        {"unico", &R::unico},
        {"ano", &R::ano, Text{4}},
        {"patalum", &R::patalum, Text{20}},
        {"matalum", &R::matalum, Text{20}},
        {"nomalum", &R::nomalum, Text{30}},
        {"rutalum", &R::rutalum, RutText{}},
        {"alumnacio", &R::alumnacio, Text{15}},
        {"aponacio", &R::aponacio, Text{15}},
        {"mamanacio", &R::mamanacio, Text{15}},
        {"papanacio", &R::papanacio, Text{15}},
        {"apocivil", &R::apocivil, Text{15}},
        {"mamacivil", &R::mamacivil, Text{15}},
        {"papacivil", &R::papacivil, Text{15}},
    };
    // The first two names have room for a parent's three names together.
    static const auto table = Table<R>("matextras", columns)
                                  .plus(pickUpColumns(0, Text{72}, "retfono1"))
                                  .plus(pickUpColumns(1, Text{72}, "retfono2"))
                                  .plus(pickUpColumns(2, Text{50}, "retfono"))
                                  .plus({{"nulo", &R::nulo, Text{1}}})
                                  .indexed({"rutalum", "ano"})
                                  .indexed({"unico"});
    return table;
}

// An insurance's four members are split between two places in the table: `fonasa` and `isapre`
// come before the emergency contacts, `other` and `otherName` after them. Hence the two lists of
// columns, with the contacts added in between.
const Table<OtherData>& matotros() {
    using R = OtherData;
    static const std::vector<Column<R>> beforeContacts{
        {"unico", &R::unico},
        {"ano", &R::ano, Text{4}},
        {"rutalum", &R::rutalum, RutText{}},
        {"patalum", &R::patalum, Text{20}},
        {"matalum", &R::matalum, Text{20}},
        {"nomalum", &R::nomalum, Text{30}},
        {"fonasaalum", in(&R::studentInsurance, &Insurance::fonasa), Text{1}},
        {"isaprealum", in(&R::studentInsurance, &Insurance::isapre), Text{1}},
        {"rutapo", &R::rutapo, RutText{}},
        {"patapo", &R::patapo, Text{20}},
        {"matapo", &R::matapo, Text{20}},
        {"nomapo", &R::nomapo, Text{30}},
        {"fonasaapo", in(&R::guardianInsurance, &Insurance::fonasa), Text{1}},
        {"isapreapo", in(&R::guardianInsurance, &Insurance::isapre), Text{1}},
        {"patoalum", &R::patoalum, Text{50}},
        {"aleralum", &R::aleralum, Text{50}},
        {"grupoalum", &R::grupoalum, Text{40}},
    };
    static const std::vector<Column<R>> afterContacts{
        {"otrosalum", in(&R::studentInsurance, &Insurance::other), Text{1}},
        {"otrosapo", in(&R::guardianInsurance, &Insurance::other), Text{1}},
        {"obsalum", in(&R::studentInsurance, &Insurance::otherName), Text{30}},
        {"obsapo", in(&R::guardianInsurance, &Insurance::otherName), Text{30}},
        {"nulo", &R::nulo, Text{1}},
    };
    static const auto table = Table<R>("matotros", beforeContacts)
                                  .plus(emergencyColumns(0))
                                  .plus(emergencyColumns(1))
                                  .plus(afterContacts)
                                  .indexed({"rutalum", "ano"})
                                  .indexed({"unico"});
    return table;
}

const Table<HealthSheet>& masalum() {
    using R = HealthSheet;
    static const std::vector<Column<R>> beforeAnswers{
        {"unico", &R::unico},         {"rutalum", &R::rutalum, RutText{}}, {"ano", &R::ano, Text{4}},
        {"peso", &R::peso, Text{15}}, {"talla", &R::talla, Text{15}},
    };
    static const std::vector<Column<R>> afterAnswers{
        {"obsalum1", &R::obsalum1, Text{150}},
        {"obsalum2", &R::obsalum2, Text{150}},
        {"nulo", &R::nulo, Text{1}},
    };
    static const auto table = Table<R>("masalum", beforeAnswers)
                                  .plus(answerColumns("doc", &R::doc))
                                  .plus(answerColumns("aler", &R::aler))
                                  .plus(afterAnswers)
                                  .indexed({"rutalum", "ano"});
    return table;
}

// The student's RUT is in a column named `rut` here, not `rutalum`, which is why rutHolder() has a
// line for this table alone.
const Table<Survey>& encuestas() {
    using R = Survey;
    static const std::vector<Column<R>> columns{
        {"unico", &R::unico},
        {"ano", &R::ano, Text{4}},
        {"rut", &R::rut, RutText{}},
        {"apepat", &R::apepat, Text{20}},
        {"apemat", &R::apemat, Text{20}},
        {"nombres", &R::nombres, Text{30}},
        {"artisvisua", &R::artisvisua, Text{1}},
        {"artismusic", &R::artismusic, Text{1}},
        {"relcato", &R::relcato, Text{1}},
        {"relevan", &R::relevan, Text{1}},
        {"relnova", &R::relnova, Text{1}},
        {"almuerz", &R::almuerz, Text{1}},
        {"relcatoanu", &R::relcatoanu, Text{1}},
        {"relevananu", &R::relevananu, Text{1}},
        {"relnovaanu", &R::relnovaanu, Text{1}},
        {"nulo", &R::nulo, Text{1}},
    };
    static const auto table = Table<R>("encuestas", columns).indexed({"rut", "ano"}).indexed({"unico"});
    return table;
}

const Table<FamilySituation>& familiares() {
    using R = FamilySituation;
    static const std::vector<Column<R>> columns{
        {"unico", &R::unico},
        {"ano", &R::ano, Text{4}},
        {"rutalum", &R::rutalum, RutText{}},
        {"separados", &R::separados, Text{2}},
        {"tuicompartida", &R::tuicompartida, Text{2}},
        {"reladirecta", &R::reladirecta, Text{2}},
        {"restriccion", &R::restriccion, Text{2}},
    };
    static const auto table = Table<R>("familiares", columns).indexed({"rutalum", "ano"});
    return table;
}

// There is no `unico` here, so the conditions on the enrollment id do not fit this table; its rows
// are found by RUT.
const Table<StudentCourse>& cursoalumno() {
    using R = StudentCourse;
    static const std::vector<Column<R>> columns{
        {"rut", &R::rut, RutText{}},
        {"ano", &R::ano, Text{4}},
        {"cursoactual", &R::cursoactual, Text{14}},
        {"cursonuevo", &R::cursonuevo, Text{14}},
        {"nuevo", &R::nuevo, Text{2}},
        {"letra", &R::letra, Text{1}},
    };
    static const auto table = Table<R>("cursoalumno", columns).indexed({"rut"});
    return table;
}

// The order of the columns matters: newStudentAccess() reads the table only up to `cursos`, the
// sixth, and gets `nombre`, `escala` and `correos` empty. A column that the wizard needs must
// stand before that point.
const Table<AdmittedStudent>& listanuevos() {
    using R = AdmittedStudent;
    static const std::vector<Column<R>> columns{
        {"rutvale", &R::rutvale, RutText{}}, {"patalum", &R::patalum, Text{20}},
        {"matalum", &R::matalum, Text{20}},  {"nomalum", &R::nomalum, Text{30}},
        {"lohizo", &R::lohizo, Text{2}},     {"cursos", &R::cursos, Text{14}},
        {"nombre", &R::nombre, Text{100}},   {"escala", &R::escala, Text{50}},
        {"correos", &R::correos, Text{100}},
    };
    // An older server has only the first six columns: narrow the table to those that a statement needs.
    static const auto table = Table<R>("listanuevos", columns).addressedByName().indexed({"rutvale"});
    return table;
}

// saysYes() takes only "SI" as closed, so the starting "NO" means an open wizard.
const Table<Process>& proceso() {
    static const auto table = Table<Process>("proceso", {{"cerrado", &Process::cerrado, Text{2}}})
                                  .addressedByName()
                                  .startingWith({"NO"});
    return table;
}

const Table<Counter>& correl() {
    // The office draws ids for the same tables from a counter of its own, which starts far above this one.
    static const auto table = counterTable("correl", "correl", 100'000);
    return table;
}

const Table<ListEntry>& tablapeso() {
    static const auto table = listTable("tablapeso", "pesos");
    return table;
}

const Table<ListEntry>& tablatalla() {
    static const auto table = listTable("tablatalla", "tallita");
    return table;
}

namespace {

// Empty text needs a test of its own, as it is neither NULL nor equal to 0 on the embedded engine.
// The outer parentheses hold the three tests together: without them the NOT of hasId() would turn
// round only the first, and an AND before them would bind to that one alone.
const QString withoutId = "(unico IS NULL OR unico = 0 OR CAST(unico AS VARCHAR(20)) = '')";

// Of the tables that hold the student's RUT, the column that holds it, and whether the rows of every year
// without an id are the record's, or those of its year alone.
struct RutHolder {
    QString rutColumn;
    bool everyYear = false;
};

// Matches by table name. Guardian, mother and father fall through to nullopt: the RUT in their
// tables is that person's own, so the student's RUT cannot find their rows and only the id can.
std::optional<RutHolder> rutHolder(const TableLayout& table) {
    if (table.name == matalumno().name) return RutHolder{"rutalum", true};
    if (table.name == encuestas().name) return RutHolder{"rut"};
    for (const QString& holder : {matotros().name, matextras().name, masalum().name, familiares().name})
        if (table.name == holder) return RutHolder{"rutalum"};
    return std::nullopt;
}

} // namespace

// For 0 the condition is false for every row, yet still valid SQL wherever a condition may stand.
Sql idIs(qint64 id) {
    return id != 0 ? Sql("unico = ?", id) : Sql("1 = 0");
}

// A NULL id makes the IS NULL test true, so the NOT gives a plain false and the row is left out.
// For an id of 7 all three tests are false and the row is kept.
Sql hasId() {
    return Sql("NOT " + withoutId);
}

// Begins with "AND", so it has to follow another condition, while idIs() stands by itself.
Sql idReadAs(qint64 id) {
    return id != 0 ? Sql("AND unico = ?", id) : Sql("AND " + withoutId);
}

// For `matotros` this joins three tests: the RUT, no id, and the record's year. For `matalumno`
// the year's test drops out. A table without the student's RUT gets a false condition rather than
// an empty one, so that ofRecord() can still put it after its OR.
Sql ownRowsWithoutId(const TableLayout& table, const RecordKey& record) {
    const auto holder = rutHolder(table);
    if (!holder) return Sql("1 = 0");
    const Sql ofYear = holder->everyYear ? Sql() : Sql("AND ano = ?", record.year);
    return Sql("(") + rutIs(holder->rutColumn, record.rut) + Sql("AND " + withoutId) + ofYear + ")";
}

// An id of 0 must not reach the "unico = ?" below, which would find the rows of every student
// stored with 0. With id 7, `matmadre` gets "(unico = 7 OR 1 = 0)", the rows of that id alone,
// while `matotros` also gets the student's rows of the year that have no id yet. The parentheses
// let a caller add further conditions with AND.
Sql ofRecord(const TableLayout& table, const RecordKey& record) {
    if (record.id == 0) return ownRowsWithoutId(table, record);
    return Sql("(unico = ? OR", record.id) + ownRowsWithoutId(table, record) + ")";
}

} // namespace fichero
