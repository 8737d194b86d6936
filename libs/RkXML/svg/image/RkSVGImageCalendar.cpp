#include "RkSVGImageCalendar.h"

#include <QDebug>
#include <QList>

#include "RkFileHandler.h"
#include "RkXMLBuilder.h"
#include "RkXMLLoader.h"

namespace {
const QString SVG_DOCUMENT = QStringLiteral("svgDocument");
const QString XLINK_HREF = QStringLiteral("xlink:href");
} // namespace

RkSVGImageCalendar::RkSVGImageCalendar(const QDomElement& element) : RkSVGImageAbstract(element)
{
    const QDomElement svgDocument = element.firstChildElement(SVG_DOCUMENT);
    if (svgDocument.isNull()) {
        qWarning() << "could not find element svgDocument";
        return;
    }
    const QString text = svgDocument.text();
    QString message;
    if (!RkXMLLoader::checkNesting(text, &message)) {
        qWarning().noquote() << "-- embedded SVG refused:" << message;
        return;
    }
    if (!myDocument.setContent(text, false))
        myDocument = QDomDocument();
}

RkSVGImageCalendar::RkSVGImageCalendar(const QDomDocument& document, const RkCssSheetTitleIdMap& cssSheets)
    : RkSVGImageAbstract(cssSheets, QMap<QString, QString>()), myDocument(document)
{
}

RkSVGImageCalendar::~RkSVGImageCalendar() = default;

QDomDocument RkSVGImageCalendar::document() const
{
    return myDocument;
}

QString RkSVGImageCalendar::uniqueName() const
{
    return QStringLiteral("RkSVGImageCalendar:hash=%1").arg(hashValue());
}

size_t RkSVGImageCalendar::calcHashValue() const
{
    QString tags;
    QList<QDomElement> queue;
    if (!myDocument.documentElement().isNull())
        queue.append(myDocument.documentElement());
    while (!queue.isEmpty()) {
        const QDomElement element = queue.takeFirst();
        tags += element.tagName();
        for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
            queue.append(child);
    }
    const size_t hash = qHash(tags, size_t(0));
    return hash == 0 ? 1 : hash;
}

RkSVGImageType RkSVGImageCalendar::type() const
{
    return RkSVGImageType(SVG_IMAGE_CALENDAR);
}

QDomElement RkSVGImageCalendar::buildXML(QDomElement& parent) const
{
    QDomElement element = RkSVGImageAbstract::buildXML(parent);
    QDomDocument copy = myDocument.cloneNode(true).toDocument();
    removeAbsoluteHrefsInSVGDocument(copy);
    RkXMLBuilder::buildDomElement(element, SVG_DOCUMENT, QString::fromUtf8(copy.toByteArray(1)));
    return element;
}

bool RkSVGImageCalendar::isValid() const
{
    return true;
}

quint64 RkSVGImageCalendar::hashValue() const
{
    quint64 hash = myHashValue.load(std::memory_order_relaxed);
    if (hash == 0) {
        hash = calcHashValue();
        myHashValue.store(hash, std::memory_order_relaxed);
    }
    return hash;
}

void RkSVGImageCalendar::removeAbsoluteHrefsInSVGDocument(QDomDocument& document)
{
    QList<QDomNode> queue;
    if (!document.documentElement().isNull())
        queue.append(document.documentElement());
    while (!queue.isEmpty()) {
        QDomNode node = queue.takeFirst();
        if (node.isElement()) {
            QDomElement element = node.toElement();
            const QString href = element.attribute(XLINK_HREF);
            if (!href.isEmpty() && !(element.tagName() == QLatin1String("use") && href.startsWith(QLatin1Char('#'))))
                element.setAttribute(XLINK_HREF, RkFileHandler::makeRelativeResourceReference(href));
        }
        for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
            queue.append(child);
    }
}
