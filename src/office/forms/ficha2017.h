// The cashier's window: the annual fee of one enrollment, its payments and its documents.
#pragma once

#include "office/forms/fee_panels.h"
#include "platform/report.h"
#include "ui/form.h"

#include <QPushButton>

namespace fichero {

class Ficha2017 : public Form {
public:
    Ficha2017(const Services& services, qint64 unico, const QString& year, const QString& rut,
              const QString& operatorRut, QWidget* parent = nullptr);

private:
    FeePanels::Actions feeActions();
    QLayout* top();
    QWidget* documentsPanel();
    QLayout* buttons();

    // Runs `action` on the sheet as it stands on the screen, and shows what became of it.
    void change(const std::function<void()>& action);
    void save();
    void enableDocuments(const QString& course);

    using DocumentWindow = std::function<void(const Services&, const PaymentSheet&, QWidget*)>;
    void issue(const DocumentWindow& window);
    void showDocuments();
    void print(const std::function<std::vector<Report>()>& reports);

    Database& school() const { return database(Db::colegio); }
    QDate today() const { return services().clock.today(); }

    PaymentSheet sheet_;
    FeePanels* fees_;
    TextBox* contractNumber_ = new TextBox("nrocontrato", 10);
    TextBox* contractDate_ = new TextBox("fecontrato", 10);
    TextBox* enrollmentReceipt_ = new TextBox("bolbas", 10);
    TextBox* annualReceipt_ = new TextBox("bolanu", 10);
    QPushButton* receipt_;
    QPushButton* changeOfClothes_;
    std::vector<QPushButton*> needingAPlan_;
};

} // namespace fichero
