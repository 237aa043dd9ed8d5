// The fixture of the school's loads.
#pragma once

#include "start/areas/area.h"
#include "support/installation_test.h"

namespace fichero {

class LoadsTest : public InstallationTest {
protected:
    LoadsTest() : InstallationTest({Db::colegio, Db::local}) {}

    // Also checks that a failure at any statement leaves nothing behind.
    void run(const QString& program) {
        expectAllOrNothing([&] { runBatchProgram(program); });
        EXPECT_THAT(messages.take(), testing::IsEmpty());
    }

    struct Key {
        qint64 unico;
        QString ano, rut;
    };

    // Adds a row in which every column but the key's has a value of its own, which varies with `seed`.
    // Answers with its values, so that a value that lands in the wrong column or comes from the wrong row
    // shows.
    QStringList add(Db which, const QString& name, const Key& key, int seed) {
        const std::vector<TableLayout> tables = tablesOf(which);
        const auto table = std::ranges::find(tables, name, &TableLayout::name);
        if (table == tables.end()) throw Failure("There is no table " + name);

        QStringList values;
        for (const ColumnLayout& column : table->columns)
            values << valueFor(column, key, seed + static_cast<int>(values.size()));
        db(which).execute(Sql("INSERT INTO " + name + " VALUES ('" + values.join("', '") + "')"));
        return values;
    }

    QStringList all(const QString& table, const QString& order = "1, 2") {
        return rows(Sql("SELECT * FROM " + table + " ORDER BY " + order));
    }

private:
    static QString valueFor(const ColumnLayout& column, const Key& key, int seed) {
        if (column.name == "unico") return QString::number(key.unico);
        if (column.name == "ano") return key.ano;
        if (QStringList{"rut", "rutalum", "rutpad"}.contains(column.name)) return key.rut;
        if (column.type == ColumnType::Whole) return QString::number(56'900'000'000 + seed);
        if (column.type == ColumnType::Date) return QDate(2010, 1, 1).addDays(seed).toString(Qt::ISODate);
        return QChar('a' + seed % 26);
    }
};

} // namespace fichero
