// Check boxes that act as one choice, and drop-down lists.
#pragma once

#include <QCheckBox>
#include <QComboBox>

#include <functional>
#include <vector>

namespace fichero {

QCheckBox* checkBox(const QString& name, const QString& caption);

// A click ticks the clicked box, also when it was ticked, and unticks the others. The program may still tick
// none or several, as stored rows do. `chosen` gets the place of the clicked box.
void makeOneChoice(const std::vector<QCheckBox*>& boxes, const std::function<void(int)>& chosen = {});

// A list to pick from, with nothing picked. `picked` gets the entry each time the user picks one.
QComboBox* dropDown(const QString& name, const QStringList& entries,
                    const std::function<void(const QString&)>& picked = {});

// Replaces the entries and leaves nothing picked.
void setEntries(QComboBox* list, const QStringList& entries);

} // namespace fichero
