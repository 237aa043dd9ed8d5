// The login by RUT and key that opens the office and the clinic portal.
#pragma once

#include "ui/boxes.h"
#include "ui/form.h"

namespace fichero {

class Login : public Form {
public:
    // Answers whether the pair is let in. It may throw a Failure to refuse with a reason of its own.
    using Check = std::function<bool(const QString& rut, qint64 key)>;

    Login(const Services& services, const QString& title, Check admits);

    // Waits for the user. True once somebody was let in, false if they left.
    bool run() { return exec() == Accepted && admitted_; }
    QString rut() const { return rut_->value(); }

private:
    void tryToEnter();

    Check admits_;
    bool admitted_ = false;
    RutBox* rut_ = new RutBox("rut");
    NumberBox* key_ = keyBox("clave", 18);
};

} // namespace fichero
