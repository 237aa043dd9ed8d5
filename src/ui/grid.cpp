#include "ui/grid.h"

#include "ui/look.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QToolTip>

#include <numeric>

namespace fichero {

class Grid::Model : public QAbstractTableModel {
public:
    Model(const std::vector<Head>& heads, QObject* owner) : QAbstractTableModel(owner), heads_(heads) {}

    void reset(int count, CellText text) {
        beginResetModel();
        count_ = count;
        text_ = std::move(text);
        endResetModel();
    }

    int rowCount(const QModelIndex&) const override { return count_; }
    int columnCount(const QModelIndex&) const override { return static_cast<int>(heads_.size()); }

    QVariant data(const QModelIndex& cell, int role) const override {
        return role == Qt::DisplayRole ? text_(cell.row(), cell.column()) : alignment(cell.column(), role);
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Vertical) return {};
        return role == Qt::DisplayRole ? heads_[section].caption : alignment(section, role);
    }

private:
    QVariant alignment(int column, int role) const {
        return role == Qt::TextAlignmentRole ? (heads_[column].alignment | Qt::AlignVCenter).toInt()
                                             : QVariant();
    }

    std::vector<Head> heads_;
    int count_ = 0;
    CellText text_;
};

Grid::Grid(const QString& name, const std::vector<Head>& heads) : model_(new Model(heads, this)) {
    setObjectName(name);
    setModel(model_);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setTabKeyNavigation(false);
    setAlternatingRowColors(true);
    setWordWrap(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 7);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setHighlightSections(false);

    for (int i = 0; i < std::ssize(heads); ++i) {
        constexpr int padding = 14;
        const bool text = heads[i].alignment & Qt::AlignLeft;
        const int content = text ? capitalsWidth(fontMetrics(), heads[i].characters)
                                 : fontMetrics().horizontalAdvance(QString(heads[i].characters, '0'));
        const int width = padding + std::max(content, fontMetrics().horizontalAdvance(heads[i].caption));
        setColumnWidth(i, width);
        widths_.push_back(width);
    }
    inView_ = static_cast<int>(widths_.size());

    connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex& cell) {
        if (activated_) activated_(cell.row(), cell.column());
    });
}

void Grid::highlightChosen() {
    highlightsChosen_ = true;
    clearSelection();
}

void Grid::choose(int row) {
    if (row < 0 || row >= model_->rowCount({})) return clearSelection();
    selectionModel()->select(model_->index(row, 0),
                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Where the highlight marks the chosen row, neither the mouse nor the keys move it.
QItemSelectionModel::SelectionFlags Grid::selectionCommand(const QModelIndex& cell,
                                                           const QEvent* event) const {
    return highlightsChosen_ ? QItemSelectionModel::NoUpdate : QTableView::selectionCommand(cell, event);
}

bool Grid::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QTableView::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex cell = indexAt(help->pos());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QRect shown = visualRect(cell);
    if (cell.isValid() && itemDelegate()->sizeHint(option, cell).width() > shown.width())
        QToolTip::showText(help->globalPos(), cell.data().toString(), viewport(), shown);
    else
        QToolTip::hideText();
    return true;
}

void Grid::setRows(size_t count, CellText text) {
    model_->reset(static_cast<int>(count), std::move(text));
    setCurrentIndex(model_->index(0, 0));
}

QSize Grid::sizeHint() const {
    return {std::accumulate(widths_.begin(), widths_.end(), 0) + verticalScrollBar()->sizeHint().width() +
                2 * frameWidth(),
            QTableView::sizeHint().height()};
}

void Grid::keepInView(int count) {
    inView_ = count;
    updateGeometry();
}

void Grid::keepRowsInView(int count) {
    setMinimumHeight(horizontalHeader()->sizeHint().height() +
                     count * verticalHeader()->defaultSectionSize() +
                     horizontalScrollBar()->sizeHint().height() + 2 * frameWidth());
}

QSize Grid::minimumSizeHint() const {
    const QSize least = QTableView::minimumSizeHint();
    const int width = std::accumulate(widths_.begin(), widths_.begin() + inView_, 0) +
                      verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
    return {std::max(width, least.width()), least.height()};
}

void Grid::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && activated_ && currentIndex().isValid())
        activated_(currentRow(), currentIndex().column());
    else
        QTableView::keyPressEvent(event);
}

} // namespace fichero
