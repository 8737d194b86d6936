#include "RkPreferencesBox.h"

RkPreferencesBox::RkPreferencesBox(QWidget* parent, const QString& title, int kind)
    : QGroupBox(title, parent), myKind(kind)
{
}
