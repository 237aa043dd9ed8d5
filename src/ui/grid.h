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
        int characters; // its width, in digits; the last column also takes what room is left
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

    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    class Model;

    Model* model_;
    int width_ = 0;
    std::function<void(int, int)> activated_;
};

} // namespace fichero
