#include "temp/results/price_programs.h"
#include "temp/results/price_tables.h"

namespace fichero {
namespace {

const QString modelExam = "05-01-110";
const std::pair<QString, QString> newExams[]{
    {"05-01-138", "CINTIGRAFIA DE GLANDULAS SALIVALES"},
    {"05-01-139", "DACRIOCINTIGRAFIA"},
};

void addExams(BatchRun& run) {
    Database& centre = run.connect(Db::centro);
    std::vector<Price> added;
    for (Price& price : centre.select(precios(), Sql("WHERE codigo = ?", modelExam)))
        for (const auto& exam : newExams) {
            std::tie(price.codigo, price.descrip) = exam;
            added.push_back(price);
        }
    centre.insertAll(precios(), added);
}

} // namespace

BatchProgram conticarga() {
    return {"conticarga",
            insertsAgain("Agrega dos exámenes a cada lista de precios que tiene el " + modelExam), addExams};
}

} // namespace fichero
