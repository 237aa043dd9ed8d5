#include "platform/pages.h"

#include "core/failure.h"
#include "platform/files.h"
#include "platform/layout_files.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>

namespace fichero {
namespace {

// Lengths are in the layouts' unit, the pixel of 1/96 inch, so that no screen's resolution plays a part.
constexpr QSizeF letter(816, 1056);
constexpr QRectF body(60, 48, 696, 950);
constexpr QRectF footer(60, 1004, 696, 16);

class Document : public QTextDocument {
public:
    explicit Document(const Installation& installation) : installation_(installation) {}

protected:
    QVariant loadResource(int type, const QUrl& name) override {
        if (type != ImageResource) return {};
        const QImage picture = logoImage(installation_, name.fileName());
        addResource(type, name, picture);
        return picture;
    }

private:
    const Installation& installation_;
};

QFont pageFont() {
    QFont font(QStringList{"Arial", "Liberation Sans"});
    font.setPixelSize(12);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// After a table whose last cell is empty, Qt drops the top margin of the next paragraph.
QString withoutEmptyCells(QString html) {
    static const QRegularExpression emptyCell(R"((<td[^>]*>)\s*</td>)");
    return html.replace(emptyCell, "\\1&nbsp;</td>");
}

// "$ 0" must read as it looks, like "$ 3.500": readers of the file (a search in a PDF viewer, pdftotext) join
// two one-letter words that stand a blank apart, so the peso sign keeps a little more room before its amount.
// The blank does not break either.
QString withRoomAfterPesoSigns(QString html) {
    static const QRegularExpression sign(R"(\$(?:\s|&nbsp;)+(?=-?\d))");
    return html.replace(sign, R"($<span style="word-spacing: 2px;">&nbsp;</span>)");
}

QByteArray pdfOf(std::span<const Pages> reports) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout({QPageSize(QPageSize::Letter), QPageLayout::Portrait, {}});
    writer.setCreator("Fichero");
    writer.setTitle(reports.front().layout());

    QPainter painter(&writer);
    for (const Pages& pages : reports) {
        if (&pages != &reports.front()) writer.newPage();
        pages.paint(painter, writer);
    }
    painter.end();
    return buffer.data();
}

} // namespace

Pages::Pages(const Installation& installation, const Report& report)
    : layout_(report.layout), document_(std::make_shared<Document>(installation)) {
    document_->setUndoRedoEnabled(false);
    document_->setUseDesignMetrics(true);
    document_->setDefaultFont(pageFont());
    document_->setDefaultStyleSheet(layoutText(installation, "estilo.css"));
    document_->setDocumentMargin(1);
    document_->setHtml(withRoomAfterPesoSigns(withoutEmptyCells(fillLayout(installation, report))));
    document_->setPageSize(body.size());
}

bool Pages::paint(QPainter& painter, QPagedPaintDevice& device) const {
    const double scale = std::min(device.width() / letter.width(), device.height() / letter.height());
    for (int page = 0; page < document_->pageCount(); ++page) {
        if (page > 0 && !device.newPage()) return false;
        painter.save();
        painter.scale(scale, scale);
        paintPage(painter, page);
        painter.restore();
    }
    return true;
}

void Pages::paintPage(QPainter& painter, int page) const {
    if (const int count = document_->pageCount(); count > 1) {
        painter.setFont(pageFont());
        painter.setPen(Qt::darkGray);
        painter.drawText(footer, Qt::AlignRight, QString("Página %1 de %2").arg(page + 1).arg(count));
    }

    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(QPointF(0, page * body.height()), body.size());
    context.palette.setColor(QPalette::Text, Qt::black);
    painter.translate(body.topLeft() - context.clip.topLeft());
    painter.setClipRect(context.clip);
    document_->documentLayout()->draw(&painter, context);
}

void writePdf(std::span<const Pages> reports, const QString& path) {
    writeFile(path, pdfOf(reports));
}

} // namespace fichero
