// The count table that the main window and the play window show: a heading row of the
// five colour pictures, the garbage picture and "計" (Image3, LabelStatusTotal), then
// three named rows of seven numbers (LabelStatus_0 .. LabelStatus_20, row by row).
#pragma once

#include <QString>
#include <array>

class QLabel;
class QWidget;

namespace zeka {

inline constexpr int kCountTableRows = 3;
inline constexpr int kCountTableColumns = 7;  // red .. purple, garbage, total
inline constexpr int kCountTableCells = kCountTableRows * kCountTableColumns;

struct CountTableLayout {
    std::array<QString, kCountTableRows> RowTexts;
    // A note after each row (LabelStatusC_<row>); none when empty.
    std::array<QString, kCountTableRows> Notes;
    int ColumnSpacing = 10;
    QString WidestNumber;  // a cell is as wide as this text (and its box)
    QString WidestTotal;   // the same for the total column; empty: WidestNumber
    QString CellText;      // what a cell shows before the first count
    bool Boxed = false;    // a box around each cell
};

struct CountTable {
    QWidget* Table = nullptr;
    std::array<QLabel*, kCountTableCells> Cells{};
};

// `makeLabel` makes each named text label in the window's own label style.
CountTable BuildCountTable(const CountTableLayout& layout,
                           QLabel* (*makeLabel)(const QString& name, const QString& text));

}  // namespace zeka
