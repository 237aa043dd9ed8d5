/*
 * Gives the application its locale, Qt translation, style, font and colours in one call, and turns
 * a count of capitals into a width in pixels. applyLook needs a QApplication that already exists,
 * and widgets built afterwards take their font and palette from what it sets.
 */
#include "ui/look.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QIcon>
#include <QLibraryInfo>
#include <QPalette>
#include <QTranslator>

namespace fichero {

void applyLook(QApplication& application) {
    const QLocale chile(QLocale::Spanish, QLocale::Chile);
    QLocale::setDefault(chile);
    // The application owns the translator, because installing one does not take ownership. If the
    // load fails, Qt's own texts stay untranslated.
    auto* translator = new QTranslator(&application);
    if (translator->load(chile, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);

    QApplication::setStyle("Fusion");
    QApplication::setWindowIcon(QIcon(":/layouts/logo.png"));
    // The two fonts have the same widths, so a window fits its screen on Windows and Linux alike.
    QApplication::setFont(QFont(QStringList{"Arial", "Liberation Sans"}, 10));

    // Qt derives the other roles from this one colour, so the exceptions have to follow it.
    QPalette colours(QColor(0xf2, 0xf4, 0xf7));
    colours.setColor(QPalette::Highlight, accentColour);
    colours.setColor(QPalette::HighlightedText, Qt::white);
    colours.setColor(QPalette::AlternateBase, QColor(0xf5, 0xf8, 0xfb));
    colours.setColor(QPalette::PlaceholderText, Qt::gray);
    // MemoBox::setLocked reads this colour back for its locked look.
    colours.setColor(QPalette::Disabled, QPalette::Base, QColor(0xe3, 0xe7, 0xec));
    for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        colours.setColor(QPalette::Disabled, role, QColor(0x7b, 0x83, 0x8c));
    QApplication::setPalette(colours);

    application.setStyleSheet(
        "QGroupBox { font-weight: bold; } QGroupBox::title { color: " + accentColour.name() + "; }");
}

int capitalsWidth(const QFontMetrics& metrics, int characters) {
    static const QString alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const qsizetype letters = alphabet.size();
    // Rounds up: with an alphabet 530 pixels wide, 3 characters need 61.2 pixels and get 62.
    return static_cast<int>((metrics.horizontalAdvance(alphabet) * characters + letters - 1) / letters);
}

} // namespace fichero
