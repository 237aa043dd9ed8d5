// The window in which a clinic follows its referrals.
#pragma once

#include "referrals/clinic_user.h"
#include "referrals/follow_up.h"
#include "referrals/forms/portal_parts.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace fichero {

// Declares a form that keeps its user, an exam code, a state and a vector of lines beside two date
// boxes, a grid and a read-only count.
class Nuevo10 : public Form {
public:
    Nuevo10(const Services& services, const ClinicUser& user, QWidget* parent = nullptr);

private:
    QLayout* filters();
    void generate();
    void exportList();
    void openCell(int row, int column);
    void leaveNotesOpen();

    ClinicUser user_;
    QString examCode_;
    QString state_;
    std::vector<FollowUpLine> lines_;

    DateBox* from_ = new DateBox("desde");
    DateBox* to_ = new DateBox("hasta");
    // It has no initializer here, unlike the boxes, so the constructor must create it.
    Grid* list_;
    TextBox* count_ = shownBox("total", 10);
};

} // namespace fichero
