// A report laid out on letter pages, the same on every station and printer.
#pragma once

#include "platform/report.h"

#include <memory>
#include <span>

class QPagedPaintDevice;
class QPainter;
class QTextDocument;

namespace fichero {

class Pages {
public:
    Pages(const Installation& installation, const Report& report);

    const QString& layout() const { return layout_; }

    // Paints on the device's current page and on as many new ones as it takes. False if the device failed.
    bool paint(QPainter& painter, QPagedPaintDevice& device) const;

private:
    void paintPage(QPainter& painter, int page) const;

    QString layout_;
    std::shared_ptr<QTextDocument> document_;
};

// One file with all of `reports`, each starting on a new page. It is written whole or not at all.
void writePdf(std::span<const Pages> reports, const QString& path);

} // namespace fichero
