#include "ui/boxes.h"

#include "core/dates.h"
#include "core/rut.h"
#include "core/text.h"
#include "ui/form.h"
#include "ui/leave_guard.h"
#include "ui/look.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QRegularExpressionValidator>
#include <QToolTip>

namespace fichero {
namespace {

constexpr QChar untyped = u'_';
// In capitals. A box for a short text always shows it whole; a longer one is never narrower than the
// shortest box, is as wide as its text where there is room, up to the widest, and gives its value on hover
// where it is cut.
constexpr int shortText = 12;
constexpr int shortestBox = 8;
constexpr int widestBox = 72;
const QString entryError = "Error de Ingreso";

Messages& messagesOf(const QWidget* box) {
    return dynamic_cast<Form&>(*box->window()).messages();
}

// A paste can bring what no key types: line breaks, a NUL at which a server would cut the text short, and
// half an emoji.
QString withoutUntypeable(const QString& text) {
    QString result;
    for (const char32_t letter : text.toUcs4()) {
        if (QChar::category(letter) == QChar::Other_Control)
            result += ' ';
        else if (letter != QChar::ReplacementCharacter)
            result += QChar::fromUcs4(letter);
    }
    return result;
}

} // namespace

// QLineEdit's own limit counts UTF-16 units, in which an emoji is two, and would take half as many emoji as
// the column holds. This one counts characters, as the columns do. Of what is typed or pasted beyond it, the
// part that comes last is dropped, as that limit drops it.
class CharacterLimit : public QValidator {
public:
    CharacterLimit(int limit, QObject* parent) : QValidator(parent), limit_(limit) {}

    void setLimit(int limit) { limit_ = limit; }

    State validate(QString& text, int& cursor) const override {
        const qsizetype excess = characterCount(text) - limit_;
        if (excess <= 0) return Acceptable;
        const QString before = text.left(cursor);
        const qsizetype kept = characterCount(before) - excess;
        if (kept < 0) {
            text = firstCharacters(text, limit_);
            cursor = static_cast<int>(std::min(text.size(), qsizetype{cursor}));
        } else {
            const QString head = firstCharacters(before, kept);
            text = head + text.mid(cursor);
            cursor = static_cast<int>(head.size());
        }
        return Acceptable;
    }

private:
    int limit_;
};

// What a box takes beside its text: its frame and the margins inside it.
constexpr int boxFrame = 14;

Box::Box(const QString& name, int characters, int least, Measure measure, int whole)
    : characters_(characters), least_(least), whole_(std::max(whole, characters)), measure_(measure) {
    setObjectName(name);
}

bool Box::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip || echoMode() != Normal || !toolTip().isEmpty())
        return QLineEdit::event(event);
    const QString shown = displayText();
    if (fontMetrics().horizontalAdvance(shown) + boxFrame > width())
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), shown, this);
    else
        QToolTip::hideText();
    return true;
}

void Box::setLocked(bool locked) {
    setReadOnly(locked);
    setFocusPolicy(locked ? Qt::ClickFocus : Qt::StrongFocus);
    QPalette colours;
    if (locked) colours.setColor(QPalette::Base, colours.color(QPalette::Disabled, QPalette::Base));
    setPalette(colours);
}

void Box::keepWhole() {
    least_ = characters_ = whole_;
    updateGeometry();
}

QSize Box::sizeFor(int characters) const {
    const int text = measure_ == Measure::Capitals
                         ? capitalsWidth(fontMetrics(), characters)
                         : fontMetrics().horizontalAdvance(QString(characters, '0'));
    return {text + boxFrame, QLineEdit::sizeHint().height()};
}

QSize Box::sizeHint() const {
    return sizeFor(characters_);
}

QSize Box::minimumSizeHint() const {
    return sizeFor(least_);
}

TextBox::TextBox(const QString& name, int length)
    : Box(name, std::min(length, widestBox), length <= shortText ? length : shortestBox, Measure::Capitals,
          length),
      length_(length), limit_(new CharacterLimit(length, this)) {
    setValidator(limit_);
    connect(this, &QLineEdit::textEdited, this, [this](const QString& edited) {
        const QString kept = withoutUntypeable(edited);
        if (kept == edited) return;
        const int cursor = cursorPosition();
        setText(kept);
        setCursorPosition(cursor);
    });
}

QString TextBox::value() const {
    return capitals(text());
}

void TextBox::setValue(const QString& text) {
    limit_->setLimit(std::max(length_, static_cast<int>(characterCount(text))));
    setText(text);
    setCursorPosition(0);
}

void TextBox::setValueCut(const QString& text) {
    setValue(firstCharacters(text, length_));
}

NumberBox::NumberBox(const QString& name, int digits) : Box(name, digits + 1, std::min(digits + 1, 9)) {
    setValidator(
        new QRegularExpressionValidator(QRegularExpression(QString("[0-9]{0,%1}").arg(digits)), this));
    setPlaceholderText("0");
}

YearBox::YearBox(const QString& name) : Box(name, digits + 1, digits + 1) {
    setValidator(
        new QRegularExpressionValidator(QRegularExpression(QString("[0-9]{0,%1}").arg(digits)), this));
}

NumberBox* phoneBox(const QString& name) {
    return new NumberBox(name, 15);
}

NumberBox* keyBox(const QString& name, int digits) {
    auto* box = new NumberBox(name, digits);
    box->setEchoMode(QLineEdit::Password);
    box->setPlaceholderText({});
    box->setStyleSheet("QLineEdit { lineedit-password-character: 42; }");
    return box;
}

MaskedBox::MaskedBox(const QString& name, const QString& mask)
    : Box(name, static_cast<int>(mask.size()), static_cast<int>(mask.size()) - 1) {
    setInputMask('>' + mask + ';' + untyped);
    emptyMask_ = displayText();
}

// Through displayText(): text() drops the positions that were skipped.
QString MaskedBox::positions() const {
    return displayText() == emptyMask_ ? QString() : displayText().replace(untyped, ' ');
}

void MaskedBox::setPositions(QString text) {
    setText(text.replace(' ', untyped));
    setCursorPosition(0);
}

// Left to Qt, a blank or a separator that the mask has already stepped over lands in a RUT's check character.
void MaskedBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste) && pasteWhole(QGuiApplication::clipboard()->text())) return;
    const QString key = event->text();
    const bool blank = key == " ";
    if (isReadOnly() || key.size() != 1 || key == untyped || !(blank || emptyMask_.contains(key)))
        return QLineEdit::keyPressEvent(event);

    const int at = hasSelectedText() ? selectionStart() : cursorPosition();
    const QString passed = emptyMask_.left(at);
    const bool afterSeparator = at > 0 && !passed.endsWith(untyped);
    if (afterSeparator && (blank || passed.endsWith(key))) return;
    if (blank) return insert(untyped);

    // "7." is "07.", and "5/" is "05/".
    const bool halfOfPair = passed.section(key, -1) == untyped && emptyMask_.mid(at + 1, 1) == key;
    if (!halfOfPair || !displayText().at(at - 1).isDigit()) return QLineEdit::keyPressEvent(event);
    setCursorPosition(at - 1);
    insert('0' + displayText().mid(at - 1, 1));
}

QString MaskedBox::laidOut(const QString& /*text*/) const {
    return {};
}

// Left to Qt, a pasted text fills the mask from the left, so that a RUT without its leading zero lands a
// place too far to the left.
bool MaskedBox::pasteWhole(const QString& text) {
    const QString laid = laidOut(text);
    if (isReadOnly() || laid.isEmpty()) return false;
    selectAll();
    insert(laid);
    return true;
}

void MaskedBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    // Qt names its entries only in later versions; the shortcut shown beside "Pegar" tells it meanwhile.
    const QString shortcut = '\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* entry : menu->actions()) {
        if (entry->objectName() != "edit-paste" && !entry->text().endsWith(shortcut)) continue;
        disconnect(entry, &QAction::triggered, nullptr, nullptr);
        connect(entry, &QAction::triggered, this, [this] {
            if (!pasteWhole(QGuiApplication::clipboard()->text())) QLineEdit::paste();
        });
    }
    menu->exec(event->globalPos());
    delete menu;
}

// Wherever an empty box is clicked, typing starts at its first position.
void MaskedBox::mouseReleaseEvent(QMouseEvent* event) {
    const bool middle =
        event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection();
    if (middle && pasteWhole(QGuiApplication::clipboard()->text(QClipboard::Selection))) return;
    QLineEdit::mouseReleaseEvent(event);
    if (positions().isEmpty()) setCursorPosition(0);
}

// Arriving by keyboard selects the text, as in every other box, so that typing replaces it.
void MaskedBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (event->reason() != Qt::TabFocusReason && event->reason() != Qt::BacktabFocusReason) return;
    positions().isEmpty() ? setCursorPosition(0) : selectAll();
}

RutBox::RutBox(const QString& name) : MaskedBox(name, "00.000.000-x") {}

// "7.654.321-k", "7654321-K" or "07.654.321-K", with blanks around: the body takes its leading zero.
QString RutBox::laidOut(const QString& text) const {
    static const QRegularExpression rut(R"(^\s*([0-9]{1,2})\.?([0-9]{3})\.?([0-9]{3})-?([0-9kK])\s*$)");
    const QRegularExpressionMatch parts = rut.match(text);
    if (!parts.hasMatch()) return {};
    return parts.captured(1).rightJustified(2, '0') + '.' + parts.captured(2) + '.' + parts.captured(3) +
           '-' + parts.captured(4).toUpper();
}

QString RutBox::value() const {
    // Older rows hold the bare dots and dash where no RUT was typed.
    if (positions().isEmpty()) return {};
    return displayText() == shownWhenAssigned_ ? assigned_ : capitals(positions());
}

void RutBox::setValue(const QString& rut) {
    assigned_ = capitals(rut);
    // Trimming took the blanks of a short RUT; its dash tells where they were.
    const qsizetype dash = assigned_.indexOf('-');
    const qsizetype missing = dash < 0 || !assigned_.contains('.') ? 0 : rutLength - 2 - dash;
    setPositions(QString(std::max<qsizetype>(missing, 0), ' ') + assigned_);
    shownWhenAssigned_ = displayText();
}

void RutBox::checkOnLeaving() {
    guardLeaving(this, [this] {
        if (passesRutCheck(value())) return true;
        refuseRut(messagesOf(this));
        return false;
    });
}

void refuseRut(Messages& messages) {
    messages.inform(entryError, "Rut Incorrecto Verifique");
}

DateBox::DateBox(const QString& name) : MaskedBox(name, "00/00/0000") {
    guardLeaving(this, [this] {
        if (positions().isEmpty() || value().isValid()) return true;
        messagesOf(this).inform(entryError, "Fecha Incorrecta Verifique");
        return false;
    });
}

QDate DateBox::value() const {
    // A day or a month of one digit may stand beside a blank.
    const QDate date = QDate::fromString(positions().remove(' '), "d/M/yyyy");
    return date > storedEmptyDate ? date : QDate();
}

void DateBox::setValue(QDate date) {
    setPositions(dateText(date));
}

} // namespace fichero
