/*
 * Builds the locked box and the window heading that the portal's forms share, the heading taking
 * its clinic box from the same helper.
 */
#include "referrals/forms/portal_parts.h"

#include "ui/parts.h"

namespace fichero {

TextBox* shownBox(const QString& name, int length) {
    auto* box = new TextBox(name, length);
    box->setLocked();
    return box;
}

QHBoxLayout* clinicBanner(const QString& title, const QString& clinic) {
    TextBox* box = shownBox("cesfam", 50);
    box->setValue(clinic);
    box->setFixedWidth(280);
    return row({heading(title), Stretch{}, label("CESFAM"), box});
}

} // namespace fichero
