// The one panel of the guardian, the mother and the father.
#pragma once

#include "enrollment/forms/nationality_field.h"
#include "enrollment/forms/record_panel.h"

#include <QGridLayout>

namespace fichero {

class FamilyPanel : public RecordPanel {
public:
    enum Member { Guardian, Mother, Father };
    // On half a window, or across a whole one, where each box shows its column whole.
    enum class Width { Half, Whole };

    // Only the guardian's RUT is checked.
    explicit FamilyPanel(Member member, Width width = Width::Half);

    void lockNationality() { nationality_->setLocked(true); }

private:
    struct Traits;
    struct Level {
        QCheckBox* complete;
        QCheckBox* incomplete;
        TextBox* note;
    };

    FamilyPanel(const Traits& traits, Width width);
    static const Traits& traitsOf(Member member);

    QLayout* onHalf(QLayout* ownField);
    QLayout* acrossWhole(QLayout* ownField);
    QLayout* civilStateField();
    QLayout* educationBlock();
    void exchange(const Exchange& tie, StudentRecord& record) override;

    const Traits& traits_;
    TextBox* paternalSurname_ = new TextBox("Text1", 20);
    TextBox* maternalSurname_ = new TextBox("Text2", 20);
    TextBox* names_ = new TextBox("Text3", 30);
    RutBox* rut_ = new RutBox("Text4");
    DateBox* birthDate_ = new DateBox("Text5");
    TextBox* relationship_ = nullptr; // the guardian has this one,
    DateBox* deathDate_ = nullptr;    // and a parent this one
    TextBox* address_ = new TextBox("Text7", 50);
    NumberBox* homePhone_ = phoneBox("Text8");
    TextBox* email_;
    TextBox* workplace_ = new TextBox("Text10", 50);
    NumberBox* workPhone_ = phoneBox("Text11");
    TextBox* workEmail_;
    NationalityField* nationality_;
    TextBox* civilState_ = new TextBox("Text18", 15);
    std::vector<Level> levels_;
};

} // namespace fichero
