// What the name of a result file says, as in "LAB_09876543-3_1234567-20240315.PDF".
#pragma once

#include "core/rut.h"

#include <QDate>
#include <QString>

#include <optional>

namespace fichero {

// The laboratory's order for one patient.
struct Petition {
    qint64 omega = 0;
    QString rut;

    // The file name gives the RUT in capitals; the laboratory's rows may hold its "k".
    bool operator<(const Petition& other) const {
        return omega != other.omega ? omega < other.omega : rutKey(rut) < rutKey(other.rut);
    }
};

// Any name gives some petition, if only number 0 of a RUT that is none.
Petition petitionOf(const QString& fileName);

// The empty date if the name holds none that exists.
QDate resultDateOf(const QString& fileName);

// The eight digits of the body of a RUT written with its dots.
QString rutDigits(const QString& rut);

// The number that the text begins with, or 0. Nothing if it has too many digits to be held.
std::optional<qint64> leadingNumber(const QString& text);

} // namespace fichero
