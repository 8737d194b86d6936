#include "RkGPXFullShapeListModel.h"

int RkGPXFullShapeListModel::rowCount(const QModelIndex&) const
{
    return int(myRows.size());
}

int RkGPXFullShapeListModel::columnCount(const QModelIndex&) const
{
    return 1;
}

RkGPXFullShape RkGPXFullShapeListModel::markerAt(int row) const
{
    if (row < 0 || row >= myRows.size())
        return RkGPXFullShape(GPX_SHAPE_UNKNOWN, GPX_MARKER_UNKNOWN);
    return myRows.at(row);
}

int RkGPXFullShapeListModel::indexOf(const RkGPXFullShape& shape) const
{
    return int(myRows.indexOf(shape.normalized()));
}

QVariant RkGPXFullShapeListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0)
        return QVariant();
    const RkGPXFullShape shape = markerAt(index);
    switch (role) {
    case Qt::DisplayRole: return shape.describe();
    case Qt::DecorationRole: return shape.createIcon(effectiveStrokeColor(), effectiveFillColor());
    case Qt::ToolTipRole: return shape.toolTip();
    default: return QVariant();
    }
}

bool RkGPXFullShapeListModel::wouldBeInvisible() const
{
    return !myDisplayOptions.matches(GPX_DISPLAY_STROKE) && !myDisplayOptions.matches(GPX_DISPLAY_FILL);
}

QColor RkGPXFullShapeListModel::effectiveStrokeColor() const
{
    if (wouldBeInvisible())
        return Qt::black;
    return myDisplayOptions.matches(GPX_DISPLAY_STROKE) ? myStrokeColor : QColor(Qt::transparent);
}

QColor RkGPXFullShapeListModel::effectiveFillColor() const
{
    if (wouldBeInvisible())
        return Qt::black;
    return myDisplayOptions.matches(GPX_DISPLAY_FILL) ? myFillColor : QColor(Qt::transparent);
}

void RkGPXFullShapeListModel::setStrokeColor(const QColor& color)
{
    myStrokeColor = color;
    updateVisualization();
}

void RkGPXFullShapeListModel::setFillColor(const QColor& color)
{
    myFillColor = color;
    updateVisualization();
}

void RkGPXFullShapeListModel::setDisplayOptions(const RkGPXTrackDisplayOptions& options)
{
    myDisplayOptions = options;
    updateVisualization();
}

void RkGPXFullShapeListModel::updateVisualization()
{
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DecorationRole});
}

void RkGPXFullShapeListModel::fill(const RkGPXTrackShape& shape)
{
    beginResetModel();
    myRows.clear();
    for (const RkGPXTrackShape& possible : shape.possibleShapes())
        for (const RkGPXMarkerShape& marker : possible.createMarkerShapes())
            myRows.append(RkGPXFullShape(possible, marker));
    endResetModel();
}
