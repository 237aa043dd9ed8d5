#include "ui/choices.h"

namespace fichero {

QCheckBox* checkBox(const QString& name, const QString& caption) {
    auto* box = new QCheckBox(caption);
    box->setObjectName(name);
    return box;
}

void makeOneChoice(const std::vector<QCheckBox*>& boxes, const std::function<void(int)>& chosen) {
    for (int place = 0; place < std::ssize(boxes); ++place)
        QObject::connect(boxes[place], &QCheckBox::clicked, boxes[place], [=] {
            for (QCheckBox* box : boxes)
                box->setChecked(box == boxes[place]);
            if (chosen) chosen(place);
        });
}

QComboBox* dropDown(const QString& name, const QStringList& entries,
                    const std::function<void(const QString&)>& picked) {
    auto* list = new QComboBox;
    list->setObjectName(name);
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    setEntries(list, entries);
    if (picked) QObject::connect(list, &QComboBox::textActivated, list, picked);
    return list;
}

void setEntries(QComboBox* list, const QStringList& entries) {
    list->clear();
    list->addItems(entries);
    list->setCurrentIndex(-1);
}

} // namespace fichero
