#include "RkGPXTrackListModel.h"

#include <QDataStream>
#include <QMimeData>
#include <algorithm>

namespace {
const QString theMimeType = QStringLiteral("application/gpxtrack");
}

RkGPXTrackListModel::RkGPXTrackListModel(QObject* parent) : QAbstractTableModel(parent) {}

RkGPXConfiguredTrack RkGPXTrackListModel::trackAt(int row) const
{
    return isValidRow(row) ? myTracks.at(row) : RkGPXConfiguredTrack();
}

void RkGPXTrackListModel::setConfiguration(int row, const RkGPXTrackConfiguration& configuration)
{
    if (myTracks.setConfiguration(row, configuration))
        Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void RkGPXTrackListModel::setConfigurationToAll(const RkGPXTrackConfiguration& configuration)
{
    for (int row = 0; row < rowCount(); ++row)
        setConfiguration(row, configuration);
}

void RkGPXTrackListModel::moveTrack(int from, int to)
{
    if (from == to || !isValidRow(from) || !isValidRow(to))
        return;
    myTracks.moveTrack(from, to);
    Q_EMIT dataChanged(index(std::min(from, to), 0), index(std::max(from, to), columnCount() - 1));
}

void RkGPXTrackListModel::remove(const QModelIndex& index)
{
    if (!index.isValid() || !isValidRow(index.row()))
        return;
    beginResetModel();
    myTracks.removeAt(index.row());
    endResetModel();
}

void RkGPXTrackListModel::addTracks(const RkGPXConfiguredTrackList& tracks)
{
    beginResetModel();
    myTracks.append(tracks);
    endResetModel();
}

void RkGPXTrackListModel::setSelection(const RkGPXTrackSelection& selection)
{
    const RkGPXConfiguredTrackList tracks = selection.tracks();
    if (tracks == myTracks)
        return;
    beginResetModel();
    myTracks = tracks;
    endResetModel();
}

int RkGPXTrackListModel::rowCount(const QModelIndex&) const
{
    return int(myTracks.size());
}

int RkGPXTrackListModel::columnCount(const QModelIndex&) const
{
    return 2;
}

QModelIndex RkGPXTrackListModel::parent(const QModelIndex&) const
{
    return QModelIndex();
}

QVariant RkGPXTrackListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const RkGPXConfiguredTrack track = trackAt(index.row());
    switch (role) {
    case Qt::EditRole: return track.name();
    case Qt::ToolTipRole: return track.description();
    case Qt::DisplayRole: return index.column() == 0 ? QVariant(track.name()) : QVariant();
    default: return QVariant();
    }
}

QVariant RkGPXTrackListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal)
        return section == 0 ? QVariant(tr("Name")) : QVariant();
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool RkGPXTrackListModel::setData(const QModelIndex&, const QVariant&, int)
{
    return false;
}

Qt::ItemFlags RkGPXTrackListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled | Qt::ItemIsEnabled;
}

Qt::DropActions RkGPXTrackListModel::supportedDropActions() const
{
    return Qt::MoveAction;
}

QStringList RkGPXTrackListModel::mimeTypes() const
{
    return {theMimeType};
}

QMimeData* RkGPXTrackListModel::mimeData(const QModelIndexList& indexes) const
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    for (const QModelIndex& index : indexes)
        if (index.isValid())
            stream << QString::number(index.row());
    auto* data = new QMimeData;
    data->setData(theMimeType, bytes);
    return data;
}

bool RkGPXTrackListModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                       const QModelIndex& parent)
{
    if (action == Qt::IgnoreAction)
        return true;
    if (!data || !data->hasFormat(theMimeType))
        return false;
    int target = row;
    if (row == -1 && column == -1)
        target = parent.row() != -1 ? parent.row() : rowCount() - 1;
    const int last = rowCount() - 1;
    const int firstTarget = std::clamp(target, 0, std::max(last, 0));

    QByteArray bytes = data->data(theMimeType);
    QDataStream stream(&bytes, QIODevice::ReadOnly);
    target = firstTarget;
    while (!stream.atEnd()) {
        QString text;
        stream >> text;
        if (stream.status() != QDataStream::Ok)
            break;
        const int source = text.toInt();
        if (!isValidRow(source))
            continue;
        moveTrack(source, std::min(target, last));
        ++target;
    }
    if (isValidRow(firstTarget))
        Q_EMIT pleaseSelectTrack(firstTarget);
    return true;
}
