/*
 * Stops a load at the first text that would not fit its column, with a message that leads back to
 * where the value came from. Rows arrive as untyped addresses, so they must be of the type that
 * the layout's get() expects; the template in the header sees to that.
 */
#include "temp/local_tables.h"

#include "core/text.h"

namespace fichero {

void refuseTooLong(const TableLayout& school, const std::vector<const void*>& rows, const Origins& origins) {
    // This column only helps the message to point at a row; without one the place is left out.
    const auto rut = std::ranges::find_if(school.columns, [](const ColumnLayout& column) {
        return column.name.startsWith("rut") && column.type == ColumnType::Text;
    });
    for (const void* row : rows)
        for (const ColumnLayout& column : school.columns) {
            const auto origin = origins.find(column.name);
            if (column.type != ColumnType::Text || origin == origins.end()) continue;
            // Spaces at the end do not count: with a width of 10, eight letters and five spaces
            // pass, while eleven letters are refused.
            const QString value = rightTrimmed(std::get<QString>(column.get(row)));
            if (characterCount(value) <= column.width) continue;

            const auto& [table, name] = origin->second;
            const QString length = QString("Tiene %1 caracteres y la columna %2 de %3 admite %4.")
                                       .arg(characterCount(value))
                                       .arg(column.name, school.name)
                                       .arg(column.width);
            // An origin without a table, as givenAs() makes them, names an option of the command
            // line.
            if (table.isEmpty())
                throw UsageError(
                    QString("No se grabó nada: el valor «%1» de la opción --%2 es demasiado largo.")
                        .arg(value, name),
                    length + " Acórtelo y repita la orden.");
            const QString where = rut == school.columns.end()
                                      ? ""
                                      : " (fila del RUT «" + std::get<QString>(rut->get(row)) + "»)";
            throw Failure(QString("No se cargó nada: el valor «%1» de la columna %2 de la tabla local «%3»%4 "
                                  "es demasiado largo.")
                              .arg(value, name, table, where),
                          length + " Corríjalo en la tabla local y repita la carga.");
        }
}

} // namespace fichero
