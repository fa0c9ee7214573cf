/*
 * Draws header sections with the cell painter and sizes them with its text measure, both asked for
 * row 0 with the same grid and options.
 */
#include "TitleRowHeader.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionHeader>

#include "ChangeCellPainter.h"

namespace kestrune {

TitleRowHeader::TitleRowHeader(const ChangeGrid& grid, const DisplayOptions& options, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), grid_(grid), options_(options) {}

void TitleRowHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    if (!rect.isValid()) return;
    DrawChangeCell(*painter, rect, logicalIndex, 0, grid_, options_, palette());
    QStyleOptionHeader option;
    initStyleOption(&option);
    // The style hint comes back as an int that holds an ARGB value, so it is cast to QRgb before
    // it becomes a colour.
    const QColor line =
        QColor::fromRgba(static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
    painter->save();
    painter->setPen(line);
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    painter->restore();
}

QSize TitleRowHeader::sectionSizeFromContents(int logicalIndex) const {
    return {ChangeCellTextWidth(logicalIndex, 0, grid_, options_), height()};
}

} // namespace kestrune
