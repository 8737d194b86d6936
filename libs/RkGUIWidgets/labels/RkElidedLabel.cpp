#include "RkElidedLabel.h"

#include <QPainter>
#include <QTimer>

RkElidedLabel::RkElidedLabel(const QString& text, QWidget* parent) : QLabel(parent)
{
    setSizePolicy(QSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred, QSizePolicy::Label));
    setFullText(text);
}

RkElidedLabel::RkElidedLabel(QWidget* parent) : RkElidedLabel(QString(), parent) {}

void RkElidedLabel::setType(Qt::TextElideMode mode)
{
    myElideMode = mode;
    elide();
}

void RkElidedLabel::setFullText(const QString& text)
{
    myFullText = text;
    setToolTip(text);
    elide();
}

void RkElidedLabel::elide()
{
    if (myEliding)
        return;
    myEliding = true;
    const QFontMetrics metrics = fontMetrics();
    const int ellipsis = metrics.size(Qt::TextSingleLine, QStringLiteral("…")).width();
    const int available = width() - ellipsis - 2 * (indent() + margin());
    const QString shown = metrics.elidedText(myFullText, myElideMode, available);
    if (shown != text())
        setText(shown);
    myEliding = false;
}

void RkElidedLabel::resizeEvent(QResizeEvent* event)
{
    QTimer::singleShot(25, this, &RkElidedLabel::elide);
    QLabel::resizeEvent(event);
}

QSize RkElidedLabel::sizeHint() const
{
    QSize hint = QLabel::sizeHint();
    hint.setWidth(30);
    return hint;
}

void RkElidedLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (myAnimationState > 0 && myAnimationState <= 511) {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(127, 127, 127, myAnimationState / 2));
    }
}
