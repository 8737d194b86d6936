#pragma once

#include <QAbstractListModel>
#include <QColor>

#include "RkGPXFullShape.h"

// The shapes a track may be drawn as, with icons in the track's colours.
class RKGEOLOCATION_EXPORT RkGPXFullShapeListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    RkGPXFullShapeListModel() = default;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    RkGPXFullShape markerAt(int row) const;
    RkGPXFullShape markerAt(const QModelIndex& index) const { return markerAt(index.row()); }
    int indexOf(const RkGPXFullShape& shape) const;

    bool wouldBeInvisible() const;
    QColor effectiveStrokeColor() const;
    QColor effectiveFillColor() const;
    void setStrokeColor(const QColor& color);
    void setFillColor(const QColor& color);
    void setDisplayOptions(const RkGPXTrackDisplayOptions& options);
    void updateVisualization();
    void fill(const RkGPXTrackShape& shape);

private:
    QList<RkGPXFullShape> myRows;
    QColor myStrokeColor = Qt::black;
    QColor myFillColor = Qt::gray;
    RkGPXTrackDisplayOptions myDisplayOptions = GPX_DISPLAY_NONE;
};
