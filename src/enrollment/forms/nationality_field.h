// A nationality: the pair "Chilena" and "Otra", and the box that the pair governs.
#pragma once

#include "ui/boxes.h"

#include <QBoxLayout>
#include <QCheckBox>

namespace fichero {

class NationalityField : public QHBoxLayout {
public:
    // The established names of the three controls, and the caption over the box.
    NationalityField(const QString& chilean, const QString& other, const QString& box,
                     const QString& boxCaption);

    QString value() const { return box_->value(); }
    void setValue(const QString& nationality);

    // A locked box is opened again by a click on "Otra".
    void setLocked(bool locked) { box_->setEnabled(!locked); }

private:
    QCheckBox* chilean_;
    QCheckBox* other_;
    TextBox* box_;
};

} // namespace fichero
