#include "temp/results/lab_tables.h"

namespace fichero::lab {

const Table<ResultFile>& pdfresul() {
    using R = ResultFile;
    static const auto table = Table<R>("pdfresul", {{"asocia", &R::asocia},
                                                    {"interno", &R::interno},
                                                    {"omega", &R::omega},
                                                    {"rut", &R::rut, RutText{}},
                                                    {"nombre", &R::nombre, Text{50}},
                                                    {"feccon", &R::feccon},
                                                    {"tienepdf", &R::tienepdf, Text{1}},
                                                    {"nompdf", &R::nompdf, Text{fileNameWidth}},
                                                    {"tipexarow", &R::tipexarow}})
                                  .indexed({"omega", "rut"});
    return table;
}

const Table<Exam>& instituteTipexa() {
    using R = Exam;
    static const auto table =
        Table<R>("tipexa",
                 {{"omega", &R::omega}, {"rut", &R::rut, RutText{}}, {"descrip", &R::descrip, Text{100}}})
            .addressedByName()
            .indexed({"omega", "rut"});
    return table;
}

const Table<Exam>& tipexa() {
    using R = Exam;
    static const auto table =
        instituteTipexa()
            .plus(
                {{"codigo", &R::codigo, Text{9}}, {"feccon", &R::feccon}, {"marcado", &R::marcado, Text{1}}})
            .indexed({"codigo", "feccon"});
    return table;
}

const Table<LabReport>& examen() {
    using R = LabReport;
    static const auto table =
        Table<R>("examen",
                 {{"rut", &R::rut, RutText{}}, {"omega", &R::omega}, {"informado", &R::informado, Text{2}}})
            .addressedByName()
            .indexed({"omega", "rut"});
    return table;
}

const Table<WebFile>& webPdfresul() {
    static const auto table = [] {
        Table<WebFile> web(pdfresul());
        web.columns.insert(web.columns.begin() + web.position("nombre"),
                           Column<WebFile>("rutvale", &WebFile::rutvale, Text{8}));
        return web;
    }();
    return table;
}

const Table<WebExamList>& filtro() {
    using R = WebExamList;
    static const auto table = Table<R>("filtro", {{"rutvale", &R::rutvale, Text{8}},
                                                  {"examenes", &R::examenes, LongText{}},
                                                  {"omega", &R::omega},
                                                  {"fecha", &R::fecha}})
                                  .indexed({"omega", "rutvale"});
    return table;
}

} // namespace fichero::lab
