#include "RkSVGImageAbstract.h"

#include <QDomNamedNodeMap>

#include "RkXMLBuilder.h"

namespace {
const QString INHERIT_ATTRIBUTES = QStringLiteral("inheritAttributes");
}

RkSVGImageAbstract::RkSVGImageAbstract(const RkCssSheetTitleIdMap& cssSheets,
                                       const QMap<QString, QString>& inheritedAttributes)
    : myCssSheets(cssSheets), myInheritedAttributes(inheritedAttributes)
{
}

RkSVGImageAbstract::RkSVGImageAbstract(const QDomElement& element) : myCssSheets(element)
{
    const QDomNamedNodeMap attributes = element.firstChildElement(INHERIT_ATTRIBUTES).attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomAttr attribute = attributes.item(i).toAttr();
        myInheritedAttributes.insert(attribute.name(), attribute.value());
    }
}

RkSVGImageAbstract::~RkSVGImageAbstract() = default;

QDomElement RkSVGImageAbstract::buildXML(QDomElement& parent) const
{
    QDomElement element = RkXMLBuilder::buildDomElement(parent, type().encode());
    QDomElement inherited = RkXMLBuilder::buildDomElement(element, INHERIT_ATTRIBUTES);
    for (auto it = myInheritedAttributes.cbegin(); it != myInheritedAttributes.cend(); ++it)
        inherited.setAttribute(it.key(), it.value());
    myCssSheets.buildXML(element);
    return element;
}

bool RkSVGImageAbstract::canDoCalendariumHolidays() const
{
    return hasHolidayField(document().documentElement());
}

bool RkSVGImageAbstract::hasHolidayField(const QDomElement& element)
{
    if (element.isNull())
        return false;
    if (element.attribute(QStringLiteral("vebo:cal")).contains(QLatin1String("holiday"), Qt::CaseSensitive))
        return true;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        if (hasHolidayField(child))
            return true;
    return false;
}
