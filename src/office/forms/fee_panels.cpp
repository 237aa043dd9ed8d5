/*
 * Builds the fee, payment and cheque panels and carries values between them and a PaymentSheet.
 * `display` fills the boxes from a sheet and `gather` writes them back; neither works out a fee.
 * Choosing a course, leaving the UF's date or the discount, and adding or removing cheques go out
 * through the callbacks in Actions, whose owner changes the sheet and displays it again. The
 * plan's decimal figures are listed in `figures_`, which pairs each box with its FeePlan member,
 * so both directions walk the same list.
 */
#include "office/forms/fee_panels.h"

#include "core/amounts.h"
#include "core/courses.h"
#include "core/dates.h"
#include "office/fees.h"
#include "ui/choices.h"
#include "ui/leave_guard.h"
#include "ui/parts.h"

namespace fichero {
namespace {

// The arrows stop at the most instalments; a greater number can be typed, and the save refuses it.
class InstalmentsBox : public QSpinBox {
public:
    InstalmentsBox() {
        setObjectName("cantcuotas");
        setRange(0, 99);
    }

    // A step also brings a typed excess back to the limit: with a limit of 10, say, the down arrow
    // at 50 gives min(49, 10) = 10. At 0 a step down asks for -1, which the range turns back into
    // 0.
    void stepBy(int steps) override { setValue(std::min<int>(value() + steps, mostInstalments)); }
};

// Returns the box it was given, so that a box can be locked in the middle of a layout expression.
template <class AnyBox>
AnyBox* locked(AnyBox* box) {
    box->setLocked();
    return box;
}

QLayout* evenly(const std::vector<QLayout*>& parts) {
    std::vector<std::pair<QLayout*, int>> shares;
    for (QLayout* part : parts)
        shares.emplace_back(part, 1);
    return fields(shares);
}

// The action runs as the box is left and has no say in whether it may be, since the guard's answer
// is true once the action returns.
void whenLeft(QWidget* box, const std::function<void()>& action) {
    guardLeaving(box, [action] {
        action();
        return true;
    });
}

} // namespace

// The panels must be built before a sheet is displayed, because `figure` fills `figures_` along
// the way. The cheque panel alone is given the spare height, and focusing the whole puts the
// cursor in the enrollment fee's cash box.
FeePanels::FeePanels(const Actions& actions) {
    QVBoxLayout* panels = column({tariffPanel(actions), coursePanel(actions), paymentPanels(actions)});
    panels->addWidget(chequePanel(actions), 1);
    panels->setContentsMargins({});
    setLayout(panels);
    setFocusProxy(enrollmentCash_);
}

// A box made here is filled and read back with no further code. That includes the locked ones:
// `gather` replaces the plan's figure with what the box holds, so the digits and decimals given
// here must suit that figure.
DecimalBox* FeePanels::figure(const QString& name, Decimal FeePlan::*member, int digits, int decimals) {
    return figures_.emplace_back(new DecimalBox(name, digits, decimals), member).first;
}

QWidget* FeePanels::tariffPanel(const Actions& actions) {
    // The date is handed over as an argument because `gather` leaves it out.
    whenLeft(ufDate_, [this, actions] { actions.leaveUfDate(ufDate_->value()); });
    ufMissing_ = label({});
    ufMissing_->setObjectName("sinuf");
    ufMissing_->setStyleSheet("color: #b3261e;");

    using P = FeePlan;
    auto* grid = new QGridLayout;
    grid->addLayout(field("VALOR MATRICULA $", figure("valmatricula", &P::valmatricula, 6)), 0, 0);
    grid->addLayout(field("ARANCEL ANUAL (UF) BASICA", locked(figure("ufanubas", &P::ufanubas, 4, 4))), 0, 1);
    grid->addLayout(field("ARANCEL ANUAL (UF) MEDIA", locked(figure("ufanumed", &P::ufanumed, 4, 4))), 0, 2);
    grid->addLayout(field("FECHA UF", ufDate_), 0, 3);
    grid->addLayout(field("UF DEL DIA", figure("ufdia", &P::ufdia, 6, 2)), 0, 4);
    grid->addLayout(field("MENSUAL bas.$", locked(figure("menbasica", &P::menbasica, 9))), 1, 0);
    grid->addLayout(field("ANUAL bas. $", locked(figure("anubasica", &P::anubasica, 9))), 1, 1);
    grid->addLayout(field("MENSUAL Med.$", locked(figure("menmedia", &P::menmedia, 9))), 1, 2);
    grid->addLayout(field("ANUAL Med. $", locked(figure("anumedia", &P::anumedia, 9))), 1, 3);
    grid->addWidget(ufMissing_, 1, 4, Qt::AlignTop);
    return panel("valores", {}, grid);
}

QWidget* FeePanels::coursePanel(const Actions& actions) {
    courses_ = dropDown("cursos", courseNames(), actions.chooseCourse);
    course_->keepWhole();
    reason_->keepWhole();
    DecimalBox* discount = locked(figure("menporcen", &FeePlan::menporcen, 3, DecimalBox::asItComes));
    // Read-only, but leaving it prices the course again, so Tab must reach it.
    discount->setFocusPolicy(Qt::StrongFocus);
    whenLeft(discount, actions.leaveDiscount);
    return panel("arancel", {},
                 column({
                     evenly({field("CURSO ALUMNO", row({locked(course_), courses_})),
                             field("DESCRIPCION MOTIVO DESCUENTO", reason_)}),
                     evenly({field("ARANCEL ANUAL $", locked(figure("apagar", &FeePlan::apagar, 9))),
                             field("(-) Descuento %", discount),
                             field("TOTAL ANUAL $", locked(figure("final", &FeePlan::final, 9)))}),
                 }));
}

QLayout* FeePanels::paymentPanels(const Actions& actions) {
    const auto cashAndCheques = [&](const QString& paga, DecimalBox* cash, DecimalBox* inCheques) {
        // The handler keeps its own copies of `actions` and `paga`, since the Actions passed to
        // the constructor may be gone by the time the button is pressed.
        QPushButton* enter = button("ingche", "Ing.Cheq.", [actions, paga] { actions.enterCheques(paga); });
        return evenly({field("EFECTIVO $", cash), field("CHEQUES $", row({locked(inCheques), enter}))});
    };
    return row({
        panel(kind::enrollmentFee, "Arancel basico: FORMA DE PAGO",
              column({cashAndCheques(kind::enrollmentFee, enrollmentCash_, enrollmentCheques_), Stretch{}})),
        panel(
            kind::annualFee, "Arancel Anual: FORMA DE PAGO",
            column({cashAndCheques(kind::annualFee, annualCash_, annualCheques_),
                    evenly({field("TARJETA CREDITO $", creditCard_), field("TARJETA DEBITO $", debitCard_)}),
                    planLine()})),
    });
}

// Under the annual fee's payments, which it is about, so that the cheques have the panels' whole width.
QLayout* FeePanels::planLine() {
    QCheckBox* coupons = checkBox("concup", "Con Cuponera");
    coupons->setChecked(true);
    makeOneChoice({coupons});
    instalments_ = new InstalmentsBox;
    return evenly({field("COMO CANCELA", coupons), field("Cantidad de Cuotas", instalments_),
                   field("Dia de Pago", locked(paymentDay_))});
}

QWidget* FeePanels::chequePanel(const Actions& actions) {
    const Table<Cheque>& table = cheques();
    grid_ = new Grid("muescheque", {{"Pago", table.width("paga")},
                                    {"NºCheque", table.width("nroche"), Qt::AlignRight},
                                    {"Fec.Vcto.", 9},
                                    {"T.", table.width("tipche")},
                                    {"Banco", table.width("banche")},
                                    {"Valor $", amountLength(table.width("valche")), Qt::AlignRight},
                                    {"Plaza", table.width("plache")}});
    grid_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    grid_->keepRowsInView(3);
    // Beside the student there is no room for the place: it scrolls.
    grid_->keepInView(6);
    grid_->setToolTip("Doble clic o Enter en «Pago» elimina el cheque.");
    // The line counts within `gridRows_`, not within the sheet's own list. The cheque is copied
    // before it is passed on, because its removal can display the sheet again and so replace
    // `gridRows_` while this call is still running.
    grid_->onActivated([this, actions](int line, int cell) {
        if (cell == 0) actions.removeCheque(Cheque(gridRows_[line]));
    });
    return panel("detalle", "Detalle de Cheques", column({grid_}));
}

// Overwrites whatever is typed in the boxes, so the owner must gather first to keep it.
void FeePanels::display(const PaymentSheet& sheet) {
    const FeePlan& plan = sheet.plan;
    for (const auto& [box, member] : figures_)
        box->setValue(plan.*member);
    ufDate_->setValue(plan.fecufdia);
    ufMissing_->setText(sheet.ufMissing ? "No hay UF\npara esa fecha." : "");
    course_->setValue(plan.curso);
    // A course that is not in the list gives -1, which leaves the drop-down with nothing chosen
    // while the locked box beside it still shows the name.
    courses_->setCurrentIndex(courses_->findText(plan.curso));
    courses_->setEnabled(!sheet.repeats);
    reason_->setValue(sheet.discountReason);
    enrollmentCash_->setValue(sheet.enrollmentPayment.cash);
    annualCash_->setValue(sheet.annualPayment.cash);
    creditCard_->setValue(sheet.annualPayment.creditCard);
    debitCard_->setValue(sheet.annualPayment.debitCard);
    instalments_->setValue(static_cast<int>(plan.cantcuotas));
    paymentDay_->setValue(plan.diapago);
    displayCheques(sheet);
}

// The two totals are summed from the sheet's cheques each time and are not read back. `gridRows_`
// must be filled before `setRows`, because the cell function reads from it. The order of the texts
// there must stay that of the columns in `chequePanel`.
void FeePanels::displayCheques(const PaymentSheet& sheet) {
    enrollmentCheques_->setValue(sheet.inCheques(kind::enrollmentFee));
    annualCheques_->setValue(sheet.inCheques(kind::annualFee));
    gridRows_ = chequesByDueDate(sheet);
    grid_->setRows(gridRows_.size(), [this](int line, int cell) {
        const Cheque& c = gridRows_[line];
        return QStringList{
            c.paga,  QString::number(c.nroche), dateText(c.fecche), c.tipche, c.banche, amountText(c.valche),
            c.plache}[cell];
    });
}

// The course and the cheques are left alone too: they change in the sheet itself, through the
// callbacks.
void FeePanels::gather(PaymentSheet& sheet) const {
    for (const auto& [box, member] : figures_)
        sheet.plan.*member = box->value();
    sheet.plan.cantcuotas = instalments_->value();
    sheet.plan.diapago = paymentDay_->value();
    sheet.discountReason = reason_->value();
    // Each payment is replaced whole. The enrollment fee has boxes for cash and cheques but none
    // for cards, so just its cash is given; the annual fee's values go in the order cash, credit
    // card, debit card.
    sheet.enrollmentPayment = {enrollmentCash_->value()};
    sheet.annualPayment = {annualCash_->value(), creditCard_->value(), debitCard_->value()};
}

} // namespace fichero
