/*
 * Prints the consultation's reports from records filled by rule and checks their page counts and
 * text, without opening a window. filledRow goes through a table's column layout and writes a
 * value through each field, and filledRecord joins eight such rows into one record. The caller's
 * text function decides what a test can see: values of full length show whether a layout fits its
 * page, and values named after their column show where each one lands.
 */
#include "consultation/health.h"
#include "consultation/surveys.h"
#include "core/text.h"
#include "enrollment/tables.h"
#include "support/installation_test.h"

namespace fichero {
namespace {

class PrintoutTest : public InstallationTest {};
ON_SQLITE(PrintoutTest);

// Every text column holds `textFor` it, every number the most that 64 bits hold, and every date is set.
template <class Row>
Row filledRow(const Table<Row>& table,
              const std::function<QString(const TableLayout&, const ColumnLayout&)>& textFor) {
    Row row;
    for (const ColumnLayout& column : table.columns) {
        // The variant holds a pointer into row, so writing through it fills the row itself. At
        // most one of the three get_if calls matches; the others return null and are skipped.
        const ColumnLayout::Field field = column.field(&row);
        if (const auto text = std::get_if<QString*>(&field)) **text = textFor(table, column);
        if (const auto number = std::get_if<qint64*>(&field)) **number = std::numeric_limits<qint64>::max();
        if (const auto date = std::get_if<QDate*>(&field)) **date = QDate(2000, 12, 28);
    }
    return row;
}

StudentRecord filledRecord(const std::function<QString(const TableLayout&, const ColumnLayout&)>& textFor) {
    // The rows are given by position and must keep the order of StudentRecord's members.
    return {filledRow(matalumno(), textFor), filledRow(matapoderado(), textFor),
            filledRow(matmadre(), textFor),  filledRow(matpadre(), textFor),
            filledRow(matextras(), textFor), filledRow(matotros(), textFor),
            filledRow(masalum(), textFor),   filledRow(encuestas(), textFor)};
}

// Every text as long as its column, in the widest letter, both as one word that breaks anywhere and as words.
TEST_P(PrintoutTest, EachLayoutFitsOnePageWithTheLongestValues) {
    for (const QString filler : {"W", "WALDO MONDACA "}) {
        StudentRecord record = filledRecord([&](const TableLayout& table, const ColumnLayout& column) {
            // Columns of width 1 hold a mark, X in encuestas and S elsewhere. Other texts are
            // repeated and then cut to the width: at 20, the 14 characters of the second filler
            // give "WALDO MONDACA WALDO ".
            if (column.width == 1) return QString(table.name == "encuestas" ? "X" : "S");
            if (column.name.contains("rut")) return QString("44.172.635-K");
            return filler.repeated(column.width).left(column.width);
        });
        record.student.sexo = "M";
        db().remove(matalumno());
        db().remove(matotros());
        db().insert(matalumno(), record.student);
        db().insert(matotros(), record.other);
        const Student& student = record.student;
        Enrollee who{student, record.guardian, fullName(student.patalum, student.matalum, student.nomalum),
                     "SEGUNDO BASICO"};

        printer.printOnDefault(recordReports(record, who.course, "Alumno Antiguo"));
        printer.printOnDefault({exitAuthorisation(who, who.guardianPhone(), clock.today()),
                                clothesAuthorisation(who), certificate(who)});
        printer.printOnDefault(saveHealthSheet(db(), who, record.health));
        for (const SurveyQuestion& question : surveyQuestions(who.course))
            printer.printOnDefault({surveyReport(who, question, record.survey)});
        printer.printOnDefault({surveyReport(who, surveyQuestions("TERCERO MEDIO").back(), record.survey)});

        // Two record sheets, three slips, two health sheets, four surveys of SEGUNDO BASICO and
        // one of TERCERO MEDIO make 12.
        ASSERT_EQ(printer.printed.size(), 12U);
        for (const Print& print : printer.take())
            EXPECT_EQ(print.pages.size(), 1) << print.layout << " with " << filler;
    }
}

TEST_P(PrintoutTest, TheRecordPrintsEachTextUnderItsOwnPerson) {
    StudentRecord record = filledRecord([](const TableLayout& table, const ColumnLayout& column) {
        // Each text tells its source by two letters of the table and the column name: rutmad in
        // matmadre becomes ma.rutmad, so a value printed under another person is noticed.
        return column.width == 1 ? "N" : table.name.mid(3, 2) + '.' + column.name;
    });
    record.student.sexo = "F";
    record.guardian.telpar = 11;
    // The 0 must print as nothing, which makes the expected line read "Teléfono 11 13".
    record.mother.telpar = 0;
    record.father.telpar = 13;
    // Among marks that are otherwise N, these two S make Incompleta stand before the father's
    // univobs alone and ISAPRE beside the guardian.
    record.father.education[2].incomplete = record.other.guardianInsurance.isapre = "S";
    record.extras.pickUp[2].phone = 33;
    printer.printOnDefault(recordReports(record, "KINDER", "Alumno Nuevo"));

    const QString text = printer.printed.at(0).text() + printer.printed.at(1).text();
    for (const QString part :
         {"KINDER", "Alumno Nuevo", "al.patalum RUT al.rutalum", "Sexo FEMENINO Nacionalidad ex.alumnacio",
          "al.currep", "al.vivecon", "al.coleproced", "ap.nomapo ma.nommad pa.nompad",
          "ap.rutapo ma.rutmad pa.rutpad", "ex.apocivil ex.mamacivil ex.papacivil",
          "ex.aponacio ex.mamanacio ex.papanacio", "Teléfono 11 13 Correo ap.correo ma.correo pa.correo",
          "ap.lugtrab ma.lugtrabajo pa.lugtrabajo", "alumno ot.obsalum", "apoderado ISAPRE ot.obsapo",
          "Universitaria ap.univobs ma.univobs Incompleta pa.univobs", "Alergias ot.aleralum",
          "ot.emernom2 ot.emerparen2", "ex.retrut3 ex.retnom3 ex.retfam3 33"})
        EXPECT_THAT(text, HasText(part));
}

TEST_P(PrintoutTest, ACertificateWithoutAGuardianLeavesLinesToWriteTheGuardianIn) {
    // The {} is a guardian with empty fields, for whom a line to write on must take the place of
    // the name.
    const Enrollee who{{.ano = "2026", .rutalum = "44.172.635-K"}, {}, "EMILIA PAZ", "KINDER"};
    printer.printOnDefault({certificate(who)});
    EXPECT_THAT(printer.take().at(0).text(), HasText("don(ña) ____"));
}

} // namespace
} // namespace fichero
