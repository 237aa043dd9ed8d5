/*
 * Follows overdue instalments from the summary by section, through the detail of one section, to
 * the letters for the guardians. The fixture's rows feed Morosidad, whose grid opens Morosidad2 on
 * a double click; from there lists go to the printer or a workbook, and one student's letters go
 * to a PDF and a record in the local database. The tests of Morosidad call generate(), directly or
 * through withEmiliaChosen(), before they open a detail, because it opens from a line of the
 * summary. The expected figures hang together: a change to one row of the fixture can alter grids,
 * percentages, letters and workbooks at once.
 */
#include "enrollment/tables.h"
#include "office/forms/morosidad.h"
#include "office/forms/morosidad2.h"
#include "office/letter_files.h"
#include "platform/files.h"
#include "start/setup.h"
#include "support/installation_test.h"
#include "support/user.h"
#include "support/workbooks.h"

namespace fichero {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

const QString sectionLetters = "IMPRIME CARTAS DE COBRANZA DE TODO EL CURSO";
const QString statementLetter = "IMPRIME CARTAS DE COBRANZA";
const QString pdfLetter = "GENERA CARTA COBRANA DE UN ALUMNO EN PDF";
const QString printing = "Aviso: Genera Pdf paso 1......";
const QString filed = "Aviso: Pdf Generado correctamente....";
const QString exported = "aviso: archivo de morisidad fue exportado a excel, se llama ";

const QString emilia = "40.000.001-K", tomas = "40.000.002-2", withdrawn = "40.000.003-3",
              leon = "40.000.004-4", unlisted = "40.000.005-5", inUnknownSection = "40.000.006-6";

// Builds an instalment of 2023 that is still owed in full: pesos is both its value and its
// balance, and number 3 gives the label 3/10.
Instalment unpaid(const QString& rut, qint64 unico, int number, QDate due, qint64 pesos) {
    return {rut, "2023", number, QString("%1/10").arg(number), due, Decimal(pesos), "N", Decimal(pesos),
            {},  unico};
}

// Worked by hand, at 31/05/2023: in KINDER A Emilia owes 10,000 + 20,000 + 30,000 and Tomás 40,000; in KINDER
// B León owes 200,000. Every other row is there to be left out.
class MorosidadTest : public InstallationTest {
protected:
    // The school's tables are in Db::colegio, but the record of filed letters is kept in
    // Db::local, so the tests need both.
    MorosidadTest() : InstallationTest({Db::colegio, Db::local}) {
        // The number at the end settles the order where debts are equal: with nothing owed,
        // PRE-KINDER (1) comes before KINDER A (2), KINDER B (3) and CUARTO MEDIO (4).
        db().insertAll(
            cursos(),
            {{"CUARTO MEDIO", "A", 4}, {"KINDER", "A", 2}, {"KINDER", "B", 3}, {"PRE-KINDER", "A", 1}});
        // Emilia is twice in KINDER A and León is in two sections; the row entered first is the
        // one that shows, so no debt counts twice. KINDER C is not among the sections, and the
        // student without a RUT must not be matched with the instalment that has none either.
        db().insertAll(cursoformados(), {{"2023", emilia, "KINDER", "A", "ZORVAL", "BRENDAL", "EMILIA"},
                                         {"2023", emilia, "KINDER", "A", "ZORVAL", "BRENDAL", "REPETIDA"},
                                         {"2023", tomas, "KINDER", "A", " ÁLVOR", "ESTAVAL", "TOMÁS"},
                                         {"2023", withdrawn, "KINDER", "A", "DORVELA", "IBRANDO", "PAZ"},
                                         {"2023", leon, "KINDER", "B", "HUERZAL", "JOVERAL", "LEÓN"},
                                         {"2023", leon, "KINDER", "A", "HUERZAL", "JOVERAL", "LEÓN"},
                                         {"2023", inUnknownSection, "KINDER", "C"},
                                         {"2023", "", "KINDER", "A", "SIN", "RUT", "NADIE"},
                                         {"2022", emilia, "PRE-KINDER", "A", "ZORVAL", "BRENDAL", "EMILIA"}});
        // Withdrawal goes by year: the 2022 row does not take Tomás out of the report of 2023.
        db().insertAll(retirados(), {{"2023", withdrawn}, {"2023", withdrawn}, {"2022", tomas}});
        // Guardians are found by id and year. Id 1 has three rows, and INÉS, the first of 2023, is
        // the one named; id 2 has none, so the guardian of Tomás stays blank.
        db().insertAll(matapoderado(), {{1, "2022", "DE", "OTRO", "AÑO"},
                                        {1, "2023", "BRENDAL", "MUÑEZ", "INÉS"},
                                        {1, "2023", "SEGUNDA", "FILA", "IGNORADA"}});

        const QDate march(2023, 3, 5);
        // A paid instalment has its 5,000 as paid and not as balance, hence the swap. It is no
        // debt, but the statement letter still lists it.
        Instalment paid = unpaid(emilia, 1, 4, march, 5'000);
        paid.pagado = "S";
        std::swap(paid.saldo, paid.totpagado);
        Instalment lastYear = unpaid(emilia, 1, 1, QDate(2022, 3, 5), 777);
        lastYear.ano = "2022";
        // Emilia's instalments go in out of order, so the lists have to sort them. One due on
        // 31/05/2023, the date of the report, counts as overdue; one due on 01/06/2023 does not.
        // The amounts to be left out differ, so a wrong total points at its row: 300,001 would
        // mean that the withdrawn student was counted, 300,004 the one in KINDER C.
        db().insertAll(credito(),
                       {unpaid(emilia, 1, 3, QDate(2023, 5, 31), 30'000), unpaid(emilia, 1, 1, march, 10'000),
                        unpaid(emilia, 1, 2, QDate(2023, 3, 20), 20'000),
                        unpaid(emilia, 1, 5, QDate(2023, 6, 1), 7'000), paid, lastYear,
                        unpaid(tomas, 2, 1, QDate(2023, 4, 5), 40'000), unpaid(withdrawn, 3, 1, march, 1),
                        unpaid(leon, 4, 1, march, 200'000), unpaid(unlisted, 5, 1, march, 2),
                        unpaid(inUnknownSection, 6, 1, march, 4), unpaid("", 8, 1, march, 8)});
    }

    // Leaves the year as it stands: the box opens with 2023, and a test that typed another year
    // gets the report of that one.
    void generate() {
        user.fill("fecha", "31052023");
        user.click("Genera Informe");
    }

    // Works the detail of a line of the summary on screen, and leaves it.
    void inDetail(int line, const std::function<void(User&)>& work) {
        // The detail is modal, so work runs while the double click is still waiting, and the click
        // on Salir lets the test go on.
        user.inModal([&] { user.doubleClickCell("muestra", line, 0); },
                     [&](User& detail) {
                         work(detail);
                         detail.click("Salir");
                     });
    }

    void withEmiliaChosen(const std::function<void(User&)>& work) {
        generate();
        inDetail(1, [&](User& detail) {
            detail.doubleClickCell("muestraxx", 2, 0);
            work(detail);
        });
    }

    // Folders are not listed, and a folder that does not exist gives an empty list. The checks
    // that nothing was filed rely on both.
    QStringList filesIn(const QString& folder) const {
        return QDir(home.filePath(folder)).entryList(QDir::Files);
    }
    QString filedText(const QString& rut) const { return pdfText(home.filePath("morosos/" + rut + ".PDF")); }
    QStringList recorded() { return rows("SELECT * FROM aldiamororos", Db::local); }

    Morosidad form{services};
    User user{form};
};
ON_BOTH_ENGINES(MorosidadTest);

TEST_P(MorosidadTest, TheSummaryIsTheSameOnScreenOnPaperAndInTheWorkbook) {
    EXPECT_EQ(user.text("fecha") + ' ' + user.text("ano"), "15/03/2024 2023");
    EXPECT_THAT(user.gridRows("muestra"), IsEmpty());
    generate();
    // A second run replaces the first and does not add to it.
    generate();
    // The largest debt comes first: 200,000 of 300,000 is 66.67 % and 100,000 is 33.33 %.
    EXPECT_THAT(user.gridRows("muestra"), ElementsAre("KINDER|B|200,000|66.67", "KINDER|A|100,000|33.33",
                                                      "PRE-KINDER|A|0|0.00", "CUARTO MEDIO|A|0|0.00"));
    EXPECT_EQ(user.text("total"), "300,000");
    user.expectFitsScreen("morosidad");

    user.click("Exportar a Excel");
    EXPECT_THAT(messages.take(), ElementsAre(exported + "resumen_morosidad.xls y esta ubicado en " +
                                             home.filePath("informes")));
    EXPECT_THAT(workbookRows(home.filePath("informes/resumen_morosidad.xls")),
                ElementsAre("'cursos'|'letra'|'morosidad'|'porcen'", "'KINDER'|'B'|200000|66.67",
                            "'KINDER'|'A'|100000|33.33", "'PRE-KINDER'|'A'|0|0", "'CUARTO MEDIO'|'A'|0|0"));

    // IMPRIME prints the summary already made, so the paper says 2023 although the box now reads
    // 2021.
    user.fill("ano", "2021");
    user.click("IMPRIME");
    ASSERT_THAT(printer.layouts(), ElementsAre("resumen11"));
    EXPECT_TRUE(printer.printed[0].afterDialog);
    EXPECT_THAT(printer.printed[0].text(),
                AllOf(HasText("Año 2023, cuotas vencidas al 31/05/2023"),
                      HasText("KINDER B 200.000 66,67 % KINDER A 100.000 33,33 % PRE-KINDER A 0 0,00 %"),
                      HasText("TOTALES $ 300.000")));

    // Now 2021 is read. Nothing is owed, so the percentages must come out as 0.00 although the
    // total they are taken from is 0.
    generate();
    EXPECT_THAT(user.gridRows("muestra"), ElementsAre("PRE-KINDER|A|0|0.00", "KINDER|A|0|0.00",
                                                      "KINDER|B|0|0.00", "CUARTO MEDIO|A|0|0.00"));
}

TEST_P(MorosidadTest, TheDetailAddsUpToItsLineOfTheSummary) {
    generate();
    inDetail(1, [&](User& detail) {
        EXPECT_EQ(detail.text("curso") + detail.text("letra") + detail.text("ano"), "KINDERA2023");
        // Sorted by student and then by instalment; 40,000 + 10,000 + 20,000 + 30,000 is the
        // 100,000 of the summary line.
        EXPECT_THAT(detail.gridRows("muestraxx"),
                    ElementsAre("ÁLVOR ESTAVAL TOMÁS|40.000.002-2|1/10|05/04/2023|40,000",
                                "ZORVAL BRENDAL EMILIA|40.000.001-K|1/10|05/03/2023|10,000",
                                "ZORVAL BRENDAL EMILIA|40.000.001-K|2/10|20/03/2023|20,000",
                                "ZORVAL BRENDAL EMILIA|40.000.001-K|3/10|31/05/2023|30,000"));
        EXPECT_EQ(detail.text("total"), "100,000");
        detail.click("Exportar a Excel");
        detail.click("IMPRIME");
    });
    EXPECT_THAT(messages.take(), ElementsAre(HasText(exported + "detallemorosidad.xls")));
    // The line of Tomás ends in an empty guardian. Dates and amounts arrive as values, without the
    // quotes that mark text here.
    EXPECT_THAT(
        workbookRows(home.filePath("informes/detallemorosidad.xls")),
        ElementsAre("'nomalum'|'rutalum'|'cuotade'|'fecven'|'valcuo'|'nomapo'",
                    "'ÁLVOR ESTAVAL TOMÁS'|'40.000.002-2'|'1/10'|2023-04-05|40000|",
                    "'ZORVAL BRENDAL EMILIA'|'40.000.001-K'|'1/10'|2023-03-05|10000|'BRENDAL MUÑEZ INÉS'",
                    HasText("|20000|"), HasText("|30000|")));
    ASSERT_THAT(printer.layouts(), ElementsAre("morosas"));
    EXPECT_TRUE(printer.printed[0].afterDialog);
    EXPECT_THAT(
        printer.printed[0].text(),
        AllOf(HasText("KINDER A Año 2023, cuotas vencidas al 31/05/2023"),
              HasText("EMILIA 40.000.001-K BRENDAL MUÑEZ INÉS 3/10 31/05/2023 30.000 TOTALES $ 100.000")));

    // The detail goes by the boxes as they stand, not by the summary on screen.
    user.fill("ano", "2022");
    inDetail(2, [](User& detail) { EXPECT_EQ(detail.text("total"), "777"); });
}

// Where the tables spell a student's RUT or letter otherwise than each other, every list still counts the
// same instalments: Emilia is "-k" in her section and "-K" or "-k" on her instalments, Tomás is in section
// "a", and of TERCERO MEDIO, whose letter is missing, one student's letter is missing and one is a blank.
TEST_P(MorosidadTest, EveryListFindsAStudentHoweverTheTablesSpellHer) {
    const QString emiliaInSection = "40.000.001-k", nullLetter = "40.000.007-7", blankLetter = "40.000.008-8";
    db().execute(Sql("UPDATE cursoformados SET rutalum = ? WHERE rutalum = ?", emiliaInSection, emilia));
    // Only instalment 2 gets the small k, so her 60,000 is complete only if both spellings are
    // found.
    db().execute(Sql("UPDATE credito SET rut = ? WHERE rut = ? AND cuota = 2", emiliaInSection, emilia));
    db().execute(Sql("UPDATE cursoformados SET letra = 'a' WHERE rutalum = ?", tomas));
    db().insert(cursos(), {"TERCERO MEDIO", "", 5});
    db().insertAll(cursoformados(), {{"2023", nullLetter, "TERCERO MEDIO", "", "NULO", "SIN", "LETRA"},
                                     {"2023", blankLetter, "TERCERO MEDIO", " ", "BLANCO", "CON", "LETRA"}});
    // The section and one student get a NULL letter and the other student keeps a blank; all must
    // meet in one line of 3,000 + 4,000 = 7,000.
    db().execute("UPDATE cursos SET letra = NULL WHERE curso = 'TERCERO MEDIO'");
    db().execute(Sql("UPDATE cursoformados SET letra = NULL WHERE rutalum = ?", nullLetter));
    db().insertAll(credito(), {unpaid(nullLetter, 7, 1, QDate(2023, 4, 5), 3'000),
                               unpaid(blankLetter, 8, 1, QDate(2023, 4, 5), 4'000)});

    generate();
    // Shares of 307,000: 200,000 is 65.15 %, 100,000 is 32.57 % and 7,000 is 2.28 %.
    EXPECT_THAT(user.gridRows("muestra"),
                ElementsAre("KINDER|B|200,000|65.15", "KINDER|A|100,000|32.57", "TERCERO MEDIO||7,000|2.28",
                            "PRE-KINDER|A|0|0.00", "CUARTO MEDIO|A|0|0.00"));
    EXPECT_EQ(user.text("total"), "307,000");
    user.click("Exportar a Excel");
    EXPECT_THAT(workbookRows(home.filePath("informes/resumen_morosidad.xls")),
                ElementsAre(HasText("'cursos'"), "'KINDER'|'B'|200000|65.15", "'KINDER'|'A'|100000|32.57",
                            "'TERCERO MEDIO'||7000|2.28", HasText("|0|0"), HasText("|0|0")));

    inDetail(1, [&](User& detail) {
        // Every row shows the RUT as the section's list spells it, also where the instalment has
        // the capital K. The filed PDF takes its name from the same spelling.
        EXPECT_THAT(detail.gridRows("muestraxx"),
                    ElementsAre(HasText(tomas), "ZORVAL BRENDAL EMILIA|40.000.001-k|1/10|05/03/2023|10,000",
                                "ZORVAL BRENDAL EMILIA|40.000.001-k|2/10|20/03/2023|20,000",
                                "ZORVAL BRENDAL EMILIA|40.000.001-k|3/10|31/05/2023|30,000"));
        EXPECT_EQ(detail.text("total"), "100,000");
        detail.click("Exportar a Excel");
        EXPECT_THAT(workbookRows(home.filePath("informes/detallemorosidad.xls")),
                    ElementsAre(HasText("'nomalum'"), HasText("|40000|"), HasText("|10000|"),
                                HasText("|20000|"), HasText("'40.000.001-k'|'3/10'|2023-05-31|30000|")));

        detail.click(sectionLetters);
        detail.doubleClickCell("muestraxx", 3, 0);
        detail.click(statementLetter);
        // The statement covers all five instalments of the year: 10,000 + 20,000 + 30,000 + 5,000
        // + 7,000 = 72,000, of which 5,000 is paid and 67,000 open. The next letter goes to the
        // same file, so this one has to be read first.
        EXPECT_THAT(pdfText(home.filePath("morosos/" + emiliaInSection + ".PDF")),
                    HasText("TOTALES $ 72.000 5.000 67.000"));
        detail.click(pdfLetter);
        // This letter asks only for the overdue 60,000, and it names March once although two
        // instalments fell due in that month.
        EXPECT_THAT(pdfText(home.filePath("morosos/" + emiliaInSection + ".PDF")),
                    HasText("$ 60.000. Meses adeudados: Marzo-Mayo- "));
    });
    // The statement and the PDF letter went to files, so the printer holds just the section's
    // letters, one for Tomás and one for Emilia.
    ASSERT_THAT(printer.layouts(), ElementsAre("cobranza", "cobranza"));
    EXPECT_THAT(printer.printed[1].text(),
                AllOf(HasText("RUT 40.000.001-k"), HasText("$ 60.000. Meses adeudados: Marzo-Mayo- ")));

    inDetail(2, [&](User& detail) {
        EXPECT_EQ(detail.text("curso") + '|' + detail.text("letra"), "TERCERO MEDIO|");
        EXPECT_THAT(detail.gridRows("muestraxx"),
                    ElementsAre("BLANCO CON LETRA|40.000.008-8|1/10|05/04/2023|4,000",
                                "NULO SIN LETRA|40.000.007-7|1/10|05/04/2023|3,000"));
        EXPECT_EQ(detail.text("total"), "7,000");
        detail.click(sectionLetters);
    });
    // The printer was not emptied in between: the two letters of TERCERO MEDIO follow the first
    // two.
    EXPECT_THAT(printer.layouts(), ElementsAre("cobranza", "cobranza", "cobranza", "cobranza"));
}

TEST_P(MorosidadTest, EachDebtorOfTheSectionGetsOneLetter) {
    generate();
    inDetail(1, [](User& detail) {
        // The date of issue only dates the letter. The debt is still that of 31/05/2023, so the
        // 7,000 due on 01/06/2023 are not asked for.
        detail.fill("emision", "05062023");
        detail.click(sectionLetters);
    });
    ASSERT_THAT(printer.layouts(), ElementsAre("cobranza", "cobranza"));
    // Unlike the lists printed with IMPRIME, the letters of a section go out without a dialog.
    EXPECT_FALSE(printer.printed[0].afterDialog);
    EXPECT_THAT(
        printer.printed[0].text(),
        AllOf(HasText(tomas), HasText("$ 40.000. Meses adeudados: Abril- "), Not(HasText("BRENDAL"))));
    EXPECT_THAT(printer.printed[1].text(),
                AllOf(HasText("Divor Uvozud, Junio 05 de 2023"), HasText("BRENDAL MUÑEZ INÉS"),
                      HasText("ZORVAL BRENDAL EMILIA RUT 40.000.001-K Curso KINDER A"),
                      HasText("$ 60.000. Meses adeudados: Marzo-Mayo- "), Not(HasText("05/04/2023"))));
}

// Another family's guardian stands under id 0, which is nobody's: an instalment without an id has no
// guardian.
TEST_P(MorosidadTest, AnInstalmentWithoutAnIdNamesNoGuardian) {
    db().insert(matapoderado(), {0, "2023", "AJENA", "DE OTRA", "FAMILIA"});
    for (const QString noId : {"0", "NULL"}) {
        SCOPED_TRACE(noId.toStdString());
        db().execute(Sql("UPDATE credito SET unico = " + noId + " WHERE rut = ?", tomas));
        generate();
        inDetail(1, [](User& detail) {
            detail.fill("emision", "05062023");
            detail.click(sectionLetters);
            detail.click("Exportar a Excel");
        });
        messages.take();
        ASSERT_THAT(printer.layouts(), ElementsAre("cobranza", "cobranza"));
        // take() empties the printer, so the second round again finds exactly two letters.
        EXPECT_THAT(printer.take()[0].text(), AllOf(HasText(tomas), Not(HasText("AJENA"))));
        EXPECT_THAT(workbookRows(home.filePath("informes/detallemorosidad.xls")),
                    testing::Contains("'ÁLVOR ESTAVAL TOMÁS'|'40.000.002-2'|'1/10'|2023-04-05|40000|"));
    }
}

TEST_P(MorosidadTest, OneStudentsLettersAreFiledUnderTheRut) {
    // PRUEBA.PDF is the working file a letter is printed to before it is filed under the RUT; what
    // it held before must not reach the filed copy.
    writeFile(home.filePath("pdf/PRUEBA.PDF"), "de otra familia");
    writeFile(home.filePath("pdf/otro.txt"), {});
    withEmiliaChosen([&](User& detail) {
        detail.expectFitsScreen("morosidad2");
        detail.click(statementLetter);
        EXPECT_THAT(messages.take(), ElementsAre(printing, filed));
        EXPECT_THAT(filedText(emilia),
                    AllOf(HasText("Divor Uvozud, Marzo 15 de 2024"), HasText("BRENDAL MUÑEZ INÉS"),
                          HasText("ZORVAL BRENDAL EMILIA RUT 40.000.001-K Curso KINDER A"),
                          HasText("3/10 31/05/2023 30.000 0 30.000 4/10 05/03/2023 5.000 5.000 0 "
                                  "5/10 01/06/2023 7.000 0 7.000 TOTALES $ 72.000 5.000 67.000")));
        // The statement leaves the other files of the working folder alone. The PDF letter below
        // clears them out: afterwards otro.txt is gone.
        EXPECT_THAT(filesIn("pdf"), ElementsAre("otro.txt", "PRUEBA.PDF"));

        detail.click(pdfLetter);
        EXPECT_THAT(messages.take(), ElementsAre(printing, filed));
        EXPECT_THAT(filedText(emilia),
                    AllOf(HasText("BRENDAL MUÑEZ INÉS Alumno(a) ZORVAL BRENDAL EMILIA RUT 40.000.001-K"),
                          HasText("$ 60.000. Meses adeudados: Marzo-Mayo- ")));
        EXPECT_THAT(filesIn("pdf"), ElementsAre("PRUEBA.PDF"));
    });
    // Filing twice under the same RUT leaves a single row.
    EXPECT_THAT(recorded(), ElementsAre("40.000.001-K|ZORVAL BRENDAL EMILIA|KINDER|MOR||40.000.001-K.PDF"));
    EXPECT_THAT(printer.layouts(), IsEmpty());
}

TEST_P(MorosidadTest, TheFirstLetterMakesItsFolders) {
    set(folders::pdf, "cartas/paso");
    set(folders::morosos, "cartas/archivo");
    // Neither folder exists yet, nor does the cartas folder above them, so the letter has to make
    // the whole path.
    withEmiliaChosen([](User& detail) { detail.click(pdfLetter); });
    EXPECT_THAT(messages.take(), ElementsAre(printing, filed));
    EXPECT_THAT(filesIn("cartas/archivo"), ElementsAre(emilia + ".PDF"));
}

TEST_P(MorosidadTest, LettersNeedAStudentAndADate) {
    withEmiliaChosen([&](User& detail) {
        detail.fill("emision", "");
        for (const QString& button : {sectionLetters, statementLetter, pdfLetter}) {
            detail.click(button);
            EXPECT_THAT(messages.take(), ElementsAre(HasText("fecha de emisión"))) << button;
        }

        // This double click is in column 1, not in the column 0 that chose Emilia: RUT and name go
        // blank, while the guardian's box keeps its text.
        detail.doubleClickCell("muestraxx", 0, 1);
        EXPECT_EQ(detail.text("rut") + detail.text("alumno") + detail.text("apoderado"),
                  "BRENDAL MUÑEZ INÉS");
        for (const QString& button : {statementLetter, pdfLetter}) {
            // The date of issue is still empty too, so this message shows that the missing student
            // is reported first.
            detail.click(button);
            EXPECT_THAT(messages.take(),
                        ElementsAre("Aviso: Debe indicar que alumnos desea generar el PDF...."));
        }
    });
    EXPECT_THAT(printer.layouts() + filesIn("pdf") + filesIn("morosos") + recorded(), IsEmpty());
}

TEST_P(MorosidadTest, ARutThatLeavesTheFolderIsRefused) {
    // Appended to morosos/, this RUT would lead one folder up and leave 000.001-K.PDF in home,
    // which is why home itself is searched at the end.
    const QString rut = "../000.001-K";
    db().execute(Sql("UPDATE credito SET rut = ? WHERE rut = ?", rut, emilia));
    db().execute(Sql("UPDATE cursoformados SET rutalum = ? WHERE rutalum = ?", rut, emilia));
    withEmiliaChosen([](User& detail) {
        detail.click(statementLetter);
        detail.click(pdfLetter);
    });
    EXPECT_THAT(messages.take(), ElementsAre(HasText(rut), HasText(rut)));
    EXPECT_THAT(filesIn(".").filter(".PDF") + recorded(), IsEmpty());
}

TEST_P(MorosidadTest, AFileThatWasNotWrittenIsNeitherAnnouncedNorRecorded) {
    // Takes one matcher for each expected message, in their order, and also requires that no
    // letter was filed or recorded.
    const auto expectOnly = [&](const auto&... told) {
        EXPECT_THAT(messages.take(), ElementsAre(told...));
        EXPECT_THAT(filesIn("morosos") + recorded(), IsEmpty());
    };
    withEmiliaChosen([&](User& detail) {
        // What an earlier print left must not be filed when this one fails.
        writeFile(home.filePath("pdf/PRUEBA.PDF"), "de otra familia");
        writeFile(home.filePath("layouts/cobranzamor.html"), "{{#roto}}");
        detail.click(statementLetter);
        expectOnly(HasText("cobranzamor"));
        // Without the faulty layout the letter prints again, so the next failures come from the
        // filing alone.
        QFile::remove(home.filePath("layouts/cobranzamor.html"));

        // A folder with the name of the target makes the write fail. The print before it works, so
        // its message is shown, but the one that announces the PDF is not.
        QDir().mkpath(home.filePath("morosos/" + emilia + ".PDF"));
        for (const QString& button : {statementLetter, pdfLetter}) {
            detail.click(button);
            expectOnly(printing, HasText("No se pudo escribir"));
        }

        QDir().mkpath(home.filePath("informes/detallemorosidad.xls"));
        detail.click("Exportar a Excel");
        expectOnly(HasText("No se pudo escribir"));

        // As a spreadsheet's import leaves it: its own columns, in its own order.
        db(Db::local).execute("DROP TABLE aldiamororos");
        db(Db::local).execute("CREATE TABLE aldiamororos (archivo TEXT, rut TEXT)");
        detail.click(statementLetter);
        // A single message: the table is refused before printing is even announced, so no file is
        // left without its record.
        EXPECT_THAT(messages.take(), ElementsAre(HasText("aldiamororos")));
        EXPECT_THAT(filesIn("morosos"), IsEmpty());
        db(Db::local).execute("DROP TABLE aldiamororos");
        // recorded() reads this table, so it must be back before expectOnly is used again.
        db(Db::local).create(aldiamororos());

        set(folders::pdf, "");
        detail.click(pdfLetter);
        expectOnly(HasText("[carpetas] pdf"));
        // The PDF letter clears the files of its working folder. With no folder set it must not
        // take home for it, where local.db lies.
        EXPECT_TRUE(QFile::exists(home.filePath("local.db")));
    });
}

TEST_P(MorosidadTest, ALetterThatWasNotRecordedIsNotAnnounced) {
    withEmiliaChosen([&](User& detail) {
        // Each round fails at a later point, until a run goes through and ends the loop. A failed
        // run must finish with a failure message and leave no record; the last run leaves the one
        // counted below.
        for (int n = 1; runFailingAt(n, [&] { detail.click(statementLetter); }); ++n) {
            ASSERT_TRUE(!messages.shown.empty() && messages.shown.back().failure);
            EXPECT_THAT(messages.take().filter("Pdf Generado") + recorded(), IsEmpty());
        }
    });
    EXPECT_EQ(recorded().size(), 1);
}

// Without them every figure would be 0. What the screen showed stays, and nothing is printed or written
// until the boxes hold a date and a whole year again.
TEST_P(MorosidadTest, AReportNeedsADateAndAYear) {
    const QString noYear = "Aviso: Debe indicar el año del informe de morosidad.",
                  shortYear = "Aviso: El año del informe de morosidad debe tener cuatro dígitos.";
    using Case = std::tuple<QString, QString, QString, QString>; // box, typed, shown, refusal
    // A good report comes first, so that there are figures that must stay and a line to
    // double-click.
    generate();
    for (const auto& [box, typed, shown, refusal] : std::vector<Case>{
             {"fecha", "", "__/__/____", "Aviso: Debe indicar la fecha del informe de morosidad."},
             {"ano", "", "", noYear},
             {"ano", "20x3", "203", shortYear},
             {"ano", "203", "203", shortYear},
         }) {
        SCOPED_TRACE((box + ' ' + typed).toStdString());
        QString kept = user.text(box);
        user.fill(box, typed);
        // The year box drops the x of 20x3, which leaves three digits; an empty date reads as its
        // mask.
        EXPECT_EQ(user.text(box), shown);
        for (const QString button : {"Genera Informe", "IMPRIME", "Exportar a Excel"})
            user.click(button);
        // No dialog is expected here: the double click is refused like the three buttons, which
        // makes four messages.
        whileModal([&] { user.doubleClickCell("muestra", 0, 0); }, std::vector<std::function<void(User&)>>());
        EXPECT_THAT(messages.take(), ElementsAre(refusal, refusal, refusal, refusal));
        EXPECT_TRUE(user.focused(box));
        EXPECT_EQ(user.text("total"), "300,000");
        // The box reads 31/05/2023 but is typed as 31052023, so the slashes come out; a year has
        // none and stays as it is.
        user.fill(box, kept.remove('/'));
    }
    EXPECT_THAT(printer.layouts() + filesIn("informes"), IsEmpty());

    user.click("Genera Informe");
    EXPECT_THAT(messages.take(), IsEmpty());
    EXPECT_EQ(user.gridRows("muestra").first(), "KINDER|B|200,000|66.67");
    user.click("IMPRIME");
    user.click("Exportar a Excel");
    EXPECT_THAT(messages.take(), ElementsAre(HasText(exported)));
    EXPECT_THAT(printer.layouts() + filesIn("informes"), ElementsAre("resumen11", "resumen_morosidad.xls"));
    inDetail(0, [](User& detail) { EXPECT_EQ(detail.text("ano"), "2023"); });
}

TEST_P(MorosidadTest, AFailedReadIsNotAnEmptyList) {
    expectAllOrNothing([&] { generate(); });
    EXPECT_EQ(user.text("total"), "300,000");

    setReachable(Db::colegio, false);
    // The detail reads the database when it opens, so a lost connection must be told and not pass
    // for a section without debts.
    user.doubleClickCell("muestra", 0, 0);
    EXPECT_THAT(messages.take(), ElementsAre("no se conecta"));
    user.click("Salir");
    EXPECT_FALSE(form.isVisible());
}

class MorosidadSampleTest : public InstallationTest {};
ON_SQLITE(MorosidadSampleTest);

TEST_P(MorosidadSampleTest, ALongListRepeatsItsHeadsOnEveryPage) {
    ASSERT_TRUE(fillSampleIfEmpty(services, Db::colegio));
    // Morosidad2 is built straight from this section's debt, without a summary before it. The
    // report's date is the clock's day in 2024, so overdue instalments of 2023 can be expected.
    SectionDebt debt = sectionDebt(db(), "PRIMERO BASICO", "A", {"2023", clock.today()});
    ASSERT_FALSE(debt.rows.empty());
    // Brings the list to exactly 100 rows with copies of the first, which is why it must not be
    // empty.
    debt.rows.resize(100, debt.rows.front());

    Morosidad2 form(services, debt);
    User(form).click("IMPRIME");
    const QStringList pages = printer.printed.at(0).pages;
    EXPECT_GT(pages.size(), 1);
    EXPECT_THAT(pages, Each(HasText("Alumno RUT Apoderado Cuota Vence Valor $")));
    // Every row has one due date in 2023 followed by a blank; the date in the heading is of 2024
    // and is not counted.
    EXPECT_EQ(pages.join(' ').count("/2023 "), 100);
}

} // namespace
} // namespace fichero
