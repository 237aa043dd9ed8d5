/*
 * Reports the debt of each course section at a cut-off made of a date and a year. `generate` works
 * out a summary and keeps it in `summary_`, from which the grid, the printout and the export are
 * all made. Opening a line queries that section's debt and shows it in a window of its own. Every
 * one of these actions first passes `refusesCutOff`.
 */
#include "office/forms/morosidad.h"

#include "core/amounts.h"
#include "core/years.h"
#include "enrollment/school.h"
#include "office/delinquency_reports.h"
#include "office/forms/morosidad2.h"
#include "ui/parts.h"

namespace fichero {

Morosidad::Morosidad(const Services& services) : Form(services, "morosidad", {}, Fixed) {
    date_->setValue(services.clock.today());
    year_->setValue(years::delinquency);
    // Gives the still empty summary a cut-off, so that printing or exporting before the first
    // report has a date and year to go by.
    summary_.cutOff = typedCutOff();
    total_->setLocked();
    // Grid rows follow the order of `summary_.lines`, so the line number serves as its index.
    // Other columns than the first do nothing.
    grid_->onActivated([this](int line, int cell) {
        if (cell == 0) openDetail(summary_.lines[line]);
    });

    setLayout(column({
        row({subheading("INFORME DE MOROSIDAD AL"), date_, label("Año"), year_,
             button("genera", "Genera Informe", [this] { generate(); }), Stretch{}}),
        grid_,
        row({label("Doble clic o Enter sobre un curso abre su detalle."), Stretch{}, subheading("TOTALES $"),
             total_}),
        row({button("imprime", "IMPRIME", [this] { print(); }),
             button("exporta", "Exportar a Excel", [this] { exportToExcel(); }), Stretch{},
             button("salir", "Salir", [this] { leave(); })}),
    }));
    resize(sizeHint().width(), 600);
}

// Without a date or a whole year every figure would be 0. Printing and exporting refuse them too, so that
// nothing leaves the screen while its boxes hold what no report could be made for.
bool Morosidad::refusesCutOff() {
    const QString year = year_->value();
    // The tests stop at the first that refuses, so one message is shown at a time. An empty year
    // is caught before its length is tested; "26" passes that test and is refused by the next,
    // having two digits.
    return refusesMissing(messages(), date_->value().isNull(), date_,
                          "Debe indicar la fecha del informe de morosidad.") ||
           refusesMissing(messages(), year.isEmpty(), year_,
                          "Debe indicar el año del informe de morosidad.") ||
           refusesMissing(messages(), year.size() != YearBox::digits, year_,
                          "El año del informe de morosidad debe tener cuatro dígitos.");
}

void Morosidad::generate() {
    if (refusesCutOff()) return;
    // `summary_` is assigned only once the new figures are complete, so a failure leaves the
    // former report whole, on the screen and for printing.
    if (!attempt([&] { summary_ = summariseDebt(ConectaColegio(services()), typedCutOff()); })) return;
    grid_->setRows(summary_.lines.size(), [this](int index, int cell) {
        const SummaryLine& line = summary_.lines[index];
        return std::array{line.cursos, line.letra, amountText(line.morosidad),
                          amountText(line.porcen, 2)}[cell];
    });
    total_->setValue(summary_.total);
}

// Under the year and date that the figures were worked out for, whatever others the boxes hold by now.
void Morosidad::print() {
    if (refusesCutOff()) return;
    attempt([&] { services().printer.printAfterDialog({resumen11(summary_)}); });
}

void Morosidad::exportToExcel() {
    if (refusesCutOff()) return;
    // The export's result is itself the text shown to the user.
    attempt([&] { messages().inform("aviso", exportSummary(services().installation, summary_)); });
}

void Morosidad::openDetail(const SummaryLine& line) {
    // The detail is queried afresh for the date and year now in the boxes. Course and letter lose
    // their outer blanks, so "A " is looked up as "A". The query runs before the window is made,
    // and if it fails no window opens.
    if (refusesCutOff()) return;
    attempt([&] {
        Morosidad2(services(),
                   sectionDebt(ConectaColegio(services()), line.cursos.trimmed(), line.letra.trimmed(),
                               typedCutOff()),
                   this)
            .exec();
    });
}

} // namespace fichero
