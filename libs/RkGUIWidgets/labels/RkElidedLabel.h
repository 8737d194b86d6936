#pragma once

#include <QLabel>

#include "RkGUIWidgetsExport.h"

// A one-line label that shortens its text to the width it gets and shows the
// whole text as tool tip. A non-zero animation state greys it over, for blinking.
class RKGUIWIDGETS_EXPORT RkElidedLabel : public QLabel
{
    Q_OBJECT

public:
    RkElidedLabel(const QString& text, QWidget* parent);
    explicit RkElidedLabel(QWidget* parent);

    void setType(Qt::TextElideMode mode);
    QString originalText() const { return myFullText; }
    int animationState() const { return myAnimationState; }
    void setAnimationState(int state) { myAnimationState = state; }

    QSize sizeHint() const override;

public Q_SLOTS:
    void setFullText(const QString& text);
    void elide();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString myFullText;
    Qt::TextElideMode myElideMode = Qt::ElideRight;
    bool myEliding = false;
    int myAnimationState = 0;
};
