#pragma once

#include <QColor>
#include <QSharedData>
#include <QString>

// The shared data of one offered variant value.
class RkConfiguredArticleVariantImpl : public QSharedData
{
public:
    // The preview of the value from the fixed tables of spiral and pocket
    // colours, else the own preview field.
    QString previewNameFallbacked(const QString& value) const;

    QString myKey;
    QString myKeyName;
    QString myValue;
    QString myValueName;
    QString myEditorName;
    QString myPreview;
    QColor myColor;
    bool myDefault = true;
    bool myNotAccountable = false;
};
