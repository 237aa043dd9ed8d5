// The small parts that windows are put together from, so that all of them look alike.
#pragma once

#include "data/installation.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

#include <functional>
#include <variant>

namespace fichero {

// Labels show their text as it stands: it is never read as markup.
QLabel* label(const QString& text);
QLabel* heading(const QString& text);    // of a window
QLabel* subheading(const QString& text); // of a section
QLabel* logo(const Installation& installation, const QString& picture, int height = 48);

QPushButton* button(const QString& name, const QString& caption, const std::function<void()>& pressed);

// What a layout holds: a widget, another layout, or room that stretches.
struct Stretch {};
using Item = std::variant<QWidget*, QLayout*, Stretch>;

QHBoxLayout* row(const std::vector<Item>& items);
QVBoxLayout* column(const std::vector<Item>& items);

// A control under its caption.
QVBoxLayout* field(const QString& caption, const Item& control);

// Fields side by side, each with its share of the width.
QHBoxLayout* fields(const std::vector<std::pair<QLayout*, int>>& shares);

// A table of controls under a row of captions, each with its column's share of the spare width.
struct GridHead {
    QString caption;
    int share = 0;
};
QGridLayout* headedGrid(const std::vector<GridHead>& heads);

// Adds a row under the others; a null leaves its cell empty.
void addRow(QGridLayout* grid, const std::vector<QWidget*>& cells);

// A titled frame around `content`.
QGroupBox* panel(const QString& name, const QString& title, QLayout* content);

// An invisible container, for what is shown and hidden together.
QWidget* container(const QString& name, QLayout* content);

// Scrolls `content` up and down, and keeps the control that the cursor moves into in view.
QScrollArea* scrolled(QWidget* content);

// The strip at the top of a window: a logo, if any, the heading and a line under it.
QHBoxLayout* banner(QLabel* picture, const QString& title, const QString& subtitle = {});

} // namespace fichero
