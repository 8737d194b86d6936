#pragma once

#include <QColor>
#include <QDomElement>
#include <QDomNode>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include "RkCoreExport.h"
#include "RkDecision.h"
#include "RkResourceFile.h"

// Base of every XML configuration object: bound to one resource file, holds
// the document element of its last load and offers typed lookups with
// defaults. Lookups look only at direct children and compare names exactly.
// A derived configuration overrides reload(), calls the base one first and
// then reads its own values.
class RKCORE_EXPORT RkXMLConfig : public QObject
{
    Q_OBJECT
public:
    RkXMLConfig(const RkResourceFile& theResourceFile, bool load);
    RkXMLConfig(const RkXMLConfig&) = delete;
    RkXMLConfig& operator=(const RkXMLConfig&) = delete;

    // True when a document element was found; a failed load discards the last one.
    bool loadXML(const RkResourceFile& theResourceFile);

    QDomElement documentElement() const;
    QDomNode findDomNode(const QString& name) const;
    QDomElement findDomElement(const QString& tagName) const;
    QString findNode(const QString& tagName, const QString& defaultText) const;

    QString getAttributeOfNode(const QString& nodeName, const QString& attributeName, const QString& defaultText) const;
    bool getBoolAttributeOfNode(const QString& nodeName, const QString& attributeName, bool defaultValue) const;
    bool getBoolAttributeOfNode(const QString& nodeName, const QString& attributeName, const QString& defaultText) const;
    // Without it a literal default text would silently pick the bool form
    // (pointer to bool beats the conversion to QString) and always mean true.
    bool getBoolAttributeOfNode(const QString& nodeName, const QString& attributeName, const char* defaultText) const
    {
        return getBoolAttributeOfNode(nodeName, attributeName, QString::fromUtf8(defaultText));
    }
    int getIntAttributeOfNode(const QString& nodeName, const QString& attributeName, int defaultValue) const;
    QColor getColorAttributeOfNode(const QString& nodeName, const QString& attributeName, const QColor& defaultColor) const;
    RkDecision decisionAttribute(const QString& nodeName, const QString& attributeName, const RkDecision& defaultDecision) const;

    bool getBoolValueOfElement(const QString& tagName, bool defaultValue) const;
    bool getBoolValueOfElement(const QString& tagName, const QDomElement& parent, bool defaultValue) const;
    int getIntValueOfElement(const QString& tagName, const QDomElement& parent, int defaultValue) const;
    QStringList getValuesOfElements(const QString& tagName, const QDomElement& parent) const;
    QList<int> getIntValuesOfElements(const QString& tagName, const QDomElement& parent) const;

    // "1", "yes", "true" and "0", "no", "false" in any case; any other text
    // is true when it names this platform ("linux"); a null text gives the default.
    static bool booleanValue(const QString& text, bool defaultValue);

public Q_SLOTS:
    // Loads the configuration's own resource file again.
    virtual void reload();

private:
    RkResourceFile myResourceFile;
    QDomElement myDocumentElement;
};
