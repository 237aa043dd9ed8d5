#include "temp/results/price_tables.h"

namespace fichero {

const Table<Price>& precios() {
    using R = Price;
    static const std::vector<Column<R>> columns{
        {"tipo", &R::tipo, Text{4}},
        {"plans", &R::plans, Text{20}},
        {"codigo", &R::codigo, Text{10}},
        {"fonasa", &R::fonasa, Text{20}},
        {"consalud", &R::consalud, Text{20}},
        {"descrip", &R::descrip, Text{120}},
        {"valor", &R::valor},
        {"cual", &R::cual, Text{20}},
        {"tipval", &R::tipval, Text{1}},
    };
    static const auto table = Table<R>("precios", columns).indexed({"tipo", "codigo"}).indexed({"codigo"});
    return table;
}

const Table<Insurer>& isapre() {
    static const auto table =
        Table<Insurer>("isapre", {{"codisa", &Insurer::codisa}, {"nomisa", &Insurer::nomisa, Text{60}}})
            .addressedByName();
    return table;
}

const Table<TariffPrice>& fonasa2022() {
    using R = TariffPrice;
    static const Table<R> table("fonasa2022", {{"codigo", &R::codigo, LongText{}}, {"val2022", &R::val2022}});
    return table;
}

const Table<InstituteFee>& rexapar() {
    static const auto table = rprecios().only({"codigo", "descrip", "valor"}).named("rexapar");
    return table;
}

const Table<InstituteFee>& rprecios() {
    using R = InstituteFee;
    static const std::vector<Column<R>> columns{
        {"numero", &R::numero},
        {"codigo", &R::codigo, LongText{}},
        {"libre", &R::libre, LongText{}},
        {"descrip", &R::descrip, LongText{}},
        {"valor", &R::valor},
    };
    static const Table<R> table("rprecios", columns);
    return table;
}

const Table<ExamToNumber>& brenzi() {
    using R = ExamToNumber;
    static const std::vector<Column<R>> columns{
        {"rut", &R::rut, RutText{}},
        {"feccon", &R::feccon},
        {"codigo", &R::codigo, Text{20}},
        {"npeticion", &R::npeticion},
    };
    static const auto table = Table<R>("brenzi", columns).indexed({"rut", "feccon", "codigo"});
    return table;
}

const Table<InsurerMonth>& okey() {
    using R = InsurerMonth;
    static const std::vector<Column<R>> columns{
        {"ano", &R::ano, Text{4}},      {"mes", &R::mes},
        {"codisa", &R::codisa},         {"isapre", &R::isapre, Text{60}},
        {"realizados", &R::realizados}, {"pacientes", &R::pacientes},
        {"pesos", &R::pesos},
    };
    static const Table<R> table("okey", columns);
    return table;
}

} // namespace fichero
