/*
 * Keeps two tick boxes and a text box in step: a click on the pair rewrites and locks or opens the
 * text, while setValue() derives the ticks from the text.
 */
#include "enrollment/forms/nationality_field.h"

#include "ui/choices.h"
#include "ui/parts.h"

namespace fichero {
namespace {

const QString chileanText = "CHILENA";

} // namespace

NationalityField::NationalityField(const QString& chilean, const QString& other, const QString& box,
                                   const QString& boxCaption)
    : chilean_(checkBox(chilean, "Chilena")), other_(checkBox(other, "Otra")), box_(new TextBox(box, 15)) {
    setSpacing(6);
    box_->keepWhole();
    addLayout(field("Nacionalidad", row({chilean_, other_})));
    addLayout(field(boxCaption, box_), 1);

    makeOneChoice({chilean_, other_}, [this](int place) {
        const bool isChilean = place == 0;
        box_->setValue(isChilean ? chileanText : QString());
        setLocked(isChilean);
        if (!isChilean) box_->setFocus();
    });
}

void NationalityField::setValue(const QString& nationality) {
    const QString text = nationality.trimmed();
    box_->setValue(nationality);
    // A prefix is enough, so "CHILENA" with more text after it still ticks Chilena. "PERUANA"
    // ticks Otra, and a blank text ticks neither.
    chilean_->setChecked(text.startsWith(chileanText));
    other_->setChecked(!text.isEmpty() && !chilean_->isChecked());
}

} // namespace fichero
