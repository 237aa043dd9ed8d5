// What the centre observed about a patient, and a clinic's own note on one.
#pragma once

#include "data/database.h"

#include <QDateTime>

namespace fichero {

// The patient's first one, whichever request or clinic it was about; blank when there is none.
QString centreObservation(Database& portal, const QString& rut);

// With the stamps of its earlier saves; blank when there is none.
QString clinicNote(Database& portal, const QString& rut, qint64 clinicCode);

// The text followed by who saves it, and when.
QString stampedNote(const QString& text, const QString& author, const QDateTime& now);

// Throws, writing nothing, for a patient without a RUT: the note is kept by RUT and clinic.
void saveClinicNote(Database& portal, const QString& rut, qint64 clinicCode, const QString& note);

} // namespace fichero
