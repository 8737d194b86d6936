#pragma once

#include <QGroupBox>

#include "RkGUIWidgetsExport.h"

// One group of the preferences dialog that fills itself from the settings and
// stores itself back; the dialog calls both.
class RKGUIWIDGETS_EXPORT RkPreferencesBox : public QGroupBox
{
    Q_OBJECT

public:
    RkPreferencesBox(QWidget* parent, const QString& title, int kind);

    virtual void readFromConfig() {}
    virtual void writeToConfig() {}
    int kind() const { return myKind; }

private:
    int myKind;
};
