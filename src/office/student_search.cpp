/*
 * Loads the students into memory under a normalized key and answers searches by testing every
 * typed word against it. Stored names and typed text go through the same searchKey, which is what
 * makes them comparable.
 */
#include "office/student_search.h"

#include "core/text.h"
#include "enrollment/tables.h"

#include <QSet>

namespace fichero {
namespace {

// Capitals, digits and blanks alone: decomposing a letter sets its accent apart.
QString searchKey(const QString& text) {
    // "Peña" becomes PENA and "1.234-k" becomes 1234K, since the split-off accent, the dots and
    // the dash are neither letters nor digits.
    QString key = text.normalized(QString::NormalizationForm_D).toUpper();
    key.removeIf([](QChar c) { return !c.isLetterOrNumber() && c != ' '; });
    return key;
}

} // namespace

StudentSearch::StudentSearch(Database& school) {
    QSet<QString> seen;
    const auto table = matalumno().only({"ano", "patalum", "matalum", "nomalum", "rutalum"});
    // With the latest year first, the row kept for a RUT is the newest and older ones are skipped.
    school.forEach(table, "ORDER BY ano DESC", [&](Student&& student) {
        student.rutalum = capitals(student.rutalum);
        if (student.rutalum.isEmpty() || seen.contains(student.rutalum)) return;
        seen << student.rutalum;
        const QString name = fullName(student.patalum, student.matalum, student.nomalum);
        // The key is built before the student is moved away, because a braced list is evaluated
        // from left to right.
        entries_.push_back({searchKey(name + ' ' + student.rutalum), std::move(student)});
    });
    std::ranges::sort(entries_, {}, &Entry::key);
}

std::vector<Student> StudentSearch::matching(const QString& text) const {
    // Empty text gives no words, and then every student matches.
    const QStringList words = searchKey(text).split(' ', Qt::SkipEmptyParts);
    std::vector<Student> found;
    for (const Entry& entry : entries_)
        if (std::ranges::all_of(words, [&](const QString& word) { return entry.key.contains(word); }))
            found.push_back(entry.student);
    return found;
}

} // namespace fichero
