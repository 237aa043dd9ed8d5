// The fixture of the tests that try the whole program: every database, with the sample's rows and files.
#pragma once

#include "temp/results/batch_files_test.h"

namespace fichero {

// Bad input. INTRUSO shows wherever one of these is run as a command or becomes part of a statement.
inline const QString quotes = "'\"INTRUSO\\;--?";
inline const QString markup = "<B>%1{{X}}&LT;%2<!--";
inline const QString shell = "\"';touch INTRUSO;$(touch INTRUSO)`touch INTRUSO`";
inline const QString overlong = QString("Ñ").repeated(5000);
inline const QString hugeNumber(30, '9');

class SampleTest : public BatchFilesTest {
protected:
    struct StoredTable {
        Db db;
        TableLayout layout;
    };
    using Tables = std::vector<StoredTable>;

    struct Ending {
        int status;
        QString failures;    // whatever the user was told of them, in messages or on standard error
        QStringList notices; // the other messages
    };

    SampleTest();
    // Expects that no command made a file INTRUSO.
    ~SampleTest() override;

    // Runs a batch program with good values for the options that are not among `options`.
    Ending run(const QString& program, const QHash<QString, QString>& options = {});

    void expectNothingInjected(const std::function<void()>& action);
    void expectAReasonForAnyFailure(const QString& program, const QHash<QString, QString>& options = {});

    static Tables everyTable();
    // Their rows, sorted, without the row numbers: a server does not take back those of an undone insert.
    QStringList contents(const Tables& tables);

    // NULL in every column but the `spared` ones, and one more row in each table with nothing but NULLs.
    void fillWithNulls(const std::function<bool(const TableLayout&, const QString& column)>& spared);
    // Whether rows are found by the column, so that without it the program would come upon none.
    static bool leadsToRows(const TableLayout& table, const QString& column);

    // Connections of the test's own, whose statements are neither counted nor made to fail.
    Databases aside{installation};
};

} // namespace fichero
