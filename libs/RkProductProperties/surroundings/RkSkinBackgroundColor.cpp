#include "RkSkinBackgroundColor.h"

#include <QGuiApplication>
#include <QMutex>
#include <QPalette>

namespace {
QMutex& providerMutex()
{
    static QMutex theMutex;
    return theMutex;
}

std::function<QColor()>& provider()
{
    static std::function<QColor()> theProvider;
    return theProvider;
}
} // namespace

QColor RkSkinBackgroundColor::backgroundColor()
{
    std::function<QColor()> current;
    {
        QMutexLocker lock(&providerMutex());
        current = provider();
    }
    if (current)
        return current();
    if (!qGuiApp)
        return QPalette().color(QPalette::Window);
    return QGuiApplication::palette().color(QPalette::Window);
}

void RkSkinBackgroundColor::setProvider(std::function<QColor()> newProvider)
{
    QMutexLocker lock(&providerMutex());
    provider() = std::move(newProvider);
}
