/*
 * Matches the result files found in a folder against the laboratory's index and works out what the
 * web still lacks. `indexResults` records unknown files, marks their exams and answers with the
 * waiting rows; once these are on the web, `markPublished` stores the marks that
 * `WaitingResult::published` computes. The two are separate transactions with the publishing
 * between them, so a run that stops midway leaves its rows waiting for the next.
 */
#include "temp/results/result_index.h"

#include <set>

namespace fichero::lab {
namespace {

// Called inside the transaction of `indexResults`, so that a file is never in the index without
// its exams being marked.
void recordNew(Database& laboratory, const std::vector<ResultFile>& files) {
    std::vector<Exam> exams;
    std::vector<LabReport> reports;
    for (const Petition& petition : files) {
        exams.push_back({petition});
        exams.back().marcado = "I";
        reports.push_back({petition, "SI"});
    }
    laboratory.insertAll(pdfresul(), files);
    // The petition number names the exams of the file, whatever RUT its name gives.
    laboratory.updateAll(tipexa().only({"marcado"}), exams,
                         tipexa().only({"omega", "rut"}).namingRowsBy({"omega"}));
    laboratory.updateAll(examen().only({"informado"}), reports,
                         examen().only({"omega", "rut"}).namingRowsBy({"omega"}));
}

} // namespace

// `tienepdf` changes only if the list was needed, while `interno` always ends as `inWebIndex`.
ResultFile WaitingResult::published() const {
    ResultFile file = stored;
    file.interno = inWebIndex;
    if (needsList) file.tienepdf = listPublished;
    return file;
}

std::vector<WaitingResult> indexResults(Database& laboratory, const QStringList& fileNames) {
    return laboratory.transaction([&] {
        // Locked before the read: two runs that read the same index would both add the same file.
        // The containers are all local to this block, so it can run again from its start.
        laboratory.lock(pdfresul());
        std::vector<ResultFile> index = laboratory.select(pdfresul());
        std::set<std::pair<Petition, QString>> known;
        for (const ResultFile& file : index)
            known.emplace(file, file.nompdf.toUpper());

        std::set<Petition> foundAgain;
        std::vector<ResultFile> added;
        for (const QString& name : fileNames) {
            ResultFile file{petitionOf(name)};
            file.nompdf = name;
            if (known.contains({file, name}))
                foundAgain.insert(file);
            else
                added.push_back(file);
        }
        // The new rows join the ones read, so that both go through the same test below.
        recordNew(laboratory, added);
        index.insert(index.end(), added.begin(), added.end());

        std::vector<WaitingResult> waiting;
        for (const ResultFile& file : index) {
            // Found again by petition, not by file: if a petition has two files and one is found
            // again, both rows are offered to the web anew.
            const bool again = foundAgain.contains(file);
            const WaitingResult result{file, again || file.tienepdf == waitsForList,
                                       again || file.interno == waitsForWebIndex};
            // Wider than `needsWebFile`: a row whose `interno` is neither of the two marks also
            // waits, and `published` then settles it as `inWebIndex`.
            if (result.needsList || file.interno != inWebIndex) waiting.push_back(result);
        }
        return waiting;
    });
}

void markPublished(Database& laboratory, const std::vector<WaitingResult>& results) {
    std::vector<ResultFile> changed;
    for (const WaitingResult& result : results) {
        const ResultFile file = result.published();
        // A result that was only found again may already hold both marks, and then there is
        // nothing to write.
        if (file.interno != result.stored.interno || file.tienepdf != result.stored.tienepdf)
            changed.push_back(file);
    }
    // A file is named by its petition and its name, whatever RUT its row holds.
    laboratory.updateAll(pdfresul().only({"interno", "tienepdf"}), changed,
                         pdfresul().only({"omega", "rut", "nompdf"}).namingRowsBy({"omega", "nompdf"}));
}

} // namespace fichero::lab
