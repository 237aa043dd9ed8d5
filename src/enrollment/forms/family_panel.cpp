/*
 * Builds one panel for any of three relatives and moves its values to and from a StudentRecord. An
 * entry in a table of traits supplies the captions, the e-mail length and the pointers to members
 * that say which part of the record the panel works on. The constructor makes the one box that
 * differs and hands it to one of two layouts, which share the civil state and education blocks.
 * Later, exchange() runs the same list of ties in either direction, relying on the education rows
 * that the layout created.
 */
#include "enrollment/forms/family_panel.h"

#include "ui/choices.h"
#include "ui/parts.h"

namespace fichero {

// All that the three members differ in.
struct FamilyPanel::Traits {
    QString container, title;
    QString homePhone, workPhone, otherNationality; // captions
    int emailLength;
    // Pointers to members let exchange() reach the right relative with one piece of code: for the
    // mother, record.*row is record.mother.
    FamilyMember StudentRecord::*row;
    QString RecordExtras::*nationality;
    QString RecordExtras::*civilState;
};

const FamilyPanel::Traits& FamilyPanel::traitsOf(Member member) {
    // Static, because traits_ keeps a reference to an entry for the life of the panel. The entries
    // must stand in the order of Member, whose value is the index: Mother is 1 and gets
    // Container3.
    static const std::array<Traits, 3> all{{
        {"Container2", "Datos del Apoderado", "Telef.Part.", "Telef.Trab.", "En caso de otra", 40,
         &StudentRecord::guardian, &RecordExtras::aponacio, &RecordExtras::apocivil},
        {"Container3", "Datos de la Madre", "Tel.Part.", "Tel. Trab.", "En Caso de otra", 50,
         &StudentRecord::mother, &RecordExtras::mamanacio, &RecordExtras::mamacivil},
        {"Container4", "Datos del Padre", "Tel. Par.", "Tel.Trab.", "En Caso de otra", 50,
         &StudentRecord::father, &RecordExtras::papanacio, &RecordExtras::papacivil},
    }};
    return all[member];
}

FamilyPanel::FamilyPanel(Member member, Width width) : FamilyPanel(traitsOf(member), width) {}

FamilyPanel::FamilyPanel(const Traits& traits, Width width)
    : RecordPanel(traits.container, traits.title), traits_(traits),
      email_(new TextBox("Text9", traits.emailLength)), workEmail_(new TextBox("Text12", traits.emailLength)),
      nationality_(new NationalityField("Check10", "Check11", "Text17", traits.otherNationality)) {
    QLayout* ownField = nullptr;
    // The guardian is recognised by the record member that the traits point to, as the Member
    // value does not reach this constructor. The box that is not made stays null, and exchange()
    // tests for that. Both boxes use the name Text6, but a panel holds just one of them.
    if (traits.row == &StudentRecord::guardian) {
        rut_->checkOnLeaving();
        relationship_ = new TextBox("Text6", 50);
        ownField = field("Parestesco (con el Alumno)", relationship_);
    } else {
        deathDate_ = new DateBox("Text6");
        ownField = field("En caso de Fallecimiento colocar fecha", deathDate_);
    }

    setLayout(width == Width::Half ? onHalf(ownField) : acrossWhole(ownField));
}

QLayout* FamilyPanel::onHalf(QLayout* ownField) {
    return column({
        fields({{field("Apellido Paterno", paternalSurname_), 2},
                {field("Apellido Materno", maternalSurname_), 2},
                {field("Nombres", names_), 3}}),
        fields({{field("Cedula de Identidad", rut_), 2},
                {field("Fecha Nacimiento", birthDate_), 2},
                {ownField, 3}}),
        fields({{field("Direccion Particular", address_), 3}, {field(traits_.homePhone, homePhone_), 1}}),
        fields({{field("Correo Electronico", email_), 1}, {field("Lugar donde Trabaja", workplace_), 1}}),
        fields({{field(traits_.workPhone, workPhone_), 1},
                {field("Correo Electronico Trabajo", workEmail_), 3}}),
        // Each on a line of its own, so that the box for another nationality is as wide as what it holds.
        row({nationality_, Stretch{}}),
        row({civilStateField(), Stretch{}}),
        educationBlock(),
        Stretch{},
    });
}

// Three lines, and the schooling beside the nationality.
QLayout* FamilyPanel::acrossWhole(QLayout* ownField) {
    std::vector<Box*> boxes{paternalSurname_, maternalSurname_, names_,     address_,  homePhone_,
                            email_,           workplace_,       workPhone_, workEmail_};
    // Null for a parent, whose own box is a date and stays out of this list.
    if (relationship_) boxes.push_back(relationship_);
    for (Box* box : boxes)
        box->keepWhole();
    // Must come before the loop, since educationBlock() is what fills levels_; the other way
    // round, the loop would find no notes.
    QLayout* schooling = educationBlock();
    for (const Level& level : levels_)
        level.note->keepWhole();
    QVBoxLayout* nationality = column({nationality_, Stretch{}});
    return column({
        row({field("Apellido Paterno", paternalSurname_), field("Apellido Materno", maternalSurname_),
             field("Nombres", names_), field("Cedula de Identidad", rut_),
             field("Fecha Nacimiento", birthDate_), ownField, Stretch{}}),
        row({field("Direccion Particular", address_), field(traits_.homePhone, homePhone_),
             field("Lugar donde Trabaja", workplace_), field(traits_.workPhone, workPhone_), Stretch{}}),
        row({field("Correo Electronico", email_), field("Correo Electronico Trabajo", workEmail_),
             civilStateField(), Stretch{}}),
        row({schooling, nationality, Stretch{}}),
    });
}

QLayout* FamilyPanel::civilStateField() {
    // A pick in the list is copied into civilState_, and exchange() ties that box, not the list. A
    // stored text that is none of the six entries can therefore still be shown.
    QComboBox* list = dropDown("Combo1", {"SOLTERO", "CASADO", "VIUDO", "SEPARADO", "DIVORCIADO", "OTROS"},
                               [this](const QString& entry) { civilState_->setValue(entry); });
    civilState_->keepWhole();
    return field("Estado Civil", row({list, civilState_}));
}

QLayout* FamilyPanel::educationBlock() {
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(3);
    grid->setColumnStretch(3, 1);
    grid->addWidget(subheading("Antecedentes Academicos"), 0, 0, 1, 4);
    grid->addWidget(label("Nivel Educacional Apoderado"), 1, 0, 1, 2);
    grid->addWidget(label("En caso de ser  Inconpleta Justificar"), 1, 2, 1, 2, Qt::AlignRight);

    const std::pair<QString, QString> captionsAndNotes[]{{"Educación Básica", "Text15"},
                                                         {"Educacion Media", "Text13"},
                                                         {"Educación Universitaria", "Text14"},
                                                         {"Técnico Superior", "Text16"}};
    for (const auto& [caption, note] : captionsAndNotes) {
        // The names follow from the rows made so far: Check1 and Check2 for the first, Check7 and
        // Check8 for the fourth, when levels_.size() is 3. Check9 below continues the run, so a
        // fifth level would collide with it.
        const size_t first = 2 * levels_.size() + 1;
        const Level level{checkBox(QString("Check%1").arg(first), "Completa"),
                          checkBox(QString("Check%1").arg(first + 1), "Incompleta"), new TextBox(note, 50)};
        makeOneChoice({level.complete, level.incomplete});
        addRow(grid, {label(caption), level.complete, level.incomplete, level.note});
        levels_.push_back(level);
    }

    QCheckBox* none = checkBox("Check9", "Ninguna");
    // The signal clicked comes from the user and not from setChecked(), so filling the panel from
    // a record does not set this off. The notes keep their text.
    connect(none, &QCheckBox::clicked, this, [this] {
        for (const Level& level : levels_) {
            level.complete->setChecked(false);
            level.incomplete->setChecked(false);
        }
    });
    addRow(grid, {none});
    return grid;
}

// The tie carries the direction, so one line for each box serves both showing and reading. A box
// added to the panel needs its line here, or its value is neither shown nor stored.
void FamilyPanel::exchange(const Exchange& tie, StudentRecord& record) {
    FamilyMember& member = record.*traits_.row;
    tie(paternalSurname_, member.paterno);
    tie(maternalSurname_, member.materno);
    tie(names_, member.nombres);
    tie(rut_, member.rut);
    tie(birthDate_, member.fecnac);
    if (relationship_) tie(relationship_, member.parentezco);
    if (deathDate_) tie(deathDate_, member.fecfallece);
    tie(address_, member.dirpar);
    tie(homePhone_, member.telpar);
    tie(email_, member.correo);
    tie(workplace_, member.lugtrabajo);
    tie(workPhone_, member.teltrab);
    tie(workEmail_, member.correotrab);
    // Row i on screen is education[i], so the order of the captions in educationBlock() decides
    // which stored level a row shows. Reordering them there alone would attach old answers to the
    // wrong level.
    for (size_t i = 0; i < levels_.size(); ++i) {
        tie(levels_[i].complete, member.education[i].complete, "S");
        tie(levels_[i].incomplete, member.education[i].incomplete, "S");
        tie(levels_[i].note, member.education[i].note);
    }
    tie(nationality_, record.extras.*traits_.nationality);
    tie(civilState_, record.extras.*traits_.civilState);
    // Showing a record locks the nationality if its extras are already stored and opens it
    // otherwise. Reading the panel back leaves the lock as it is.
    if (tie.toScreen()) nationality_->setLocked(record.extras.isStored());
}

} // namespace fichero
