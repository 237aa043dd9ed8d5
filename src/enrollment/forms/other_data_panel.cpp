/*
 * Shows and collects insurance, health notes, emergency contacts and pick-up persons. The small
 * row structs create their controls as the panel's members are built, and the constructor then
 * arranges them, with a block method for each grid. The pick-up grid can also carry lists that
 * copy a parent into a row through that row's own exchange(). When a record is shown or read, the
 * panel's exchange() hands its parts to the matching rows and boxes.
 */
#include "enrollment/forms/other_data_panel.h"

#include "enrollment/tables.h"
#include "enrollment/wizard.h"
#include "ui/choices.h"
#include "ui/parts.h"

namespace fichero {

// Names three boxes in a run from firstCheck: 4 gives Check4, Check5 and Check6. The panel starts
// its two rows at 1 and 4, so the names do not collide.
OtherDataPanel::InsuranceRow::InsuranceRow(int firstCheck, const QString& otherNameBox)
    : fonasa(checkBox(QString("Check%1").arg(firstCheck), "Fonasa")),
      isapre(checkBox(QString("Check%1").arg(firstCheck + 1), "Isapre")),
      other(checkBox(QString("Check%1").arg(firstCheck + 2), "Otros")),
      otherName(new TextBox(otherNameBox, 30)) {
    makeOneChoice({fonasa, isapre, other});
}

void OtherDataPanel::InsuranceRow::exchange(const Exchange& tie, Insurance& insurance) const {
    tie(fonasa, insurance.fonasa, "S");
    tie(isapre, insurance.isapre, "S");
    tie(other, insurance.other, "S");
    tie(otherName, insurance.otherName);
}

OtherDataPanel::ContactRow::ContactRow(const QString& phoneName, const QString& nameBox,
                                       const QString& relationshipBox)
    : phone(new NumberBox(phoneName, 10)), name(new TextBox(nameBox, 50)),
      relationship(new TextBox(relationshipBox, 50)) {}

// The lengths of name and relationship are looked up by column, retnom2 and retfam2 for number 2,
// instead of being fixed here like the lengths of the other rows.
OtherDataPanel::PickUpRow::PickUpRow(const std::array<QString, 4>& boxes, int number)
    : rut(new RutBox(boxes[0])),
      name(new TextBox(boxes[1], matextras().width(QString("retnom%1").arg(number)))),
      relationship(new TextBox(boxes[2], matextras().width(QString("retfam%1").arg(number)))),
      phone(phoneBox(boxes[3])) {}

void OtherDataPanel::PickUpRow::exchange(const Exchange& tie, PickUpPerson& person) const {
    tie(rut, person.rut);
    tie(name, person.name);
    tie(relationship, person.relationship);
    tie(phone, person.phone);
}

OtherDataPanel::OtherDataPanel(const std::function<StudentRecord()>& currentRecord, Width width)
    : RecordPanel("Container5", "Antecedentes Previsionales") {
    // Across a whole window, every box shows its column whole.
    if (width == Width::Whole)
        for (TextBox* box : {pathologies_, bloodGroup_, allergies_})
            box->keepWhole();
    setLayout(column({
        insuranceBlock(),
        Stretch{},
        subheading("Antecedentes de Salud del Alumno"),
        fields({{field("Presencia de Patologia", pathologies_), 2},
                {field("Grupo Sanguineo", bloodGroup_), 1},
                {field("Presencia de Alergia", allergies_), 2}}),
        Stretch{},
        subheading("Informacion en caso de Emergencia"),
        emergencyBlock(),
        Stretch{},
        subheading("PERSONAS AUTORIZADAS A RETIRAR AL ALUMNO(A)"),
        label("(obligatorio de PRE-KINDER a 4to Basico)"),
        pickUpBlock(currentRecord, width),
        Stretch{},
    }));
}

QLayout* OtherDataPanel::insuranceBlock() {
    QGridLayout* grid = headedGrid({{}, {}, {}, {}, {"(En caso de otros)", 1}});
    // The pairs hold copies of the rows, but a copy points to the same controls, so the grid shows
    // the very boxes that exchange() ties.
    for (const auto& [caption, line] :
         {std::pair("Apoderado", guardianInsurance_), {"Alumno", studentInsurance_}})
        addRow(grid, {label(caption), line.fonasa, line.isapre, line.other, line.otherName});
    return grid;
}

QLayout* OtherDataPanel::emergencyBlock() {
    QGridLayout* grid = headedGrid({{"Fono"}, {"Nombre", 2}, {"Parentesco", 1}});
    for (const ContactRow& line : contacts_)
        addRow(grid, {line.phone, line.name, line.relationship});
    return grid;
}

QLayout* OtherDataPanel::pickUpBlock(const std::function<StudentRecord()>& currentRecord, Width width) {
    // With the name on its own line, the grid has five columns instead of six. The headings here
    // and the rows added below must change together.
    const bool nameBelow = width == Width::Half;
    QGridLayout* grid = nameBelow ? headedGrid({{}, {}, {"Rut"}, {"Parentezco", 2}, {"Fono"}})
                                  : headedGrid({{}, {}, {"Rut"}, {"Nombre", 5}, {"Parentezco", 2}, {"Fono"}});
    int number = 0;
    for (const PickUpRow& line : pickUp_) {
        // Captures by value, because the list calls this after the method has returned, when the
        // parameter and the loop variable are gone. The copied row still points to the boxes on
        // screen.
        const auto copyParent = [currentRecord, line](const QString& entry) {
            // Leaves the row as it stands, including a parent copied earlier.
            if (entry == "OTROS") return;
            // Asked for at the moment of the pick, not when the panel is built, so the copy uses
            // the parent's data as currentRecord gives it then.
            const StudentRecord record = currentRecord();
            PickUpPerson person = entry == "MAMA" ? asPickUpPerson(record.mother, "MADRE")
                                                  : asPickUpPerson(record.father, "PADRE");
            // Reuses the row's own exchange to fill its four boxes; `person` is a temporary, and
            // the student's record is not touched.
            line.exchange(Exchange(Exchange::ToScreen), person);
        };
        // The increment stands left of && so that it runs on each pass, even without
        // currentRecord; otherwise the lines would not be numbered 1 to 3. The third line gets no
        // list, and a null holds its place in the row.
        const bool hasList = ++number <= 2 && currentRecord;
        QWidget* list = hasList
                            ? dropDown(QString("Combo%1").arg(number), {"MAMA", "PAPA", "OTROS"}, copyParent)
                            : nullptr;
        if (!nameBelow) {
            line.name->keepWhole();
            line.relationship->keepWhole();
            addRow(grid, {label(QString::number(number)), list, line.rut, line.name, line.relationship,
                          line.phone});
            continue;
        }
        // In reading order, which Tab follows: the line, and then the name under it.
        addRow(grid, {label(QString::number(number)), list, line.rut, line.relationship, line.phone});
        // Read after addRow(), so this is the next free row. The name starts at column 2 and spans
        // three, under Rut, Parentezco and Fono.
        const int below = grid->rowCount();
        grid->addWidget(label("Nombre"), below, 0, 1, 2, Qt::AlignRight);
        grid->addWidget(line.name, below, 2, 1, 3);
        line.name->setAccessibleName("Nombre");
        line.name->keepWhole();
    }
    return grid;
}

void OtherDataPanel::exchange(const Exchange& tie, StudentRecord& record) {
    OtherData& other = record.other;
    guardianInsurance_.exchange(tie, other.guardianInsurance);
    studentInsurance_.exchange(tie, other.studentInsurance);
    tie(pathologies_, other.patoalum);
    tie(bloodGroup_, other.grupoalum);
    tie(allergies_, other.aleralum);
    // Position is the only link between a line and its stored contact: the line with Text15 is
    // emergency[0], the one with Text1 is emergency[1].
    for (size_t i = 0; i < contacts_.size(); ++i) {
        tie(contacts_[i].phone, other.emergency[i].phone);
        tie(contacts_[i].name, other.emergency[i].name);
        tie(contacts_[i].relationship, other.emergency[i].relationship);
    }
    for (size_t i = 0; i < pickUp_.size(); ++i)
        pickUp_[i].exchange(tie, record.extras.pickUp[i]);
}

} // namespace fichero
