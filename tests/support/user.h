// A user at a window: finds controls by their established names, and works them with key and mouse events.
#pragma once

#include "support/printers.h"

#include <QWidget>

#include <functional>

namespace fichero {

class User {
public:
    // Shows the window, if it is not shown, and waits until it has the keyboard.
    explicit User(QWidget& window);

    // `path` is a control's name, after those of its containers where needed: "Container2.Text4". A button
    // or a check box may go by its caption instead; of several, the visible one counts. Throws if none does.
    QWidget* find(const QString& path) const;
    template <class Widget>
    Widget* find(const QString& path) const {
        return &dynamic_cast<Widget&>(*find(path));
    }

    // Also a tab, by its caption, which shows its page.
    void click(const QString& path) const;
    // Clicks into the box, and types over what it holds.
    void fill(const QString& path, const QString& text) const;
    // Into whatever has the focus; '\t' is Tab and '\n' is Enter.
    void type(const QString& text) const;
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const;
    // Picks an entry of a drop-down list.
    void pick(const QString& path, const QString& entry) const;
    void clickCell(const QString& grid, int row, int column) const;
    void doubleClickCell(const QString& grid, int row, int column) const;

    // What a box, a list, a label or a button shows. A masked box shows "_" where nothing was typed.
    QString text(const QString& path) const;
    // A grid's rows, each as its cells joined by "|".
    QStringList gridRows(const QString& grid) const;
    bool ticked(const QString& path) const;
    bool enabled(const QString& path) const { return find(path)->isEnabled(); }
    bool visible(const QString& path) const { return find(path)->isVisible(); }
    bool focused(const QString& path) const { return window_.focusWidget() == find(path); }
    // Whether a visible label, button or panel has exactly this caption.
    bool sees(const QString& caption) const;

    // As whileModal(), and then gives this window the keyboard again.
    void inModal(const std::function<void()>& open, const std::function<void(User&)>& work) const;

    // Expects the window to fit a 1366×768 screen. With FICHERO_TEST_PICTURES set to a folder, also leaves
    // its picture there as `name`.png.
    void expectFitsScreen(const QString& name) const;

    QWidget& window() const { return window_; }

private:
    QWidget& window_;
};

// Runs `open`, which must open a modal window, and `work` on that window, which must close it. Where `open`
// opens several in turn, each has its own `work`.
void whileModal(const std::function<void()>& open, const std::function<void(User&)>& work);
void whileModal(const std::function<void()>& open, const std::vector<std::function<void(User&)>>& works);

} // namespace fichero
