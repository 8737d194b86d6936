#pragma once

#include <QAbstractTableModel>

#include "RkGPXTrackSelection.h"

// The tracks of a map area as rows of a list, reordered by drag and drop.
class RKGEOLOCATION_EXPORT RkGPXTrackListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit RkGPXTrackListModel(QObject* parent);

    RkGPXConfiguredTrackList tracks() const { return myTracks; }
    bool isValidRow(int row) const { return myTracks.checkRange(row); }
    // A default track outside the list.
    RkGPXConfiguredTrack trackAt(int row) const;
    RkGPXConfiguredTrack trackAt(const QModelIndex& index) const { return trackAt(index.row()); }

    void setConfiguration(int row, const RkGPXTrackConfiguration& configuration);
    void setConfiguration(const QModelIndex& index, const RkGPXTrackConfiguration& configuration)
    {
        setConfiguration(index.row(), configuration);
    }
    void setConfigurationToAll(const RkGPXTrackConfiguration& configuration);
    // Rows outside the list are left alone.
    void moveTrack(int from, int to);
    void remove(const QModelIndex& index);
    void addTracks(const RkGPXConfiguredTrackList& tracks);
    void setSelection(const RkGPXTrackSelection& selection);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDropActions() const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    // Rows not in the list are skipped and targets beyond the last row go to
    // the last row: drops may come from other lists or land below the last item.
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

Q_SIGNALS:
    void pleaseSelectTrack(int row);

private:
    RkGPXConfiguredTrackList myTracks;
};
