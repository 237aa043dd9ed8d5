#include "ui/decimal_box.h"

#include "core/amounts.h"

#include <QValidator>

namespace fichero {
namespace {

class AmountValidator : public QValidator {
public:
    AmountValidator(int digits, QObject* owner) : QValidator(owner), digits_(digits) {}

    State validate(QString& text, int& /*cursor*/) const override {
        const auto amount = amountFromText(text);
        const bool fits = amount && amount->toString().section('.', 0, 0).size() <= digits_;
        return fits && !text.contains('-') ? Acceptable : Invalid;
    }

private:
    int digits_;
};

int widthOf(int digits, int decimals) {
    return digits + digits / 6 + (decimals > 0 ? decimals + 1 : 0);
}

} // namespace

DecimalBox::DecimalBox(const QString& name, int digits, int decimals)
    : Box(name, widthOf(digits, decimals), widthOf(digits, decimals)), decimals_(decimals) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setPlaceholderText(amountText({}, decimals));
    setValidator(new AmountValidator(digits, this));
    connect(this, &QLineEdit::textEdited, this, [this](const QString& typed) {
        value_ = amountFromText(typed).value_or(Decimal()).rounded(decimals_);
    });
    connect(this, &QLineEdit::editingFinished, this, [this] { setValue(value_); });
}

void DecimalBox::setValue(Decimal amount) {
    value_ = amount;
    setText(amount.isZero() ? QString() : amountText(amount, decimals_));
}

} // namespace fichero
