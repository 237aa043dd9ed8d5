// The four pages of a student's record, as the wizard's two editions and the staff form show them.
#pragma once

#include "enrollment/wizard.h"

#include <QStackedWidget>

class QPushButton;

namespace fichero {

class HealthPanel;
class RecordPanel;
class SituationPanel;

class RecordPages : public QStackedWidget {
public:
    // How the three windows differ. What is left empty is not on the pages.
    struct Edition {
        QString courseYear;
        bool courseEditable = false;
        std::function<void()> back;              // "PAGINA ANTERIOR" on page 1
        std::function<bool()> mayLeaveFirstPage; // asked by "PAGINA SIGUIENTE" on page 1
        std::function<void()> send;              // the closing text and "ENVIAR Y FINALIZAR"
        std::optional<QString> webAddress; // the declaration, which ends with it and holds back the sending
    };

    // Of a window that holds the pages under its banner.
    static constexpr QSize windowSize{1290, 610};

    explicit RecordPages(const Edition& edition);

    void setMeasures(const Measures& measures);

    // Shows page 1 with this record, and nothing of an earlier one.
    void open(const Prefill& prefill);

    // What the pages hold, under the enrollment id that they were opened with.
    StudentRecord gather() const;

private:
    void addPage(const std::vector<RecordPanel*>& panels, QPushButton* back, QPushButton* next,
                 QWidget* beside = nullptr);
    QPushButton* pageButton(int step, const std::function<bool()>& mayTurn = {});
    void turnTo(int page);

    std::vector<RecordPanel*> panels_;
    HealthPanel* health_;
    SituationPanel* situation_;
    qint64 enrollmentId_ = 0;
};

} // namespace fichero
