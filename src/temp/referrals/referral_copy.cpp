#include "temp/referrals/referral_copy.h"

#include "core/text.h"
#include "temp/referrals/turns.h"

namespace fichero {
namespace {

// A first run copies years of referrals; they go out as they come in.
constexpr size_t copiesHeld = 5000;

Table<Referral> copiedColumns() {
    return polis().without({"libre5", "libre6", "libre7", "libre20", "ciudad", "codigo", "fecexa", "horexa"});
}

CentreReferral copyOf(const Referral& referral, const std::function<QString(const QString&)>& codeOf) {
    const QString paternal = capitals(referral.paterno);
    const QString maternal = capitals(referral.materno);
    const QString given = capitals(referral.nombres);
    const QString exam = referral.examen.trimmed().left(50);
    const qint64 clinic = clinicCodeOf(referral.cesfam);
    return {
        .rut = capitals(referral.rut),
        .nombre = fullName(paternal, maternal, given).left(50),
        .estado = referral.estado.trimmed(),
        .telefono = capitals(referral.telefono),
        .celular = capitals(referral.celular),
        .codigo = codeOf(exam),
        .descrip = exam,
        .unico = referral.unico,
        .codconsul = clinic,
        .nomconsul = clinic == 0 ? QString() : capitals(referral.cesfam),
        .fecing = referral.fecing,
        .pat = paternal.left(15),
        .mat = maternal.left(15),
        .nom = given.left(20),
        .fecnac = referral.fecnac,
        .edad = referral.edad,
        .sexo = referral.sexo.trimmed(),
        .prevision = capitals(referral.prevision),
        .direccion = capitals(referral.direccion),
        .numdir = capitals(referral.numdir),
        .nomprof = capitals(referral.nomprof),
        .prioridad = referral.prioridad.trimmed(),
    };
}

// The request numbers that the centre holds for each patient and exam.
QHash<PatientExam, QList<qint64>> requestsAtCentre(Database& centre, const Sql& period) {
    QHash<PatientExam, QList<qint64>> requests;
    centre.forEach(controlcorpo().only({"rut", "codigo", "unico"}), period, [&](const CentreReferral& row) {
        requests[{row.rut, row.codigo}] << row.unico;
    });
    return requests;
}

} // namespace

Sql notCopied() {
    return Sql("AND (marca1 IS NULL OR marca1 <> ?)", referralMark::copied);
}

Table<Referral> requestNumbered() {
    return polis().only({"rut", "unico"}).namingRowsBy({"unico"});
}

bool isRepeatedRequest(const Referral& referral) {
    // The intake sets both marks, and a state step may write over `marca2` before the referral is copied.
    return referral.marca2.trimmed().startsWith(referralMark::repeated) ||
           referral.marca1 == referralMark::repeated;
}

void copyNewReferrals(Database& portal, Database& centre, QDate since,
                      const std::function<QString(const QString&)>& codeOf) {
    const Sql period = whereSince("fecing", since);
    std::vector<Referral> marks;

    centre.transaction([&] {
        // A transaction that waited for another program's lock runs again from its start.
        marks.clear();
        centre.lock(controlcorpo());
        auto requests = requestsAtCentre(centre, period);
        std::vector<CentreReferral> copies;
        portal.forEach(
            copiedColumns(), period + notCopied() + "ORDER BY unico", [&](const Referral& referral) {
                CentreReferral copy = copyOf(referral, codeOf);
                QList<qint64>& numbers = requests[{copy.rut, copy.codigo}];
                if (!numbers.contains(copy.unico)) {
                    // Patients without a RUT cannot be told apart: another's referral repeats none of theirs.
                    if (!numbers.isEmpty() && !isEmptyRut(copy.rut) && !isRepeatedRequest(referral)) return;
                    numbers << copy.unico;
                    copies.push_back(std::move(copy));
                }
                marks.push_back(
                    {.rut = referral.rut, .marca1 = referralMark::copied, .unico = referral.unico});
                if (copies.size() == copiesHeld) centre.insertAll(controlcorpo(), std::exchange(copies, {}));
            });
        centre.insertAll(controlcorpo(), copies);
    });

    // Each by its own number, since the clinics have gone on entering referrals meanwhile.
    inTurn(portal, [&] { portal.updateAll(polis().only({"marca1"}), marks, requestNumbered(), period); });
}

} // namespace fichero
