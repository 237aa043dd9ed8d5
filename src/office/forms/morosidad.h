// The window that totals the overdue instalments of every course and section.
#pragma once

#include "office/delinquency.h"
#include "office/tables.h"
#include "ui/decimal_box.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace fichero {

// Holds the DebtSummary beside the two boxes that make up the cut-off and the grid and total box
// that go with it. A course and section go in one grid line, with their total and percentage.
class Morosidad : public Form {
public:
    explicit Morosidad(const Services& services);

private:
    // Read from the boxes at each call and kept nowhere, so two calls differ if the user edits a
    // box in between.
    CutOff typedCutOff() const { return {year_->value(), date_->value()}; }
    bool refusesCutOff();
    void generate();
    void print();
    void exportToExcel();
    void openDetail(const SummaryLine& line);

    DebtSummary summary_;
    DateBox* date_ = new DateBox("fecha");
    YearBox* year_ = new YearBox("ano");
    Grid* grid_ = new Grid("muestra", {{"CURSO", cursoformados().width("cursos")},
                                       {"LETRA", cursoformados().width("letra"), Qt::AlignHCenter},
                                       {"TOTAL MOROSIDAD $", 13, Qt::AlignRight},
                                       {"(%) PORCENTAJE", 6, Qt::AlignRight}});
    DecimalBox* total_ = new DecimalBox("total", 12);
};

} // namespace fichero
