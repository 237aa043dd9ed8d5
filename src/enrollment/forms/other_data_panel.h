// Insurance, the student's health, the emergency contacts and the persons who may collect the student.
#pragma once

#include "enrollment/forms/record_panel.h"
#include "ui/boxes.h"

#include <functional>

namespace fichero {

class OtherDataPanel : public RecordPanel {
public:
    // On half a window, each person who may collect the student has the name on a line of its own.
    enum class Width { Whole, Half };

    // With `currentRecord`, the first two persons get a list that copies the mother or the father from it.
    explicit OtherDataPanel(const std::function<StudentRecord()>& currentRecord = {},
                            Width width = Width::Whole);

private:
    struct InsuranceRow {
        InsuranceRow(int firstCheck, const QString& otherNameBox);
        void exchange(const Exchange& tie, Insurance& insurance) const;

        QCheckBox *fonasa, *isapre, *other;
        TextBox* otherName;
    };
    struct ContactRow {
        ContactRow(const QString& phoneName, const QString& nameBox, const QString& relationshipBox);

        NumberBox* phone;
        TextBox *name, *relationship;
    };
    struct PickUpRow {
        // `number` counts from 1, as the columns do.
        PickUpRow(const std::array<QString, 4>& boxes, int number);
        void exchange(const Exchange& tie, PickUpPerson& person) const;

        RutBox* rut;
        TextBox *name, *relationship;
        NumberBox* phone;
    };

    QLayout* insuranceBlock();
    QLayout* emergencyBlock();
    QLayout* pickUpBlock(const std::function<StudentRecord()>& currentRecord, Width width);
    void exchange(const Exchange& tie, StudentRecord& record) override;

    InsuranceRow guardianInsurance_{1, "Text4"};
    InsuranceRow studentInsurance_{4, "Text5"};
    TextBox* pathologies_ = new TextBox("Text7", 50);
    TextBox* bloodGroup_ = new TextBox("Text12", 40);
    TextBox* allergies_ = new TextBox("Text10", 50);
    std::array<ContactRow, 2> contacts_{{{"Text15", "Text13", "Text14"}, {"Text1", "Text2", "Text3"}}};
    std::array<PickUpRow, 3> pickUp_{PickUpRow({"Text6", "Text8", "Text9", "Text11"}, 1),
                                     PickUpRow({"Text16", "Text17", "Text18", "Text19"}, 2),
                                     PickUpRow({"Text20", "Text21", "Text22", "Text23"}, 3)};
};

} // namespace fichero
