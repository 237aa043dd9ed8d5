/*
 * Builds one card, centred by stretches on all four sides, and passes both callbacks straight to
 * their buttons without reading the boxes itself. The caller's boxes are enlarged and put in a row
 * first, and the card then takes that row between the prompt and the buttons.
 */
#include "enrollment/forms/access_page.h"

#include "enrollment/school.h"
#include "ui/parts.h"

namespace fichero {

QWidget* accessPage(const Installation& installation, const QString& title,
                    const std::vector<QWidget*>& boxes, const std::function<void()>& requestAccess,
                    const std::function<void()>& exit) {
    QHBoxLayout* entry = row({Stretch{}, Stretch{}});
    for (QWidget* box : boxes) {
        QFont large = box->font();
        large.setPointSize(16);
        box->setFont(large);
        // The row starts as two stretches, and inserting before the last one keeps the boxes
        // centred and in order: the first goes to index 1, the second to index 2.
        entry->insertWidget(entry->count() - 1, box);
    }

    QVBoxLayout* card = column({});
    card->setContentsMargins(48, 32, 48, 32);
    card->setSpacing(12);
    const auto centred = [card](const QString& name, QWidget* widget) {
        widget->setObjectName(name);
        card->addWidget(widget, 0, Qt::AlignHCenter);
    };
    centred("Image1", logo(installation, schoolLogo, 110));
    centred("Label4", heading(title));
    centred("Label5", subheading(schoolName + ' ' + schoolTown));
    card->addSpacing(16);
    centred("Label1", label("Ingrese el Rut del Alumno"));
    card->addLayout(entry);
    card->addSpacing(8);
    card->addLayout(row({Stretch{}, button("Command4", "Genera Acceso", requestAccess),
                         button("Command1", "Salir", exit), Stretch{}}));

    return container("Container9",
                     column({Stretch{}, row({Stretch{}, panel({}, {}, card), Stretch{}}), Stretch{}}));
}

} // namespace fichero
