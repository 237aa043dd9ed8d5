// The page that the wizard and the staff form open on: a RUT, "Genera Acceso" and "Salir".
#pragma once

#include "data/installation.h"

#include <functional>

class QWidget;

namespace fichero {

// `boxes` are the RUT box and, for the staff, the key box beside it.
QWidget* accessPage(const Installation& installation, const QString& title,
                    const std::vector<QWidget*>& boxes, const std::function<void()>& requestAccess,
                    const std::function<void()>& exit);

} // namespace fichero
