/*
 * Reads the centre's observation on a patient and keeps a clinic's own note, found again by RUT
 * and clinic. A note carries its author and time inside the text: stampedNote builds that text,
 * and saveClinicNote stores what it is given.
 */
#include "referrals/observations.h"

#include "core/dates.h"
#include "core/failure.h"
#include "core/rut.h"
#include "referrals/web_tables.h"

namespace fichero {
namespace {

Sql noteOf(const QString& rut, qint64 clinicCode) {
    // In controldice the unico column holds the clinic's code, while in polis it holds the number
    // drawn for the request.
    return Sql("WHERE") + rutIs("rut", rut) + Sql("AND unico = ?", clinicCode);
}

} // namespace

QString centreObservation(Database& portal, const QString& rut) {
    return portal.first(controlobs11(), Sql("WHERE") + rutIs("rut", rut)).value_or(Observation{}).obs;
}

QString clinicNote(Database& portal, const QString& rut, qint64 clinicCode) {
    return portal.first(controldice(), noteOf(rut, clinicCode)).value_or(Observation{}).obs.trimmed();
}

QString stampedNote(const QString& text, const QString& author, const QDateTime& now) {
    // The hour has two digits: "Reposo " saved at five past nine begins "Reposo  - Ingresado por"
    // and ends "a las 09:05".
    return text.trimmed() + "  - Ingresado por " + author + " el " + dateText(now.date()) + " a las " +
           now.toString("HH:mm");
}

void saveClinicNote(Database& portal, const QString& rut, qint64 clinicCode, const QString& note) {
    // The note is found again by the patient's RUT: one saved without it would never show again, and each
    // save would add a row of its own.
    if (isEmptyRut(rut))
        throw Failure(
            "La derivación no tiene el RUT del paciente, y sin él su observación no se puede "
            "guardar. No se grabó nada.",
            "Ingrese la derivación de nuevo con el RUT del paciente y grabe la observación en ella.");
    const Observation row{.rut = rut, .unico = clinicCode, .obs = note};
    portal.transaction([&] {
        // Without the lock two stations could both count 0 and insert a row each.
        portal.lock(controldice());
        // The rewrite is limited to obs, so the other columns of the stored row keep their values.
        if (portal.count(controldice(), noteOf(rut, clinicCode)) == 0)
            portal.insert(controldice(), row);
        else
            portal.rewrite(controldice().only({"obs"}), row, noteOf(rut, clinicCode),
                           {"La observación de este paciente cambió en otra estación mientras se escribía.",
                            "Lo escrito sigue en pantalla: al grabar otra vez, se graba sobre ella."});
    });
}

} // namespace fichero
