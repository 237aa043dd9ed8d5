// The base of every window: what is the same in all of them.
#pragma once

#include "platform/services.h"

#include <QDialog>

namespace fichero {

// Enter moves on like Tab, or presses the button that has the focus; a way back beside the way on it passes
// (markWayBack). Tab follows the layouts, row by row, and goes from tabs into the page shown, whatever the
// order in which the controls were made. Open one with show(), or with exec() to wait for it.
class Form : public QDialog {
public:
    enum Frame {
        Fixed = 0,       // no buttons in the title bar: left only through its own exit buttons
        CloseBox = 1,    // closes from the title bar, and with Escape
        MinimizeBox = 2, //
        MaximizeBox = 4, //
    };

    Messages& messages() const { return services_.messages; }

    // Closes the window, close box or not.
    void leave() { accept(); }

protected:
    Form(const Services& services, const QString& name, const QString& caption, int frame,
         QWidget* parent = nullptr);

    const Services& services() const { return services_; }
    Database& database(Db db) const { return services_.databases[db]; }

    // Runs an action that reaches a database or a file. If it fails, tells the user and answers false.
    bool attempt(const std::function<void()>& action) const { return messages().attempt(action); }

    void reject() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent* event) override;

private:
    void moveFocus(bool next, bool byEnter);

    Services services_;
    bool closeBox_;
};

// Qt puts the program's name in an empty title bar; a blank keeps it empty.
void setTitle(QWidget& window, const QString& title);

// A button that turns back, laid before the one that goes on in the same container: Tab stops at it in its
// place, but Enter goes past it to the way on, so that moving on with Enter alone never turns back.
void markWayBack(QWidget* button);

// Puts the cursor where Tab would first arrive in `page`.
void focusFirstControl(QWidget* page);

} // namespace fichero
