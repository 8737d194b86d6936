#include "RkGPXTrackMultiFunctionDelegateWidget.h"

#include <QAbstractItemModel>
#include <QHBoxLayout>
#include <QToolButton>

#include "RkBlinkAnimation.h"
#include "RkElidedLabel.h"
#include "RkIconRegistry.h"

RkGPXTrackMultiFunctionDelegateWidget::RkGPXTrackMultiFunctionDelegateWidget(const QModelIndex& index,
                                                                             RkGPXTrackEditOptions options,
                                                                             QWidget* parent)
    : QWidget(parent), myRow(index.row())
{
    myAnimation = new RkBlinkAnimation(this);
    setupUi(index, options);
    if (const QAbstractItemModel* model = index.model())
        connect(model, &QAbstractItemModel::dataChanged, this,
                &RkGPXTrackMultiFunctionDelegateWidget::modelDataChanged);
    connect(myAnimation, &RkBlinkAnimation::blink, this, &RkGPXTrackMultiFunctionDelegateWidget::animate);
}

RkGPXTrackMultiFunctionDelegateWidget::~RkGPXTrackMultiFunctionDelegateWidget()
{
    QMutexLocker lock(&myMutex);
    if (myAnimation) {
        myAnimation->stop();
        disconnect(myAnimation, &RkBlinkAnimation::blink, this, &RkGPXTrackMultiFunctionDelegateWidget::animate);
        myAnimation = nullptr;  // a child: deleted with the widget
    }
}

void RkGPXTrackMultiFunctionDelegateWidget::setupUi(const QModelIndex& index, RkGPXTrackEditOptions options)
{
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(1);
    layout->setContentsMargins(2, 2, 2, 2);
    const QString name = index.data(Qt::DisplayRole).toString();
    layout->addWidget(createTextLabel(name), 1);
    if (options.testFlag(GPX_EDIT_EDIT))
        layout->addWidget(createEditButton(name), 0);
    if (options.testFlag(GPX_EDIT_DELETE))
        layout->addWidget(createDeleteButton(name), 0);
    if (options.testFlag(GPX_EDIT_ZOOM_TO))
        layout->addWidget(createZoomToButton(name), 0);
    if (options.testFlag(GPX_EDIT_ADD))
        layout->addWidget(createAddButton(name), 0);
}

RkElidedLabel* RkGPXTrackMultiFunctionDelegateWidget::createTextLabel(const QString& name)
{
    myLabel = new RkElidedLabel(this);
    myLabel->setFullText(name);
    myLabel->setWordWrap(true);
    return myLabel;
}

QToolButton* RkGPXTrackMultiFunctionDelegateWidget::createButton(const QString& iconId, const QString& toolTip)
{
    auto* button = new QToolButton(this);
    RkIconRegistry::instance()->setIcon(button, iconId);
    button->setToolTip(toolTip);
    return button;
}

QToolButton* RkGPXTrackMultiFunctionDelegateWidget::createEditButton(const QString& name)
{
    QToolButton* button = createButton(QStringLiteral("ico_editListItem"), tr("%1 bearbeiten").arg(name));
    connect(button, &QToolButton::clicked, this, &RkGPXTrackMultiFunctionDelegateWidget::onEditEventRequested);
    return button;
}

QToolButton* RkGPXTrackMultiFunctionDelegateWidget::createDeleteButton(const QString& name)
{
    QToolButton* button = createButton(QStringLiteral("ico_deleteListItem"), tr("%1 löschen").arg(name));
    connect(button, &QToolButton::clicked, this, &RkGPXTrackMultiFunctionDelegateWidget::onDeleteEventRequested);
    return button;
}

QToolButton* RkGPXTrackMultiFunctionDelegateWidget::createZoomToButton(const QString& name)
{
    QToolButton* button = createButton(QStringLiteral("ico_fit_map"), tr("<b>Zoome auf</b> %1").arg(name));
    connect(button, &QToolButton::clicked, this, &RkGPXTrackMultiFunctionDelegateWidget::onZoomEventRequested);
    return button;
}

QToolButton* RkGPXTrackMultiFunctionDelegateWidget::createAddButton(const QString& name)
{
    QToolButton* button = createButton(QStringLiteral("ico_add_route"), tr("<b>Markiere</b> %1").arg(name));
    connect(button, &QToolButton::clicked, this, &RkGPXTrackMultiFunctionDelegateWidget::onAddEventRequested);
    return button;
}

void RkGPXTrackMultiFunctionDelegateWidget::onEditEventRequested()
{
    Q_EMIT editItem(myRow);
}

void RkGPXTrackMultiFunctionDelegateWidget::onDeleteEventRequested()
{
    if (myMutex.try_lock()) {
        if (myAnimation)
            myAnimation->stop();
        myMutex.unlock();
    }
    Q_EMIT deleteItem(myRow);
}

void RkGPXTrackMultiFunctionDelegateWidget::onZoomEventRequested()
{
    Q_EMIT zoomToItem(myRow);
}

void RkGPXTrackMultiFunctionDelegateWidget::onAddEventRequested()
{
    Q_EMIT addItem(myRow);
}

void RkGPXTrackMultiFunctionDelegateWidget::startAnimation()
{
    if (!myMutex.try_lock())
        return;
    if (myAnimation)
        myAnimation->start();
    myMutex.unlock();
}

void RkGPXTrackMultiFunctionDelegateWidget::animate(int value)
{
    myLabel->setAnimationState(value);
    myLabel->repaint();
}

void RkGPXTrackMultiFunctionDelegateWidget::modelDataChanged(const QModelIndex& topLeft,
                                                             const QModelIndex& bottomRight)
{
    if (myRow < topLeft.row() || myRow > bottomRight.row())
        return;
    const QAbstractItemModel* model = topLeft.model();
    if (!model)
        return;
    myLabel->setFullText(model->index(myRow, 0).data(Qt::DisplayRole).toString());
    update();
}
