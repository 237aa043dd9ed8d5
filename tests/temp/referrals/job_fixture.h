// The three databases of the referral programs, and short ways to fill them.
#pragma once

#include "core/dates.h"
#include "referrals/codes.h"
#include "support/installation_test.h"
#include "temp/referrals/local_tables.h"

namespace fichero {

using testing::ElementsAre;
using testing::IsEmpty;

inline const QString mammogram = "04-01-010";

// The day comes first: 02/03/2022 is 2 March.
inline QDate on(const char* date) {
    return dateFromText(date);
}

// A mammogram as a user of the first clinic enters it.
inline Referral referral(const QString& rut, qint64 number, const char* entered = "01/03/2022",
                         const QString& mark = "NU") {
    // The same mark goes into both mark columns, so a test that needs them to differ changes one
    // through with(). The exam date is left out, which the programs' results show as 1900-01-01.
    return {.rut = rut,
            .codigo = mammogram,
            .examen = "MAMOGRAFIA BILATERAL",
            .fecing = on(entered),
            .cesfam = clinicTextOf(1),
            .estado = states::entered,
            .marca1 = mark,
            .marca2 = mark,
            .unico = number};
}

// Returns a changed copy, so calls can be nested to set several fields. The value has a type of
// its own, which lets a literal be assigned to a QString field.
template <class Row, class Member, class Value>
Row with(Row row, Member Row::*member, const Value& value) {
    row.*member = value;
    return row;
}

// A mammogram of the agreement, whose appointment stands in `mamo01`.
inline CentreExam exam(const QString& rut, const char* date) {
    // The hour 08:00 differs from an appointment's 11:15, so expected rows show where an hour came
    // from.
    return {.rut = rut,
            .feccon = on(date),
            .hora = "08:00",
            .codigo = mammogram,
            .eleccion = 6,
            .codisa = agreementCode};
}

// The two last arguments decide the state: neither gives CITADO, an X in ap gives REALIZADO, and
// an X with "SI" gives INFORMADO.
inline Appointment appointment(const QString& rut, const char* date, const QString& ap = {},
                               const QString& reported = "NO") {
    return {rut, mammogram, on(date), "11:15", ap, reported};
}

class JobFixture : public InstallationTest {
protected:
    JobFixture() : InstallationTest({Db::portal, Db::centro, Db::local}) {}

    // A failed run is reported with the detail of its last message, and the test goes on.
    void run(const QString& program, const QStringList& options = {}) {
        EXPECT_EQ(runBatchProgram(program, options), 0)
            << program << ": " << (messages.shown.empty() ? "" : messages.shown.back().detail);
    }

    void addAtFirstClinic(const QStringList& ruts) {
        for (const QString& rut : ruts)
            centre.insert(paciencorpo(), {rut, on("01/01/2020"), 1, "VORESKALIN"});
    }

    QStringList web(const Sql& query) { return rows(query, Db::portal); }
    QStringList atCentre(const Sql& query) { return rows(query, Db::centro); }

    QStringList webStates() {
        return web("SELECT unico, estado, fecexa, horexa, marca2 FROM polis ORDER BY unico, rut, fecexa");
    }
    // Ordered by row number, so rows appear in the order they were inserted.
    QStringList centreStates() {
        return atCentre("SELECT rut, estado, feccon, hora, marca2 FROM controlcorpo ORDER BY rowid");
    }

    // These references are bound after the base class has been constructed, which db() needs.
    Database& portal = db(Db::portal);
    Database& centre = db(Db::centro);
    Database& local = db(Db::local);
};

} // namespace fichero
