#include "RkDesignElementIDSet.h"

#include <QDomDocument>
#include <QDomElement>

#include "RkRegularExpression.h"
#include "RkStringHelper.h"
#include "RkXMLBuilder.h"
#include "RkXMLLoader.h"

namespace {
const QString theRootName = QStringLiteral("designElementIds");
}

RkDesignElementIDSet::RkDesignElementIDSet(const QSet<RkDesignElementID>& other) : QSet<RkDesignElementID>(other) {}

RkDesignElementIDSet::RkDesignElementIDSet(const RkDesignElementID& id)
{
    insert(id);
}

RkDesignElementIDSet::~RkDesignElementIDSet() = default;

void RkDesignElementIDSet::save(const QFileInfo& file) const
{
    QDomDocument document;
    QDomElement root = RkXMLBuilder::buildRootElement(document, theRootName);
    for (const RkDesignElementID& id : *this)
        id.toXMLText(root);
    RkXMLBuilder::saveUTF8(document, file, nullptr);
}

void RkDesignElementIDSet::load(const QFileInfo& file)
{
    clear();
    const QDomElement root = RkXMLLoader::loadDocumentElement(file);
    for (QDomElement child = root.firstChildElement(RkDesignElementID::defaultKey()); !child.isNull();
         child = child.nextSiblingElement(RkDesignElementID::defaultKey())) {
        const RkDesignElementID id = RkDesignElementID::fromXmlText(child);
        if (id.isValid())
            insert(id);
    }
}

QStringList RkDesignElementIDSet::toStringList(bool forServer) const
{
    QStringList texts;
    texts.reserve(size());
    for (const RkDesignElementID& id : *this)
        texts.append(forServer ? id.toStringWhenUsedForDravoOrWritingOrderLqf() : id.toString());
    return texts;
}

QString RkDesignElementIDSet::toCSV(bool forServer) const
{
    return toStringList(forServer).join(QLatin1Char(','));
}

RkDesignElementIDSet RkDesignElementIDSet::parse(const QString& commaSeparated)
{
    return parse(commaSeparated.split(QLatin1Char(','), Qt::KeepEmptyParts));
}

RkDesignElementIDSet RkDesignElementIDSet::parse(const QStringList& texts)
{
    RkDesignElementIDSet result;
    for (int number : RkStringHelper::convertToIntList(texts))
        result.insert(RkDesignElementID(number));
    return result;
}

RkDesignElementIDSet RkDesignElementIDSet::guessDesignElementIDs(const QSet<QString>& names)
{
    static const RkRegularExpression digits(QStringLiteral("(\\d+)"));
    RkDesignElementIDSet result;
    for (const QString& name : names) {
        QRegularExpressionMatchIterator it = digits.globalMatch(name);
        while (it.hasNext()) {
            bool ok = false;
            const int number = it.next().captured(1).toInt(&ok);
            result.insert(RkDesignElementID(ok ? number : 0));
        }
    }
    return result;
}
