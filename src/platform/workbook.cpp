#include "platform/workbook.h"

#include "core/dates.h"
#include "platform/compound_file.h"
#include "platform/files.h"
#include "platform/little_endian.h"

#include <algorithm>
#include <span>

namespace fichero {
namespace {

using Rows = std::span<const WorkbookRow>;

constexpr size_t rowsUnderHeading = 16384 - 1;
constexpr qsizetype longestText = 255;

// The records of BIFF5, by the names that the format gives them.
enum class Record {
    Eof = 0x000A,
    Font = 0x0031,
    Window1 = 0x003D,
    CodePage = 0x0042,
    ColInfo = 0x007D,
    BoundSheet = 0x0085,
    Xf = 0x00E0,
    Dimensions = 0x0200,
    Number = 0x0203,
    Label = 0x0204,
    Window2 = 0x023E,
    Style = 0x0293,
    Format = 0x041E,
    Bof = 0x0809,
};

enum class Section { Globals = 0x05, Sheet = 0x10 };
enum class Font { Regular = 0, Bold = 1 };
enum class Format { General = 0, TwoDecimals = 2, Text = 49, Date = 164 };

// A cell names its look by its place among the XF records, of which the first fifteen are styles.
constexpr int styleCount = 15;
enum class Look { General = styleCount, Heading, Text, TwoDecimals, Date };

QByteArray record(Record kind, const QByteArray& body = {}) {
    return u16(kind, body.size()) + body;
}

QByteArray beginning(Section section) {
    return record(Record::Bof, u16(0x0500, section, 0x096C, 0x07C9)); // version, section, build, year
}

QByteArray shortText(const QByteArray& text) {
    return u8(text.size()) + text;
}

// Windows-1252 is Latin-1 but for the 32 codes from 0x80.
QByteArray windows1252(const QString& text) {
    static const QString from0x80 = "€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F\u0090‘’“”•–—˜™š›œ\u009DžŸ";
    QByteArray bytes;
    for (const QChar letter : text.normalized(QString::NormalizationForm_C)) {
        const char16_t code = letter.unicode();
        if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
            bytes += static_cast<char>(code);
        } else {
            const qsizetype place = from0x80.indexOf(letter);
            bytes += place < 0 ? '?' : static_cast<char>(0x80 + place);
        }
    }
    return bytes;
}

QByteArray font(int weight) {
    // Ten points, in the automatic colour.
    return record(Record::Font, u16(200, 0, 0x7FFF, weight, 0) + u8(0, 0, 0, 0) + shortText("Arial"));
}

QByteArray xf(Font typeface, Format format, bool isStyle = false) {
    const int kind = isStyle ? 0xFFF5 : 0x0001;
    const int ownAttributes = isStyle ? 0x00 : 0x0C; // a cell's font and format are not its style's
    // Bottom-aligned, in the automatic colours, without borders.
    return record(Record::Xf, u16(typeface, format, kind) + u8(0x20, ownAttributes) + u32(0x20C0, 0));
}

// Text cells have the text format, so that one that starts with "=" stays text even after it is edited.
QByteArray looks() {
    return font(400) + font(700) + font(400).repeated(2) +
           record(Record::Format, u16(Format::Date) + shortText("dd\\/mm\\/yyyy")) +
           xf(Font::Regular, Format::General, true).repeated(styleCount) +
           xf(Font::Regular, Format::General) + xf(Font::Bold, Format::Text) +
           xf(Font::Regular, Format::Text) + xf(Font::Regular, Format::TwoDecimals) +
           xf(Font::Regular, Format::Date) + record(Record::Style, u16(0x8000) + u8(0, 0xFF)); // "Normal"
}

class SheetWriter {
public:
    SheetWriter(const QStringList& columns, Rows rows) : widths_(columns.size()) {
        for (const QString& name : columns) {
            label(name, Look::Heading);
            ++column_;
        }
        for (const WorkbookRow& row : rows) {
            ++row_;
            for (column_ = 0; column_ < row.size(); ++column_)
                std::visit([this](const auto& value) { cell(value); }, row[column_]);
        }
    }

    QByteArray bytes(bool selected) const {
        QByteArray sheet = beginning(Section::Sheet);
        for (size_t i = 0; i < widths_.size(); ++i)
            sheet += record(Record::ColInfo, u16(i, i, columnWidth(widths_[i]), Look::General, 0, 0));
        return sheet + record(Record::Dimensions, u16(0, row_ + 1, 0, widths_.size(), 0)) + cells_ +
               record(Record::Window2, u16(selected ? 0x06B6 : 0x00B6, 0, 0) + u32(0)) + record(Record::Eof);
    }

private:
    // In 256ths of a digit's width; capitals are wider than digits.
    static qsizetype columnWidth(qsizetype characters) {
        return (std::min<qsizetype>(characters, 60) + 2) * 320;
    }

    void cell(const QString& text) { label(text, Look::Text); }
    void cell(qint64 whole) {
        number(static_cast<double>(whole), Look::General, QString::number(whole).size());
    }
    void cell(Decimal exact) {
        const bool inHundredths = exact == exact.rounded(2);
        number(exact.toDouble(), inHundredths ? Look::TwoDecimals : Look::General,
               exact.toString().size() + 3);
    }
    void cell(QDate date) {
        // The format counts days from 1900, which it takes for a leap year: earlier dates can only be text.
        if (date < QDate(1900, 3, 1)) return label(dateText(date), Look::Text);
        number(static_cast<double>(QDate(1899, 12, 30).daysTo(date)), Look::Date, 10);
    }

    void label(const QString& text, Look look) {
        const QByteArray letters = windows1252(text).left(longestText);
        if (!letters.isEmpty()) add(Record::Label, look, u16(letters.size()) + letters, letters.size());
    }
    void number(double value, Look look, qsizetype characters) {
        add(Record::Number, look, littleEndian<double>(value), characters);
    }
    void add(Record kind, Look look, const QByteArray& value, qsizetype characters) {
        cells_ += record(kind, u16(row_, column_, look) + value);
        widths_.at(column_) = std::max(widths_.at(column_), characters);
    }

    std::vector<qsizetype> widths_; // in characters
    QByteArray cells_;
    size_t row_ = 0;
    size_t column_ = 0;
};

// What precedes the sheets, and says where each begins if the first does at `offset`.
QByteArray globals(const QByteArrayList& sheets, qsizetype offset) {
    QByteArray bytes = beginning(Section::Globals) + record(Record::CodePage, u16(1252)) +
                       record(Record::Window1, u16(0, 0, 16000, 9000, 0x38, 0, 0, 1, 600)) + looks();
    for (qsizetype i = 0; i < sheets.size(); ++i) {
        bytes +=
            record(Record::BoundSheet, u32(offset) + u16(0) + shortText("Hoja" + QByteArray::number(i + 1)));
        offset += sheets[i].size();
    }
    return bytes + record(Record::Eof);
}

} // namespace

void writeWorkbook(const QString& path, const QStringList& columns, const std::vector<WorkbookRow>& rows) {
    QByteArrayList sheets;
    Rows left = rows;
    do {
        const size_t count = std::min(left.size(), rowsUnderHeading);
        sheets << SheetWriter(columns, left.first(count)).bytes(sheets.isEmpty());
        left = left.subspan(count);
    } while (!left.empty());
    const qsizetype firstSheet = globals(sheets, 0).size();
    writeFile(path, compoundFile("Book", globals(sheets, firstSheet) + sheets.join()));
}

} // namespace fichero
