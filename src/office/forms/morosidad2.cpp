/*
 * Shows one section's debt, which the constructor takes over in debt_, and prints or files letters
 * from it. Activating a name in the grid copies that debtor into locked boxes, and chosen() reads
 * the debtor back from them, so those boxes are what the letters for one student go by. The
 * actions that write letters first ask the refuses functions, which tell the user what is missing
 * and answer true to stop. The work itself then runs inside attempt().
 */
#include "office/forms/morosidad2.h"

#include "core/amounts.h"
#include "core/rut.h"
#include "enrollment/school.h"
#include "office/letter_files.h"
#include "office/notices.h"
#include "ui/decimal_box.h"
#include "ui/parts.h"

namespace fichero {
namespace {

const QString letterFiled = "Pdf Generado correctamente....";

// Positions in the column list of debtGrid(): the name must stay at 0 and the RUT at 1, or a
// double click acts on the wrong column.
enum Cell { NameCell, RutCell };

// Hands back the box it was given, so that a box can be made, filled and locked inside the layout
// expression.
template <class AnyBox, class Shown>
AnyBox* showing(AnyBox* box, const Shown& value) {
    box->setValue(value);
    box->setLocked();
    return box;
}

} // namespace

bool refusesMissing(Messages& messages, bool missing, QWidget* box, const QString& what) {
    if (missing) {
        messages.inform(officeNotice, what);
        box->setFocus();
    }
    // Handed back as it came, so that a caller can stop with a plain `if (refuses...) return;`.
    return missing;
}

// The rows move into debt_ before the body runs: from there on read debt_, since `debt` has been
// emptied into it.
Morosidad2::Morosidad2(const Services& services, SectionDebt debt, QWidget* parent)
    : Form(services, "morosidad2", {}, Fixed, parent), debt_(std::move(debt)) {
    issued_->setValue(services.clock.today());
    for (TextBox* box : {rut_, name_, guardian_})
        box->setLocked();
    for (TextBox* box : {name_, guardian_})
        box->keepWhole();

    setLayout(column({
        row({subheading("CURSO"),
             showing(new TextBox("curso", cursoformados().width("cursos")), debt_.course),
             showing(new TextBox("letra", cursoformados().width("letra")), debt_.letter), label("Año"),
             showing(new TextBox("ano", credito().width("ano")), debt_.cutOff.year), Stretch{},
             label("Fecha Emision Carta Cobranza"), issued_}),
        debtGrid(),
        row({label("Doble clic o Enter sobre un nombre elige al alumno."), Stretch{}, subheading("TOTALES $"),
             showing(new DecimalBox("total", 12), debt_.total)}),
        panel("elegido", {},
              column({
                  chosenNames(),
                  row({button("cartaEstado", "IMPRIME CARTAS DE COBRANZA", [this] { fileStatementLetter(); }),
                       button("cartaPdf", "GENERA CARTA COBRANA DE UN ALUMNO EN PDF",
                              [this] { filePdfLetter(); }),
                       Stretch{}}),
              })),
        row({button("imprime", "IMPRIME", [this] { print(); }),
             button("exporta", "Exportar a Excel", [this] { exportToExcel(); }),
             button("cartasCurso", "IMPRIME CARTAS DE COBRANZA DE TODO EL CURSO",
                    [this] { printSectionLetters(); }),
             Stretch{}, button("salir", "Salir", [this] { leave(); })}),
    }));
    resize(sizeHint().width(), 600);
}

// The guardian's name under the student's: side by side, two whole names would not fit the screen.
QLayout* Morosidad2::chosenNames() {
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(4);
    grid->setColumnStretch(2, 1);
    addRow(grid, {rut_, name_});
    addRow(grid, {nullptr, guardian_});
    return grid;
}

Grid* Morosidad2::debtGrid() {
    auto* grid = new Grid("muestraxx", {{"NOMBRE ALUMNO", 72},
                                        {"RUT", credito().width("rut")},
                                        {"CUOTA DE", credito().width("cuotade")},
                                        {"FECHA VENCIMIENTO", 10, Qt::AlignHCenter},
                                        {"VALOR CUOTA MOROSA$", 13, Qt::AlignRight}});
    // The lambda looks into debt_.rows whenever the grid asks for a cell, so those rows must stay
    // as they are while the window is open. The array follows the order of the headings above:
    // cell 2 is the instalment, cell 4 its amount.
    grid->setRows(debt_.rows.size(), [this](int index, int cell) {
        const OverdueInstalment& owed = debt_.rows[index];
        return std::array{owed.nomalum, owed.rutalum, owed.cuotade, dateText(owed.fecven),
                          amountText(owed.valcuo)}[cell];
    });
    grid->highlightChosen();
    // A name marks its row and the RUT column passes -1 in place of a row. The other three columns
    // change neither the mark nor the chosen student.
    grid->onActivated([this, grid](int index, int cell) {
        if (cell == NameCell) grid->choose(index);
        if (cell == RutCell) grid->choose(-1);
        choose(debt_.rows[index], cell);
    });
    return grid;
}

void Morosidad2::choose(const OverdueInstalment& instalment, int cell) {
    if (cell == NameCell) {
        rut_->setValue(instalment.rutalum);
        name_->setValue(instalment.nomalum);
        guardian_->setValue(instalment.nomapo);
    } else if (cell == RutCell) {
        // With the RUT empty, refusesStudent() stops both letters for one student until a name is
        // activated again.
        rut_->clear();
        name_->clear();
    }
}

// As stored, not in capitals: the RUT must find its rows again.
Debtor Morosidad2::chosen() const {
    return {rut_->text(), name_->text(), guardian_->text()};
}

// Goes by the length of the RUT alone: an empty box has 0 characters and is refused, and so is a
// stored RUT of any length but rutLength.
bool Morosidad2::refusesStudent() {
    const bool missing = chosen().rut.size() != rutLength;
    if (missing) messages().inform(officeNotice, "Debe indicar que alumnos desea generar el PDF....");
    return missing;
}

bool Morosidad2::refusesDate() {
    return refusesMissing(messages(), issued_->value().isNull(), issued_,
                          "Debe indicar la fecha de emisión de la carta de cobranza.");
}

// Prints the list itself, so it asks for neither a student nor an issue date.
void Morosidad2::print() {
    attempt([&] { services().printer.printAfterDialog({morosas(debt_)}); });
}

void Morosidad2::exportToExcel() {
    attempt([&] { messages().inform("aviso", exportDetail(services().installation, debt_)); });
}

// Covers the whole section, so only the issue date is required and the chosen student plays no
// part.
void Morosidad2::printSectionLetters() {
    if (refusesDate()) return;
    attempt([&] { services().printer.printOnDefault(cobranza(debt_, issued_->value())); });
}

void Morosidad2::fileStatementLetter() {
    if (refusesStudent() || refusesDate()) return;
    attempt([&] {
        const Debtor debtor = chosen();
        const QString fileName = letterFileName(debtor.rut);
        // The statement covers the year of the cut-off, which need not be the year of the issue
        // date.
        const auto statement = instalmentsOf(ConectaColegio(services()), debtor.rut, debt_.cutOff.year);
        // A letter is filed only where it can also be noted.
        database(Db::local).checkShape(aldiamororos());
        // Filed before it is noted: an exception while printing or writing skips the note, so no
        // row names a letter that was never filed.
        printAndFile(cobranzamor(debt_, issued_->value(), debtor, statement), fileName);
        // The fields not named here keep the defaults of FiledLetter, so `estado` goes in as MOR.
        noteFiledLetter(
            database(Db::local),
            {.rut = debtor.rut, .nombre = debtor.name, .curso = debt_.course, .archivo = fileName});
        messages().inform(officeNotice, letterFiled);
    });
}

// Unlike fileStatementLetter(), empties the folder `pdf` first, and leaves no row in
// `aldiamororos`.
void Morosidad2::filePdfLetter() {
    if (refusesStudent() || refusesDate()) return;
    attempt([&] {
        // Comes before the folder is emptied, so that a RUT unfit for a file name throws while the
        // old files are still there.
        const QString fileName = letterFileName(chosen().rut);
        emptyPdfFolder(services().installation);
        printAndFile(cobranzapdf(debt_, issued_->value(), chosen()), fileName);
        messages().inform(officeNotice, letterFiled);
    });
}

void Morosidad2::printAndFile(const Report& letter, const QString& fileName) {
    const QByteArray printed = printLetter(services(), letter);
    messages().inform(officeNotice, "Genera Pdf paso 1......");
    fileLetter(services().installation, fileName, printed);
}

} // namespace fichero
