#pragma once

#include <QModelIndex>
#include <QRecursiveMutex>
#include <QWidget>

#include "RkGPXTrackEditOptions.h"
#include "RkGeoLocationExport.h"

class QToolButton;
class RkBlinkAnimation;
class RkElidedLabel;

// One row of the track list: the track's name and its tool buttons.
class RKGEOLOCATION_EXPORT RkGPXTrackMultiFunctionDelegateWidget : public QWidget
{
    Q_OBJECT

public:
    RkGPXTrackMultiFunctionDelegateWidget(const QModelIndex& index, RkGPXTrackEditOptions options, QWidget* parent);
    ~RkGPXTrackMultiFunctionDelegateWidget() override;

    int row() const { return myRow; }
    RkElidedLabel* textLabel() const { return myLabel; }
    void startAnimation();

    RkElidedLabel* createTextLabel(const QString& name);
    QToolButton* createEditButton(const QString& name);
    QToolButton* createDeleteButton(const QString& name);
    QToolButton* createZoomToButton(const QString& name);
    QToolButton* createAddButton(const QString& name);

Q_SIGNALS:
    void editItem(int row);
    void deleteItem(int row);
    void addItem(int row);
    void zoomToItem(int row);

public Q_SLOTS:
    void onEditEventRequested();
    void onDeleteEventRequested();
    void onZoomEventRequested();
    void onAddEventRequested();
    void modelDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void animate(int value);

private:
    void setupUi(const QModelIndex& index, RkGPXTrackEditOptions options);
    QToolButton* createButton(const QString& iconId, const QString& toolTip);

    RkElidedLabel* myLabel = nullptr;
    int myRow;
    // Keeps the animation from being used while the widget goes.
    QRecursiveMutex myMutex;
    RkBlinkAnimation* myAnimation = nullptr;
};
