// A read-only grid over rows that its owner keeps. Only the cells on screen are ever turned into text.
#pragma once

#include <QTableView>

#include <functional>
#include <vector>

namespace fichero {

class Grid : public QTableView {
public:
    struct Head {
        QString caption;
        // Its width: in capitals where it is aligned left, in digits otherwise. The last column also takes
        // what room is left.
        int characters;
        Qt::Alignment alignment = Qt::AlignLeft;
    };
    using CellText = std::function<QString(int row, int column)>;

    Grid(const QString& name, const std::vector<Head>& heads);

    // Shows `count` rows, the first of them current. Call it again whenever the rows change.
    void setRows(size_t count, CellText text);

    // The current row, or -1.
    int currentRow() const { return currentIndex().row(); }

    // A double-click on a cell, or Enter on it.
    void onActivated(std::function<void(int row, int column)> action) { activated_ = std::move(action); }

    // For a grid from which a row is chosen for the window to act on: from now on the highlight marks the
    // row last given to choose(), and none until then, while a click or a key moves only the cursor. New
    // rows choose none.
    void highlightChosen();
    // -1 chooses none.
    void choose(int row);

    // A grid is never narrower than all its columns, so that a layout cannot hide one. One too wide for
    // any screen keeps its first `count` in view, and scrolls to the others.
    void keepInView(int count);
    // Never lower than `count` rows, with the headings and the scroll bar across: for a grid that takes only
    // the height left over.
    void keepRowsInView(int count);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& cell,
                                                         const QEvent* event) const override;
    // A cell too narrow for its text gives it whole on hover.
    bool viewportEvent(QEvent* event) override;

private:
    class Model;

    Model* model_;
    std::vector<int> widths_; // of the columns, before the last one takes the room left
    int inView_;
    bool highlightsChosen_ = false;
    std::function<void(int, int)> activated_;
};

} // namespace fichero
