#include "ui/decimal_box.h"

#include "core/amounts.h"

#include <QValidator>

namespace fichero {
namespace {

// Whole pesos have no decimals to mark: "3,500" less its last digit is 350, not three and a half.
std::optional<Decimal> typedAmount(QString text, int decimals) {
    if (decimals == 0) text.remove(',').remove('.');
    return amountFromText(text);
}

class AmountValidator : public QValidator {
public:
    AmountValidator(int digits, int decimals, QObject* owner)
        : QValidator(owner), digits_(digits), decimals_(decimals) {}

    State validate(QString& text, int& /*cursor*/) const override {
        const auto amount = typedAmount(text, decimals_);
        const bool fits = amount && amount->toString().section('.', 0, 0).size() <= digits_;
        return fits && !text.contains('-') ? Acceptable : Invalid;
    }

private:
    int digits_;
    int decimals_;
};

int placesOf(int decimals) {
    return decimals == DecimalBox::asItComes ? Decimal::places : decimals;
}

int widthOf(int digits, int decimals) {
    return digits + digits / 6 + (decimals != 0 ? placesOf(decimals) + 1 : 0);
}

QString textOf(Decimal amount, int decimals) {
    QString text = amountText(amount, placesOf(decimals));
    if (decimals == DecimalBox::asItComes) {
        while (text.endsWith('0'))
            text.chop(1);
        if (text.endsWith('.')) text.chop(1);
    }
    return text;
}

} // namespace

DecimalBox::DecimalBox(const QString& name, int digits, int decimals)
    : Box(name, widthOf(digits, decimals), widthOf(digits, decimals)), decimals_(decimals) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setPlaceholderText(textOf({}, decimals));
    setValidator(new AmountValidator(digits, decimals, this));
    connect(this, &QLineEdit::textEdited, this, [this](const QString& typed) {
        value_ = typedAmount(typed, decimals_).value_or(Decimal()).rounded(placesOf(decimals_));
    });
    connect(this, &QLineEdit::editingFinished, this, [this] { setValue(value_); });
}

void DecimalBox::setValue(Decimal amount) {
    value_ = amount;
    setText(amount.isZero() ? QString() : textOf(amount, decimals_));
}

} // namespace fichero
