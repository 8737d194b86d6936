#include "RkProjectIdentifier.h"

#include <QUuid>

#include "RkDirectoryConfig.h"
#include "RkLogger.h"
#include "RkPlatformIndependent.h"
#include "RkProjectIdentifierRegistry.h"
#include "RkXMLParser.h"

namespace {
const QString PROJECT_ID_ATTRIBUTE = QStringLiteral("projectID");
} // namespace

RkProjectIdentifier::RkProjectIdentifier(const QString& theProjectID, bool final)
    : myProjectID(theProjectID)
{
    if (final)
        setFinal();
}

RkProjectIdentifier::RkProjectIdentifier(const QDomElement& element)
{
    if (element.hasAttribute(PROJECT_ID_ATTRIBUTE))
        myProjectID = RkXMLParser::attribute(element, PROJECT_ID_ATTRIBUTE, QString(), true);
    else
        myProjectID = createProjectID();
    setFinal();
}

RkProjectIdentifier::~RkProjectIdentifier() = default;

QString RkProjectIdentifier::createProjectID()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

RkProjectIdentifier RkProjectIdentifier::create()
{
    return RkProjectIdentifier(createProjectID(), false);
}

void RkProjectIdentifier::encode(QDomElement& element) const
{
    element.setAttribute(PROJECT_ID_ATTRIBUTE, myProjectID);
}

bool RkProjectIdentifier::isFinal() const
{
    return RkProjectIdentifierRegistry::instance()->isFinalized(*this);
}

void RkProjectIdentifier::setFinal() const
{
    RkProjectIdentifierRegistry::instance()->finalize(*this);
}

QString RkProjectIdentifier::fileSystemName() const
{
    const bool onlyDots = !myProjectID.isEmpty() && myProjectID.count(QLatin1Char('.')) == myProjectID.size();
    const bool dotName = onlyDots && myProjectID.size() <= 2;
    if (!dotName && !myProjectID.contains(QLatin1Char('/')))
        return myProjectID;
    QString name;
    for (const QChar c : myProjectID) {
        if (c == QLatin1Char('%'))
            name += QStringLiteral("%25");
        else if (c == QLatin1Char('/'))
            name += QStringLiteral("%2F");
        else if (c == QLatin1Char('.') && dotName)
            name += QStringLiteral("%2E");
        else
            name += c;
    }
    return name;
}

QDir RkProjectIdentifier::backupDir(const QString& name) const
{
    const QString path = RkPlatformIndependent::instance()->appData().absolutePath()
                         + QStringLiteral("/zep/projectBackups/%1/%2").arg(fileSystemName(), name);
    QDir dir(path);
    if (!name.isEmpty() && !dir.exists())
        QDir().mkpath(path);
    return dir;
}

QFileInfo RkProjectIdentifier::thumbnailFile() const
{
    return RkDirectoryConfig::instance()->programDataZepPath(
        QStringLiteral("projectRegistry/%1.png").arg(fileSystemName()));
}

void RkProjectIdentifier::log(const QString& action, const QString& articleId, const QString& orderTxtName) const
{
    const QString line = QStringLiteral("ProjectRegistry ACTION:%1 VALUE:%2 FINAL:%3 ARTICLEID:%4 ORDERTXTNAME:%5")
                             .arg(action, myProjectID, isFinal() ? QStringLiteral("1") : QStringLiteral("0"),
                                  articleId, orderTxtName);
    RkLogger::instance()->legacyLog(line, false);
}

QDebug operator<<(QDebug debug, const RkProjectIdentifier& identifier)
{
    QDebugStateSaver saver(debug);
    debug.quote() << identifier.projectID();
    return debug;
}
