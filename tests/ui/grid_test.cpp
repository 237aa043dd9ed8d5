/*
 * Checks that text too long for its grid cell or box is given whole as a tooltip, and that text
 * which fits is not repeated there.
 */
#include "support/user.h"
#include "ui/boxes.h"
#include "ui/grid.h"
#include "ui/parts.h"

#include <QHelpEvent>
#include <QToolTip>

namespace fichero {
namespace {

// What a hover over `point` of `target` shows. A tooltip that is fading out may still show an earlier text.
QString hoverText(QWidget* target, QPoint point) {
    QToolTip::hideText();
    QHelpEvent hover(QEvent::ToolTip, point, target->mapToGlobal(point));
    // sendEvent delivers the hover before it returns, so the tooltip can be read at once.
    QApplication::sendEvent(target, &hover);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

TEST(GridTest, ACutCellAndACutBoxGiveTheirWholeTextOnHover) {
    QWidget window;
    auto* grid = new Grid("lista", {{"Nombre", 6}, {"Curso", 14}});
    auto* box = new TextBox("nombre", 150);
    window.setLayout(column({grid, box}));
    const QString longName = "MONTSERRAT WAGNER ÁLVAREZ DE LA FUENTE";
    // Only the first row's name is longer than its column of six characters.
    grid->setRows(2, [&](int row, int column) {
        return column == 1 ? QString("KINDER") : row == 0 ? longName : QString("PAZ");
    });
    const User user(window);
    window.resize(400, 300);

    const auto cell = [&](int row, int column) {
        // visualRect counts from the viewport, so the hover goes there and not to the grid itself.
        return grid->visualRect(grid->model()->index(row, column)).center();
    };
    EXPECT_EQ(hoverText(grid->viewport(), cell(0, 0)), longName);
    EXPECT_NE(hoverText(grid->viewport(), cell(1, 0)), "PAZ");
    EXPECT_NE(hoverText(grid->viewport(), cell(0, 1)), "KINDER");

    // 114 characters, within the box's limit of 150 but wider than the window of 400 pixels.
    box->setValue(longName.repeated(3));
    EXPECT_EQ(hoverText(box, box->rect().center()), longName.repeated(3));
    box->setValue("PAZ");
    EXPECT_NE(hoverText(box, box->rect().center()), "PAZ");
}

} // namespace
} // namespace fichero
