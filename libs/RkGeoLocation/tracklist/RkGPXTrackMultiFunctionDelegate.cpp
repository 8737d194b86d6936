#include "RkGPXTrackMultiFunctionDelegate.h"

#include <QAbstractItemView>

#include "RkGPXTrackMultiFunctionDelegateWidget.h"

RkGPXTrackMultiFunctionDelegate::RkGPXTrackMultiFunctionDelegate(QAbstractItemView* view,
                                                                 RkGPXTrackEditOptions options)
    : QStyledItemDelegate(view), myView(view), myOptions(options)
{
    myTemplate = new RkGPXTrackMultiFunctionDelegateWidget(QModelIndex(), options, view);
    myTemplate->hide();
}

QSize RkGPXTrackMultiFunctionDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return myTemplate->sizeHint();
}

void RkGPXTrackMultiFunctionDelegate::paint(QPainter*, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    if (myView && index.data(Qt::EditRole).isValid())
        myView->openPersistentEditor(index);
}

QWidget* RkGPXTrackMultiFunctionDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                                       const QModelIndex& index) const
{
    auto* widget = new RkGPXTrackMultiFunctionDelegateWidget(index, myOptions, parent);
    connect(widget, &RkGPXTrackMultiFunctionDelegateWidget::editItem, this, &RkGPXTrackMultiFunctionDelegate::editItem);
    connect(widget, &RkGPXTrackMultiFunctionDelegateWidget::addItem, this, &RkGPXTrackMultiFunctionDelegate::addItem);
    // Queued: the receiver may remove the track and with it this widget.
    connect(widget, &RkGPXTrackMultiFunctionDelegateWidget::deleteItem, this,
            &RkGPXTrackMultiFunctionDelegate::deleteItem, Qt::QueuedConnection);
    connect(widget, &RkGPXTrackMultiFunctionDelegateWidget::zoomToItem, this,
            &RkGPXTrackMultiFunctionDelegate::zoomToItem, Qt::QueuedConnection);
    myEditors.insert(index.row(), widget);
    return widget;
}

void RkGPXTrackMultiFunctionDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
    const QPointer<RkGPXTrackMultiFunctionDelegateWidget> widget = myEditors.take(index.row());
    if (widget) {
        disconnect(widget, &RkGPXTrackMultiFunctionDelegateWidget::editItem, this,
                   &RkGPXTrackMultiFunctionDelegate::editItem);
        disconnect(widget, &RkGPXTrackMultiFunctionDelegateWidget::deleteItem, this,
                   &RkGPXTrackMultiFunctionDelegate::deleteItem);
    }
    QStyledItemDelegate::destroyEditor(editor, index);
}

void RkGPXTrackMultiFunctionDelegate::animate(int row)
{
    if (RkGPXTrackMultiFunctionDelegateWidget* widget = myEditors.value(row))
        widget->startAnimation();
}
