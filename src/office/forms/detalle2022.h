// The window in which the office edits a student's record for the year, and from which it goes on to payment.
#pragma once

#include "enrollment/record.h"
#include "ui/form.h"

class QScrollArea;
class QStackedWidget;

namespace fichero {

class FamilyPanel;
class OtherDataPanel;
class RecordPanel;
class StudentPanel;

class Detalle2022 : public Form {
public:
    Detalle2022(const Services& services, const QString& operatorRut);

private:
    QLayout* header();
    QLayout* footer();
    std::array<RecordPanel*, 5> panels() const;

    void searchReturningStudent();
    void startNewStudent();
    bool takeTypedRut();
    void showOtherData();
    void closeOtherData();
    void showFamily();
    void save();

    void clear();
    void showRecord(const StudentRecord& record);
    StudentRecord gather() const;

    QString operatorRut_;
    QString loadedRut_; // whose stored data the panels were filled with; empty while all in them was typed
    bool otherDataReviewed_ = false;

    QPushButton* exit_;
    QPushButton* openOther_;
    QPushButton* closeOther_; // in its place while the other data are shown
    StudentPanel* student_;
    std::array<FamilyPanel*, 3> family_;
    OtherDataPanel* otherData_;
    QStackedWidget* below_; // the family, or the other data over it
    QScrollArea* familyArea_;
};

} // namespace fichero
