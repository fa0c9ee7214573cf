// The grid's fixed title row: a header that paints its sections as row 0
// cells, with only a horizontal line beneath them.
#pragma once

#include <QHeaderView>

#include "DisplayOptions.h"

namespace kestrune {

class ChangeGrid;

class TitleRowHeader : public QHeaderView {
    Q_OBJECT
public:
    TitleRowHeader(const ChangeGrid& grid, const DisplayOptions& options, QWidget* parent = nullptr);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    // The width the title needs as the painter draws it, so a double click
    // on a divider fits the column to the title too.
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    const ChangeGrid& grid_;
    const DisplayOptions& options_;
};

} // namespace kestrune
