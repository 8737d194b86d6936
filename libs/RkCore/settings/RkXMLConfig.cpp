#include "RkXMLConfig.h"

#include <QDebug>
#include <QDomImplementation>

#include "RkXMLLoader.h"

namespace {
// Decimal 32-bit value; 0 when the text is no such number.
int toIntOrZero(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}
} // namespace

RkXMLConfig::RkXMLConfig(const RkResourceFile& theResourceFile, bool load) : myResourceFile(theResourceFile)
{
    // Characters that XML cannot hold are dropped from nodes created from now on.
    QDomImplementation::setInvalidDataPolicy(QDomImplementation::DropInvalidChars);
    if (load)
        RkXMLConfig::reload();
}

bool RkXMLConfig::loadXML(const RkResourceFile& theResourceFile)
{
    const QFileInfo file = theResourceFile.fileInfo(false, QString());
    myDocumentElement = RkXMLLoader::loadDocumentElement(file);
    if (myDocumentElement.isNull()) {
        qWarning().noquote() << QStringLiteral("-- Could not open config file: %1").arg(file.absoluteFilePath());
        return false;
    }
    return true;
}

void RkXMLConfig::reload()
{
    loadXML(myResourceFile);
}

QDomElement RkXMLConfig::documentElement() const
{
    return myDocumentElement;
}

QDomNode RkXMLConfig::findDomNode(const QString& name) const
{
    for (QDomNode node = myDocumentElement.firstChild(); !node.isNull(); node = node.nextSibling())
        if (node.nodeName() == name)
            return node;
    return QDomNode();
}

QDomElement RkXMLConfig::findDomElement(const QString& tagName) const
{
    return myDocumentElement.firstChildElement(tagName);
}

QString RkXMLConfig::findNode(const QString& tagName, const QString& defaultText) const
{
    const QString text = findDomElement(tagName).text();
    return text.isEmpty() ? defaultText : text;
}

QString RkXMLConfig::getAttributeOfNode(const QString& nodeName, const QString& attributeName,
                                        const QString& defaultText) const
{
    const QDomNode node = findDomNode(nodeName);
    if (node.isNull())
        return defaultText;
    const QString value = node.toElement().attribute(attributeName);
    return value.isEmpty() ? defaultText : value;
}

bool RkXMLConfig::getBoolAttributeOfNode(const QString& nodeName, const QString& attributeName,
                                         bool defaultValue) const
{
    return booleanValue(getAttributeOfNode(nodeName, attributeName, QString()), defaultValue);
}

bool RkXMLConfig::getBoolAttributeOfNode(const QString& nodeName, const QString& attributeName,
                                         const QString& defaultText) const
{
    return getBoolAttributeOfNode(nodeName, attributeName, booleanValue(defaultText, false));
}

int RkXMLConfig::getIntAttributeOfNode(const QString& nodeName, const QString& attributeName, int defaultValue) const
{
    const QString text = getAttributeOfNode(nodeName, attributeName, QStringLiteral(""));
    return text.isEmpty() ? defaultValue : toIntOrZero(text);
}

QColor RkXMLConfig::getColorAttributeOfNode(const QString& nodeName, const QString& attributeName,
                                            const QColor& defaultColor) const
{
    const QString text = getAttributeOfNode(nodeName, attributeName, QStringLiteral(""));
    if (text.isEmpty())
        return defaultColor;
    const QColor color = QColor::fromString(text);
    return color.isValid() ? color : defaultColor;
}

RkDecision RkXMLConfig::decisionAttribute(const QString& nodeName, const QString& attributeName,
                                          const RkDecision& defaultDecision) const
{
    const QString text = getAttributeOfNode(nodeName, attributeName, QStringLiteral("")).toLower();
    if (text == QLatin1String("yes"))
        return RkDecision(DECIDE_YES);
    if (text == QLatin1String("no"))
        return RkDecision(DECIDE_NO);
    return defaultDecision;
}

bool RkXMLConfig::getBoolValueOfElement(const QString& tagName, bool defaultValue) const
{
    return getBoolValueOfElement(tagName, myDocumentElement, defaultValue);
}

bool RkXMLConfig::getBoolValueOfElement(const QString& tagName, const QDomElement& parent, bool defaultValue) const
{
    const QString text = parent.firstChildElement(tagName).text();
    return text.isEmpty() ? defaultValue : booleanValue(text, defaultValue);
}

int RkXMLConfig::getIntValueOfElement(const QString& tagName, const QDomElement& parent, int defaultValue) const
{
    const QString text = parent.firstChildElement(tagName).text();
    return text.isEmpty() ? defaultValue : toIntOrZero(text);
}

QStringList RkXMLConfig::getValuesOfElements(const QString& tagName, const QDomElement& parent) const
{
    QStringList values;
    for (QDomElement element = parent.firstChildElement(tagName); !element.isNull();
         element = element.nextSiblingElement(tagName))
        values.append(element.text());
    return values;
}

QList<int> RkXMLConfig::getIntValuesOfElements(const QString& tagName, const QDomElement& parent) const
{
    QList<int> values;
    for (const QString& text : getValuesOfElements(tagName, parent)) {
        bool ok = false;
        const int value = text.toInt(&ok, 10);
        if (ok)
            values.append(value);
        else
            qWarning().noquote() << QStringLiteral("could not parse value %1 of element %2").arg(text, tagName);
    }
    return values;
}

bool RkXMLConfig::booleanValue(const QString& text, bool defaultValue)
{
    if (text.isNull())
        return defaultValue;
    const QString word = text.toLower().simplified();
    if (word == QLatin1String("1") || word == QLatin1String("yes") || word == QLatin1String("true"))
        return true;
    if (word == QLatin1String("0") || word == QLatin1String("no") || word == QLatin1String("false"))
        return false;
    return word.contains(QLatin1String("linux"));
}
