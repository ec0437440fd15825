/*
 * Builds the count table as one grid of labels. Row 0 holds the column pictures and the total
 * heading. Rows 1 to 3 each hold a row name in column 0, seven count cells and an optional note
 * after them. makeLabel supplies every text label in the caller's style, and the returned Cells
 * array lets the caller set the counts directly, indexed row by row.
 */
#include "ui/counttable.h"

#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <array>

#include "core/model.h"
#include "ui/clickablelabel.h"
#include "ui/controlname.h"
#include "ui/pictures/pictures.h"

namespace zeka {

CountTable BuildCountTable(const CountTableLayout& layout,
                           QLabel* (*makeLabel)(const QString& name, const QString& text)) {
    CountTable result;
    result.Table = new QWidget;
    auto* grid = new QGridLayout(result.Table);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(layout.ColumnSpacing);
    grid->setVerticalSpacing(2);
    for (int i = 0; i < kCountTableColumns - 1; ++i) {
        auto* heading = new PixelLabel;
        heading->setObjectName(ControlName(QStringLiteral("Image3"), i));
        // Columns 1 to 5 show the pictures of colours 1 to 5, and column 6 shows the garbage
        // picture.
        heading->setPixmap(Pictures::Image1(i < 5 ? i + 1 : Cell::Garbage));
        heading->setAlignment(Qt::AlignCenter);
        grid->addWidget(heading, 0, i + 1);
    }
    grid->addWidget(makeLabel(QStringLiteral("LabelStatusTotal"), QStringLiteral("計")), 0,
                    kCountTableColumns, Qt::AlignCenter);
    const std::array<QString, kCountTableRows> rowNames{QStringLiteral("LabelStatusErase"),
                                                        QStringLiteral("LabelStatusCErase"),
                                                        QStringLiteral("LabelStatusLeft")};
    int numberWidth = -1;
    int totalWidth = -1;
    std::array<QFont, 2> measuredFont;
    for (int row = 0; row < kCountTableRows; ++row) {
        const auto r = static_cast<std::size_t>(row);
        grid->addWidget(makeLabel(rowNames[r], layout.RowTexts[r]), row + 1, 0);
        for (int col = 0; col < kCountTableColumns; ++col) {
            // Cells are numbered row by row: grid row 2 (table row 1), column 2 is 1*7+2 = 9,
            // named LabelStatus_9.
            const int index = row * kCountTableColumns + col;
            QLabel* label =
                makeLabel(ControlName(QStringLiteral("LabelStatus"), index), layout.CellText);
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (layout.Boxed)
                label->setFrameShape(QFrame::Box);
            // The last column is measured against WidestTotal only when that text is set;
            // otherwise it is measured like the others.
            const bool total = col == kCountTableColumns - 1 && !layout.WidestTotal.isEmpty();
            const QString& widest = total ? layout.WidestTotal : layout.WidestNumber;
            // The cells share one font: measured for the first cell of each kind only.
            int& width = total ? totalWidth : numberWidth;
            // A kind is measured again when a label's font differs from the font it was last
            // measured with.
            if (width < 0 || label->font() != measuredFont[total ? 1 : 0]) {
                measuredFont[total ? 1 : 0] = label->font();
                width = label->fontMetrics().horizontalAdvance(widest);
            }
            // The frame is counted on both sides, so a boxed cell still fits the widest text.
            label->setMinimumWidth(width + 2 * label->frameWidth());
            result.Cells[static_cast<std::size_t>(index)] = label;
            grid->addWidget(label, row + 1, col + 1);
        }
        if (!layout.Notes[r].isEmpty()) {
            grid->addWidget(
                makeLabel(ControlName(QStringLiteral("LabelStatusC"), row), layout.Notes[r]),
                row + 1, kCountTableColumns + 1);
        }
    }
    return result;
}

}  // namespace zeka
