/*
 * Describes the columns, widths and indexes of the four re-print tables, tying each column to a
 * member of its row type. Each function builds its table on its first call and answers with that
 * same object from then on, so callers may keep the reference.
 */
#include "temp/results/reprint_tables.h"

namespace fichero {
namespace {

// One width for `original` and `pegado`, the two columns here that hold the name of a file of any
// origin.
constexpr Text anyFileName{255};

} // namespace

const Table<StepFlags>& bandera() {
    using R = StepFlags;
    // The starting values go by position, in the order of the members of StepFlags, so a new flag
    // needs its value here too.
    static const auto table = Table<R>("bandera", {{"grabapdf", &R::grabapdf, Text{2}},
                                                   {"ejecutabat", &R::ejecutabat, Text{2}},
                                                   {"enviares", &R::enviares, Text{2}},
                                                   {"cierracmd", &R::cierracmd, Text{2}}})
                                  .startingWith({"NO", "NO", "NO", "NO"});
    return table;
}

const Table<ReprintEntry>& controlpdf() {
    using R = ReprintEntry;
    // The batch file's name and the print's have 30 characters, against 255 for the report's: a
    // long report name does not fit in them unchanged.
    static const auto table = Table<R>("controlpdf", {{"original", &R::original, anyFileName},
                                                      {"comoqueda", &R::comoqueda, Text{30}},
                                                      {"finalpdf", &R::finalpdf, Text{30}},
                                                      {"cargo", &R::cargo, Text{2}},
                                                      {"enviados", &R::enviados, Text{2}},
                                                      {"puntero", &R::puntero},
                                                      {"numris", &R::numris}})
                                  .indexed({"puntero"});
    return table;
}

const Table<PrintLine>& tabla1() {
    static const Table<PrintLine> table("tabla1", {{"nombre", &PrintLine::nombre, Text{printLineWidth}}});
    return table;
}

const Table<QueuedMail>& vacorreo() {
    using R = QueuedMail;
    static const auto table =
        Table<R>("vacorreo", {{"numpacs", &R::numpacs}, {"pegado", &R::pegado, anyFileName}})
            .addressedByName()
            .indexed({"numpacs"});
    return table;
}

} // namespace fichero
