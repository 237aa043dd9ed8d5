// The window that lists one section's overdue instalments and prints its collection letters.
#pragma once

#include "office/delinquency_reports.h"
#include "office/tables.h"
#include "ui/boxes.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace fichero {

// When `missing`, says `what` and puts the cursor in `box`, where the value goes.
bool refusesMissing(Messages& messages, bool missing, QWidget* box, const QString& what);

class Morosidad2 : public Form {
public:
    Morosidad2(const Services& services, SectionDebt debt, QWidget* parent = nullptr);

private:
    Grid* debtGrid();
    QLayout* chosenNames();
    void choose(const OverdueInstalment& instalment, int cell);
    Debtor chosen() const;
    bool refusesStudent();
    bool refusesDate();

    void print();
    void exportToExcel();
    void printSectionLetters();
    void fileStatementLetter();
    void filePdfLetter();
    void printAndFile(const Report& letter, const QString& fileName);

    SectionDebt debt_;
    DateBox* issued_ = new DateBox("emision");
    TextBox* rut_ = new TextBox("rut", credito().width("rut"));
    TextBox* name_ = new TextBox("alumno", 72);
    TextBox* guardian_ = new TextBox("apoderado", 72);
};

} // namespace fichero
