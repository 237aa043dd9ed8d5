#include "core/amounts.h"

namespace fichero {

QString amountText(Decimal amount, int decimals) {
    QString text = amount.display(decimals);
    for (QChar& c : text)
        c = c == '.' ? u',' : c == ',' ? u'.' : c;
    return text;
}

int amountLength(int digits) {
    return digits + (digits - 1) / 3;
}

std::optional<Decimal> amountFromText(const QString& text) {
    QString whole = text.trimmed().replace(',', '.');
    QString fraction = "0";
    if (const qsizetype last = whole.lastIndexOf('.'); last >= 0 && whole.size() - last <= 3) {
        fraction = whole.mid(last + 1) + '0';
        whole.truncate(last);
    }
    return Decimal::parse(whole.remove('.') + '.' + fraction);
}

} // namespace fichero
