#include "temp/results/web_results.h"

#include "core/text.h"

#include <algorithm>
#include <set>

namespace fichero::lab {
namespace {

constexpr int listedLength = 24;

// The web knows a petition by its number and the digits of its RUT.
using WebPetition = std::pair<qint64, QString>;
using ExamLists = std::map<Petition, QString>;

WebPetition onWeb(const Petition& petition) {
    return {petition.omega, rutDigits(petition.rut)};
}

// One read for all the results, in place of one for each.
Sql petitionsAround(const std::vector<WaitingResult>& results) {
    const auto number = [](const WaitingResult& result) { return result.stored.omega; };
    const auto [least, greatest] = std::ranges::minmax_element(results, {}, number);
    return Sql("WHERE omega BETWEEN ? AND ?", number(*least), number(*greatest));
}

// The range of numbers may span years of other petitions, which are not kept. A petition's exams are listed
// in the order of their descriptions: the order that an engine returns them in changes as its rows are
// updated, and a list that differs from the last one is published again.
ExamLists examListsOf(Database& database, const std::vector<WaitingResult>& results) {
    std::set<Petition> wanted;
    for (const WaitingResult& result : results)
        wanted.insert(result.stored);

    std::map<Petition, QStringList> descriptions;
    database.forEach(instituteTipexa(), petitionsAround(results), [&](const Exam& exam) {
        if (wanted.contains(exam)) descriptions[exam] << exam.descrip.trimmed().left(listedLength);
    });
    ExamLists lists;
    for (auto& [petition, listed] : descriptions) {
        std::ranges::sort(listed);
        lists[petition] = '/' + listed.join('/');
    }
    return lists;
}

ExamLists examListsOf(const ResultSources& sources, const std::vector<WaitingResult>& results) {
    if (results.empty()) return {};
    ExamLists lists = examListsOf(sources.laboratory, results);
    lists.merge(examListsOf(sources.institute, results));
    return lists;
}

std::set<WebPetition> withdrawnOn(Database& laboratory, QDate day) {
    std::set<WebPetition> withdrawn;
    laboratory.forEach(
        tipexa(), Sql("WHERE codigo = ? AND feccon >= ? AND feccon < ?", withdrawnExam, day, day.addDays(1)),
        [&](const Exam& exam) { withdrawn.insert(onWeb(exam)); });
    return withdrawn;
}

void addLists(Database& web, const std::vector<WaitingResult>& results, const ExamLists& lists) {
    std::set<std::tuple<QString, QString, qint64, QDate>> present;
    const auto note = [&](const WebExamList& list) {
        return present.emplace(list.rutvale, rightTrimmed(list.examenes), list.omega, list.fecha).second;
    };
    web.forEach(filtro(), petitionsAround(results), note);

    std::vector<WebExamList> missing;
    for (const WaitingResult& result : results) {
        const ResultFile& file = result.stored;
        const auto listed = lists.find(file);
        const WebExamList list{rutDigits(file.rut),
                               ' ' + (listed == lists.end() ? QString() : listed->second), file.omega,
                               resultDateOf(file.nompdf)};
        if (result.needsList && note(list)) missing.push_back(list);
    }
    web.insertAll(filtro(), missing);
}

void addFiles(Database& web, const std::vector<WaitingResult>& results) {
    std::set<std::tuple<qint64, QString, QString>> present;
    const auto note = [&](const WebFile& file) {
        return present.emplace(file.omega, file.rutvale, file.nompdf.toUpper()).second;
    };
    web.forEach(webPdfresul().only({"omega", "rutvale", "nompdf"}), petitionsAround(results), note);

    std::vector<WebFile> missing;
    for (const WaitingResult& result : results) {
        WebFile file{result.published(), rutDigits(result.stored.rut)};
        file.interno = waitsForWebIndex; // the web's copy keeps the mark that it was taken with
        file.nombre = " ";
        file.nompdf = file.nompdf.toUpper();
        if (result.needsWebFile && note(file)) missing.push_back(file);
    }
    web.insertAll(webPdfresul(), missing);
}

void takeOff(Database& web, const std::set<WebPetition>& withdrawn) {
    for (const auto& [omega, digits] : withdrawn) {
        const Sql petition("WHERE omega = ? AND rutvale = ?", omega, digits);
        web.remove(filtro(), petition);
        web.remove(webPdfresul(), petition);
    }
    // An existing server may hold rows that were left with this marker, half published.
    web.execute(Sql("UPDATE pdfresul SET nompdf = UPPER(nompdf), nombre = ? WHERE nombre = ?", " ", "NUEVO"));
}

} // namespace

Publication publishResults(Database& web, const ResultSources& sources,
                           const std::vector<WaitingResult>& results, QDate today) {
    const std::set<WebPetition> withdrawn = withdrawnOn(sources.laboratory, today);
    std::vector<WaitingResult> shown = results;
    std::erase_if(shown,
                  [&](const WaitingResult& result) { return withdrawn.contains(onWeb(result.stored)); });
    // Before the lock: on some servers it also keeps the patients from reading their results.
    const ExamLists lists = examListsOf(sources, shown);

    // The lock keeps another run from adding the same rows meanwhile. Each result is a transaction of its
    // own, so that one that the web refuses keeps no other off it.
    Publication publication;
    bool takenOff = false;
    try {
        web.transaction([&] {
            web.lock(filtro());
            takeOff(web, withdrawn);
        });
        takenOff = true;
        for (const WaitingResult& result : results)
            if (withdrawn.contains(onWeb(result.stored))) publication.withdrawn.push_back(result);
        for (const WaitingResult& result : shown) {
            try {
                web.transaction([&] {
                    web.lock(filtro());
                    addLists(web, {result}, lists);
                    addFiles(web, {result});
                });
                publication.published.push_back(result);
            } catch (const BusyError&) {
                throw;
            } catch (const DatabaseError& error) {
                publication.refused.emplace_back(result, error);
            }
        }
    } catch (const BusyError& busy) {
        publication.stopped = busy;
        const size_t tried = publication.published.size() + publication.refused.size();
        if (takenOff)
            publication.unpublished.assign(shown.begin() + static_cast<std::ptrdiff_t>(tried), shown.end());
        else
            publication.unpublished = results;
    }
    return publication;
}

} // namespace fichero::lab
