#include "RkUniqueFilenameMaker.h"

#include <QMutexLocker>
#include <QRandomGenerator>

#include "RkRegularExpression.h"

namespace {
const int maxBaseLength = 50;
const int maxEffectsLength = 150;

const RkRegularExpression& base36matchRear()
{
    static const RkRegularExpression re(QStringLiteral("_([a-zA-Z0-9]{8})_(([0-9]+))"));
    return re;
}

const RkRegularExpression& base36matchUnderScoreFront()
{
    static const RkRegularExpression re(QStringLiteral("([a-zA-Z0-9]{8})_(([0-9]+))_"));
    return re;
}
} // namespace

QFileInfo RkUniqueFilenameMaker::makeUniqueFileName(const QFileInfo& file, bool idFirst)
{
    QMutexLocker locker(&myMutex);
    QFileInfo candidate = createUniqueFilePath(file, idFirst);
    while (isHandedOut(candidate.absoluteFilePath()) || candidate.exists())
        candidate = createUniqueFilePath(candidate, idFirst);
    myHandedOut.insert(candidate.absoluteFilePath());
    return candidate;
}

QFileInfo RkUniqueFilenameMaker::makeUniqueFileNameInSafeContainer(const QFileInfo& file,
                                                                   const QList<QDir>& folders)
{
    QMutexLocker locker(&myMutex);
    QFileInfo candidate = createUniqueFilePath(file, true);
    while (existsIn(candidate.fileName(), folders))
        candidate = createUniqueFilePath(candidate, true);
    myHandedOut.insert(candidate.absoluteFilePath());
    return candidate;
}

QFileInfo RkUniqueFilenameMaker::makeHumanCompatibleUniqueFileName(const QFileInfo& file,
                                                                   const QString& separator)
{
    QMutexLocker locker(&myMutex);
    QFileInfo candidate = file;
    for (qint64 number = 2;; ++number) {
        if (!candidate.exists() && !isHandedOut(candidate.absoluteFilePath())) {
            myHandedOut.insert(candidate.absoluteFilePath());
            return candidate;
        }
        QString name = file.absolutePath() + QLatin1Char('/') + file.completeBaseName() + separator
                       + QString::number(number);
        if (!file.suffix().isEmpty())
            name += QLatin1Char('.') + file.suffix();
        candidate = QFileInfo(name);
    }
}

QDir RkUniqueFilenameMaker::uniqueDirectory(const QDir& folder, const QString& name)
{
    QMutexLocker locker(&myMutex);
    const QString base = folder.absolutePath() + QLatin1Char('/') + name;
    QString candidate = base;
    for (qint64 number = 1;; ++number) {
        if (!QFileInfo(candidate).isDir() && !isHandedOut(candidate)) {
            myHandedOut.insert(candidate);
            return QDir(candidate);
        }
        candidate = base + QLatin1Char(' ') + QString::number(number);
    }
}

QFileInfo RkUniqueFilenameMaker::createUniqueFilePath(const QFileInfo& file, bool idFirst) const
{
    QString path = file.absolutePath() + QLatin1Char('/')
                   + createUniqueFilenameIfNotAlreadyUnique(file.completeBaseName(), idFirst);
    const QString suffix = file.suffix();
    if (!suffix.isEmpty())
        path += QLatin1Char('.') + suffix.toLower();
    return QFileInfo(path);
}

QString RkUniqueFilenameMaker::createUniqueFilenameIfNotAlreadyUnique(const QString& baseName,
                                                                      bool idFirst) const
{
    const QString name = baseName.toLower();
    const QString idText = extractFotoId(name);
    QString identifier;
    qint64 counter = 0;
    QStringList effects;
    if (!idText.isEmpty()) {
        const QStringList pieces = idText.split(QLatin1Char('_'));
        identifier = pieces.first();
        bool ok = false;
        counter = pieces.last().toInt(&ok);
        if (!ok)
            counter = 0;
        effects = extractEffects(name);
    }
    QString base = chopFilename(extractBasename(name, idText, effects));
    const QString joinedEffects = chopEffectNames(effects);
    if (identifier.isEmpty())
        identifier = createEightByteRandomBase36();
    if (!joinedEffects.isEmpty())
        base += QLatin1Char('_') + joinedEffects;
    const QString next = QString::number(counter + 1);
    if (idFirst)
        return identifier + QLatin1Char('_') + next + QLatin1Char('_') + base;
    return base + QLatin1Char('_') + identifier + QLatin1Char('_') + next;
}

bool RkUniqueFilenameMaker::existsIn(const QString& fileName, const QList<QDir>& folders) const
{
    QMutexLocker locker(&myMutex);
    for (const QDir& folder : folders) {
        const QString path = folder.absoluteFilePath(fileName);
        if (QFileInfo::exists(path) || isHandedOut(path))
            return true;
    }
    return false;
}

bool RkUniqueFilenameMaker::isHandedOut(const QString& path) const
{
    return myHandedOut.contains(path);
}

QString RkUniqueFilenameMaker::extractFotoId(const QString& text)
{
    QRegularExpressionMatch match = base36matchRear().match(text);
    if (!match.hasMatch())
        match = base36matchUnderScoreFront().match(text);
    if (!match.hasMatch())
        return QString();
    bool ok = false;
    int counter = match.captured(3).toInt(&ok);
    if (!ok)
        counter = 0;
    return QStringLiteral("%1_%2").arg(match.captured(1)).arg(counter);
}

QStringList RkUniqueFilenameMaker::extractEffects(const QString& text)
{
    static const RkRegularExpression effectName(QStringLiteral("\\-[a-z]+"));
    QStringList effects;
    QRegularExpressionMatchIterator it = effectName.globalMatch(text);
    while (it.hasNext())
        effects.append(it.next().captured(0));
    return effects;
}

QString RkUniqueFilenameMaker::extractBasename(const QString& text, const QString& identifier,
                                               const QStringList& effects)
{
    QString base = text;
    for (const QString& effect : effects)
        base.remove(effect, Qt::CaseSensitive);
    if (!identifier.isEmpty())
        base.remove(identifier, Qt::CaseSensitive);
    return base;
}

QString RkUniqueFilenameMaker::chopFilename(const QString& text)
{
    QString chopped = text.left(maxBaseLength);
    if (chopped.startsWith(QLatin1Char('_')))
        chopped.remove(0, 1);
    if (chopped.endsWith(QLatin1Char('_')))
        chopped.chop(1);
    return chopped;
}

QString RkUniqueFilenameMaker::chopEffectNames(const QStringList& effects)
{
    QString joined;
    for (const QString& effect : effects) {
        if (joined.size() + effect.size() < maxEffectsLength)
            joined += effect;
    }
    return joined;
}

QString RkUniqueFilenameMaker::createEightByteRandomBase36()
{
    // Two draws scaled to 0 .. 2^31 - 2, multiplied and folded into the range of
    // eight base-36 digits, so the identifier always has exactly eight.
    QRandomGenerator* random = QRandomGenerator::global();
    const quint64 a = (quint64(random->generate()) * 2147483647ull) >> 32;
    const quint64 b = (quint64(random->generate()) * 2147483647ull) >> 32;
    const quint64 value = (a * b) % 2742745743359ull + 78364164097ull;
    return QString::number(value, 36);
}

QString RkUniqueFilenameMaker::removeMoreThanThreeEffectNames(const QString& text)
{
    QStringList effects = extractEffects(text);
    QString result = text;
    while (effects.size() > 3) {
        const QString first = effects.takeFirst();
        const qsizetype at = result.indexOf(first);
        if (at >= 0)
            result.remove(at, first.size());
    }
    return result;
}
