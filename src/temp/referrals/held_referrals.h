// Referrals of either database, worked on in memory and written back only where they changed.
#pragma once

#include "referrals/web_tables.h"
#include "temp/referrals/exams.h"

namespace fichero {

// What the jobs keep up to date in a referral: its state, the date and hour of its exam, and their mark.
using Standing = std::tuple<QString, QDate, QString, QString>;

inline auto standing(Referral& row) {
    return std::tie(row.estado, row.fecexa, row.horexa, row.marca2);
}

inline auto standing(CentreReferral& row) {
    return std::tie(row.estado, row.feccon, row.hora, row.marca2);
}

template <class Row>
class HeldReferrals {
public:
    struct Held : Row {
        Standing asRead;
        bool added = false;
    };

    // Holds the rows of `clauses`, with the `columns` filled.
    HeldReferrals(Database& database, const Table<Row>& columns, const Sql& clauses) : database_(database) {
        database.forEach(columns, clauses, [&](Row&& row) { hold(std::move(row), false); });
    }

    // The rows of that patient and exam that pass `test`, in the order read or added. Valid until add().
    template <class Test>
    std::vector<Row*> find(const PatientExam& key, Test test) {
        std::vector<Row*> found;
        for (const size_t place : places_.value(key))
            if (test(rows_[place])) found.push_back(&rows_[place]);
        return found;
    }

    void add(Row row) { hold(std::move(row), true); }

    // Sets the columns of `written` on the changed rows, which `key` and `condition` find, and inserts the
    // added rows into `whole`. A row without a RUT was found by no patient of its own: made once, it is
    // never written over, since what found it was only another row without one.
    void save(const Table<Row>& whole, const QStringList& written, const Table<Held>& key,
              const Sql& condition = {}) && {
        std::vector<Row> added;
        for (const Held& held : rows_)
            if (held.added) added.push_back(held);
        std::erase_if(rows_, [](Held& held) {
            return held.added || standing(held) == held.asRead || isEmptyRut(held.rut);
        });

        database_.transaction([&] {
            database_.updateAll(Table<Held>(whole).only(written), rows_, key, condition);
            database_.insertAll(whole, added);
        });
    }

private:
    void hold(Row&& row, bool added) {
        places_[{row.rut, row.codigo}].push_back(rows_.size());
        Standing asRead = standing(row);
        rows_.push_back({std::move(row), std::move(asRead), added});
    }

    Database& database_;
    std::vector<Held> rows_;
    QHash<PatientExam, std::vector<size_t>> places_;
};

} // namespace fichero
