#pragma once

#include <QHash>
#include <QPointer>
#include <QStyledItemDelegate>

#include "RkGPXTrackEditOptions.h"
#include "RkGeoLocationExport.h"

class QAbstractItemView;
class RkGPXTrackMultiFunctionDelegateWidget;

// Puts a row widget with the track's name and tool buttons into every row of
// the track list and passes the buttons' requests on.
class RKGEOLOCATION_EXPORT RkGPXTrackMultiFunctionDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    RkGPXTrackMultiFunctionDelegate(QAbstractItemView* view, RkGPXTrackEditOptions options);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    void setEditorData(QWidget*, const QModelIndex&) const override {}
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}

    // Makes the row's name blink.
    void animate(int row);
    RkGPXTrackMultiFunctionDelegateWidget* editorOfRow(int row) const { return myEditors.value(row); }

Q_SIGNALS:
    void editItem(int row);
    void deleteItem(int row);
    void addItem(int row);
    void zoomToItem(int row);

private:
    QAbstractItemView* myView;
    RkGPXTrackEditOptions myOptions;
    RkGPXTrackMultiFunctionDelegateWidget* myTemplate;
    // createEditor and destroyEditor are const in the delegate interface.
    mutable QHash<int, QPointer<RkGPXTrackMultiFunctionDelegateWidget>> myEditors;
};
