/*
 * Fills a Mustache layout with a report's values and gives back HTML. fillLayout() reads the
 * layout, turns the report into a data tree with dataOf() and renders it through StrictContext,
 * which looks up the variables and loads the partials. A name that is not found or a layout that
 * does not parse ends in a Failure naming the layout.
 */
#include "platform/report.h"

#include "core/failure.h"
#include "platform/layout_files.h"

#include <QFile>

#include <kainjow/mustache.hpp>

#include <deque>

namespace fichero {
namespace {

namespace mustache = kainjow::mustache;

mustache::data dataOf(const Variables& variables) {
    mustache::data data;
    for (const auto& [name, value] : variables)
        // A blank value is false, so that a layout can ask whether there is one.
        data.set(name.toStdString(), value.text.trimmed().isEmpty()
                                         ? mustache::data(false)
                                         : mustache::data(value.text.toStdString()));
    return data;
}

std::string blankIfZero(const std::string& section, const mustache::renderer& render) {
    const std::string text = render(section);
    // Only the exact text "0" vanishes; "10" and "0,00" stay.
    return text == "0" ? std::string() : text;
}

mustache::data dataOf(const Report& report) {
    mustache::data data = dataOf(report.variables);
    // Set once at the root: rows find it too, since a name missing in a row is sought in the
    // scopes around it.
    data.set("sincero", mustache::lambda2(blankIfZero));
    for (const auto& [name, rows] : report.lists) {
        mustache::list list;
        list.reserve(rows.size());
        for (const Variables& row : rows)
            list.push_back(dataOf(row));
        data.set(name.toStdString(), list);
    }
    return data;
}

Failure brokenLayout(const QString& layout, const QString& cause) {
    return Failure("No se puede imprimir el formato «" + layout + "».", cause);
}

// Mustache passes over what it does not know; on a signed document a silent gap is worse than an error.
class StrictContext : public mustache::context<std::string> {
public:
    StrictContext(const mustache::data* data, const Installation& installation, const QString& layout)
        : context(data), installation_(installation), layout_(layout) {}

    const mustache::data* get(const std::string& name) const override {
        // A blank value was stored as false and is found here, so only a name that is absent
        // throws.
        if (const mustache::data* found = context::get(name)) return found;
        throw brokenLayout(layout_, "Usa la variable «" + QString::fromStdString(name) + "», que no recibe.");
    }

    const mustache::data* get_partial(const std::string& name) const override {
        // The renderer holds the pointer while nested partials load; a deque leaves earlier
        // elements in place as it grows, which a vector would not.
        return &partials_.emplace_back(
            layoutText(installation_, QString::fromStdString(name) + ".html").toStdString());
    }

private:
    const Installation& installation_;
    QString layout_;
    mutable std::deque<mustache::data> partials_;
};

} // namespace

QString layoutText(const Installation& installation, const QString& name) {
    QFile file(layoutFile(installation, name));
    if (!file.open(QIODevice::ReadOnly))
        throw Failure("No se pudo leer el formato «" + name + "».", file.errorString());
    return QString::fromUtf8(file.readAll());
}

QString fillLayout(const Installation& installation, const Report& report) {
    mustache::mustache layout(layoutText(installation, report.layout + ".html").toStdString());
    const mustache::data data = dataOf(report);
    StrictContext context(&data, installation, report.layout);
    const std::string html = layout.is_valid() ? layout.render(context) : std::string();
    // Asked again after rendering, because a partial that does not parse sets the error only then.
    if (!layout.is_valid()) throw brokenLayout(report.layout, QString::fromStdString(layout.error_message()));
    return QString::fromStdString(html);
}

} // namespace fichero
