/*
 * Turns texts and flags into codes and back through fixed tables: clinics by their place in a
 * list, exams by the start of their text, appointments by two of their fields. The tables are
 * built on first use, stay constant and are handed out by reference. Text that matches no row
 * gives 0 or a blank.
 */
#include "referrals/codes.h"

#include "core/text.h"

namespace fichero {

QString stateOf(const Appointment& appointment) {
    // A blank `ap` decides alone: the report flag is then not looked at.
    if (appointment.ap.trimmed().isEmpty()) return states::scheduled;
    const QString flag = appointment.informado.trimmed();
    if (flag.startsWith(u"NO")) return states::performed;
    return flag.startsWith(u"SI") ? states::reported : QString();
}

const QStringList& clinicTexts() {
    static const QStringList texts{"CONSULTORIO VORESKALIN", "CONSULTORIO TOLVANESKIRAD",
                                   "CONSULTORIO TELMIR PRADUL", "CONSULTORIO LIORN VASKEL",
                                   "CONSULTORIO GRELAN MOSDRU"};
    return texts;
}

qint64 clinicCodeOf(const QString& text) {
    const QString clinic = capitals(text);
    // Codes start at 1: a match at index 2 gives code 3, and clinicTextOf() takes the 1 off again.
    for (qsizetype i = 0; i < clinicTexts().size(); ++i)
        if (clinic.startsWith(clinicTexts()[i])) return i + 1;
    return 0;
}

QString clinicTextOf(qint64 code) {
    // value() answers blank outside the list, so code 0, which becomes index -1, needs no check.
    return clinicTexts().value(code - 1);
}

// Not an offset: 7 goes to 4 and 6 to 5, while other codes pass through unchanged.
qint64 foldedClinicCode(qint64 codconsulto) {
    if (codconsulto == 7) return 4;
    return codconsulto == 6 ? 5 : codconsulto;
}

QString examCodeOf(const QString& text) {
    // The misspelt texts stand in stored referrals.
    static const std::pair<QString, QString> codes[]{
        {"MAMOGRAFIA BILATERAL", "04-01-010"},
        {"ECOTOMGRAFIA MAMARIA", "04-04-012"},
        {"ECOTOMOGRAFIA MAMARIA", "04-04-012"},
        {"ECOTOMOGRAFIA ABDOMINAL", "04-04-003"},
        {"RX DE TORAX SIMPLE", "04-01-009"},
        {"RX TORAX A-L", chestXRayCode},
        {"RX TORAX AP-L", chestXRayCode},
        {"RX DEL PELVIS", "04-01-151"},
        {"RX DE PELVIS", "04-01-151"},
        {"PROY. COMPLEMENTARIA DE MAMAS AXILAR U OTRAS", extraBreastViewCode},
    };
    const QString exam = text.trimmed();
    // The first match wins, so a text that is the start of another must stand after the longer
    // one.
    for (const auto& [start, code] : codes)
        if (exam.startsWith(start)) return code;
    return {};
}

const std::array<Agenda, 4>& agendas() {
    static const std::array<Agenda, 4> all{{{1, tiem01()}, {3, rayo01()}, {6, mamo01()}, {9, mamo02()}}};
    return all;
}

} // namespace fichero
