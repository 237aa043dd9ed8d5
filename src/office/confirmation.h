// Confirming that a student is enrolled for the year.
#pragma once

#include "data/database.h"

namespace fichero {

struct ConfirmationLookUp {
    QStringList refusals; // in the order they are shown; none when the student may be confirmed
    QString name;
    QString course;
};

ConfirmationLookUp lookUpForConfirmation(Database& school, const QString& rut);

// Stamps every row of the RUT, whatever its year.
void confirmEnrollment(Database& school, const QString& rut, QDate today);

} // namespace fichero
