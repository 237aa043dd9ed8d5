#include "core/rut.h"

#include "core/text.h"

#include <array>

namespace fichero {

QChar DigitoRut(const QString& rut) {
    // One weight for each position of the body; the dots weigh nothing.
    constexpr std::array weights{3, 2, 0, 7, 6, 5, 0, 4, 3, 2};
    int sum = 0;
    for (qsizetype i = 0; i < std::min<qsizetype>(rut.size(), weights.size()); ++i)
        if (rut[i] >= '0' && rut[i] <= '9') sum += weights[i] * rut[i].digitValue();
    return QLatin1Char("0K987654321"[sum % 11]);
}

bool passesRutCheck(const QString& rut) {
    const QString text = capitals(rut);
    return text.size() != rutLength || text.back() == DigitoRut(text);
}

} // namespace fichero
