#include "RkSettings.h"

#include <QDebug>
#include <QLocale>
#include <QRegularExpression>

#include "RkSettingsLock.h"
#include "RkSystemSettings.h"

#include "RkCrypto.h"
#include "RkProgramConfig.h"
#include "RkRegularExpression.h"

namespace {
const QString theToursKey = QStringLiteral("ToursCompletelySeen");
const QString theToursEditorKey = QStringLiteral("zep/ToursCompletelySeen");

void warnUnparsable(const QString& key, const QString& defaultText)
{
    qWarning().noquote() << QStringLiteral("could not parse the value of %1. Using %2 instead").arg(key, defaultText);
}

int toInt(const QVariant& stored, const QString& key, int defaultValue)
{
    bool ok = false;
    const int result = stored.toString().toInt(&ok);
    if (ok)
        return result;
    warnUnparsable(key, QString::number(defaultValue));
    return defaultValue;
}

// host:port:type, then optionally :user and :cipher. The host may hold any
// character but the colon, so that names with hyphens come back unchanged; an
// IPv6 address is written in brackets.
const RkRegularExpression& proxyExpression()
{
    static const RkRegularExpression expression(
        QStringLiteral("^(\\[[^\\]]*\\]|[^:]+):(\\d+):(\\d+)(?::([^:]*))?(?::([^:]*))?$"),
        QRegularExpression::NoPatternOption);
    return expression;
}

QString encryptPassword(const QString& password)
{
    return RkCrypto().encryptDES(password);
}

QString decryptPassword(const QString& cipherText)
{
    return RkCrypto().decryptDES(cipherText);
}

// An empty name stands for "no group": the program's group is named only for
// program-dependent entries, the inner group only where the caller has one.
void beginGroups(QSettings* store, const QString& programGroup, const QString& group)
{
    if (!programGroup.isEmpty())
        store->beginGroup(programGroup);
    if (!group.isEmpty())
        store->beginGroup(group);
}

void endGroups(QSettings* store, const QString& programGroup, const QString& group)
{
    if (!group.isEmpty())
        store->endGroup();
    if (!programGroup.isEmpty())
        store->endGroup();
}

void storeValue(QSettings* store, const QString& programGroup, const QString& key, const QVariant& value)
{
    beginGroups(store, programGroup, QString());
    store->setValue(key, value);
    endGroups(store, programGroup, QString());
}

// The one way every single write goes. Lock order: first the program's
// identity is looked up, whose first creation takes its singleton's creation
// lock and reads settings itself; then the settings lock is taken, for the
// read-compare-write on the shared store, and no other lock is taken while it
// is held.
template <typename T, typename ReadStored>
void storeIfChanged(const QString& key, const T& value, bool programDependent, ReadStored readStored)
{
    const QString programGroup = programDependent ? RkSettings::programNameIntern() : QString();
    RkSettingsLock lock;
    if (readStored() == value)
        return;
    storeValue(RkSettings::settings(), programGroup, key, QVariant(value));
}

// Dates and times are kept as ISO text; a missing entry gives the default,
// written back first where the caller asks for it.
template <typename T>
T readIsoEntry(RkSettings& settings, const QString& key, const T& defaultValue, bool writeIfMissing,
               bool programDependent)
{
    const QString text = settings.value(key, QString(), programDependent);
    if (text.isEmpty()) {
        if (writeIfMissing)
            settings.writeEntry(key, defaultValue, false);
        return defaultValue;
    }
    return T::fromString(text, Qt::ISODate);
}
} // namespace

RkSettings::RkSettings(QObject* parent) : QObject(parent) {}

RkSettings::~RkSettings() = default;

void RkSettings::applyStartupRuleInternal(int rule)
{
    Q_UNUSED(rule);
}

// ---------------------------------------------------------------- store and groups

QSettings* RkSettings::settings()
{
    return RkSystemSettings::instance()->settings();
}

RkProgramID RkSettings::programID()
{
    return RkProgramConfig::instance()->programID();
}

QString RkSettings::programNameIntern(const RkProgramID& id)
{
    switch (id.id()) {
    case 1:
        return QStringLiteral("zep");
    case 2:
        return QStringLiteral("vistello");
    case 4:
        return QStringLiteral("unitttest");
    case 8:
        return QStringLiteral("service");
    case 32:
        return QStringLiteral("regedit");
    default:
        return QStringLiteral("generic");
    }
}

QString RkSettings::programNameIntern()
{
    return programNameIntern(programID());
}

void RkSettings::startProgramDependend()
{
    settings()->beginGroup(programNameIntern());
}

void RkSettings::endProgramDependend()
{
    settings()->endGroup();
}

void RkSettings::beginGroup(const QString& name)
{
    settings()->beginGroup(name);
}

void RkSettings::endGroup()
{
    settings()->endGroup();
}

QStringList RkSettings::allKeys() const
{
    return settings()->allKeys();
}

QStringList RkSettings::childGroups() const
{
    return settings()->childGroups();
}

bool RkSettings::doesEntryExist(const QString& key) const
{
    return settings()->contains(key);
}

void RkSettings::deleteEntry(const QString& key)
{
    settings()->remove(key);
}

void RkSettings::syncSettings()
{
    settings()->sync();
}

void RkSettings::clear()
{
    RkSettingsLock lock;
    settings()->clear();
}

void RkSettings::clearAllSettings()
{
    RkSettingsLock lock;
    settings()->clear();
    settings()->sync();
}

QHash<QString, QString> RkSettings::allRegistryEntries()
{
    RkSettingsLock lock;
    QHash<QString, QString> entries;
    const QStringList keys = allKeys();
    for (const QString& key : keys) {
        if (key == theToursEditorKey)
            entries.insert(key, readStringListEntry(theToursKey, true).join(QLatin1Char(',')));
        else
            entries.insert(key, value(key, QString(), false));
    }
    return entries;
}

// ---------------------------------------------------------------- reads

QVariant RkSettings::readVariant(const QString& key, const QVariant& defaultValue, bool programDependent)
{
    return readVariant(key, QString(), defaultValue, programDependent);
}

QVariant RkSettings::readVariant(const QString& key, const QString& group, const QVariant& defaultValue,
                                 bool programDependent)
{
    QSettings* store = settings();
    const QString programGroup = programDependent ? programNameIntern() : QString();
    beginGroups(store, programGroup, group);
    const QVariant found = store->value(key);
    endGroups(store, programGroup, group);
    if (found.isValid())
        return found;
    return store->value(key, defaultValue);
}

QString RkSettings::value(const QString& key, const QString& defaultValue, bool programDependent)
{
    return readVariant(key, defaultValue, programDependent).toString();
}

bool RkSettings::readBoolEntry(const QString& key, bool defaultValue, bool programDependent)
{
    return readVariant(key, defaultValue, programDependent).toBool();
}

int RkSettings::readNumEntry(const QString& key, int defaultValue, bool programDependent)
{
    return toInt(readVariant(key, defaultValue, programDependent), key, defaultValue);
}

int RkSettings::readNumEntry(const QString& key, int defaultValue, const QString& group, bool programDependent)
{
    return toInt(readVariant(key, group, defaultValue, programDependent), key, defaultValue);
}

double RkSettings::readDoubleEntry(const QString& key, double defaultValue, bool programDependent)
{
    bool ok = false;
    const double result = readVariant(key, defaultValue, programDependent).toString().toDouble(&ok);
    if (ok)
        return result;
    warnUnparsable(key, QString::number(defaultValue, 'g', QLocale::FloatingPointShortest));
    return defaultValue;
}

QColor RkSettings::readColorEntry(const QString& key, const QColor& defaultValue, bool programDependent)
{
    const QString defaultText = defaultValue.isValid() ? defaultValue.name(QColor::HexArgb) : QString();
    const QString text = value(key, defaultText, programDependent);
    if (text.isEmpty())
        return QColor();
    return QColor::fromString(text);
}

QRect RkSettings::readRectEntry(const QString& key, bool programDependent)
{
    const QStringList parts = value(key, QString(), programDependent).split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (parts.size() != 4)
        return QRect();
    return QRect(QPoint(parts[0].toInt(), parts[1].toInt()), QPoint(parts[2].toInt(), parts[3].toInt()));
}

QByteArray RkSettings::readByteArrayEntry(const QString& key, bool programDependent)
{
    return readVariant(key, QByteArray(), programDependent).toByteArray();
}

QStringList RkSettings::readStringListEntry(const QString& key, bool programDependent)
{
    return readVariant(key, QStringList(), programDependent).toStringList();
}

RkDistance RkSettings::readDistance(const QString& key, const RkDistanceUnit& unit, double defaultValue)
{
    return RkDistance(readDoubleEntry(key, defaultValue, false), unit);
}

RkDistance RkSettings::readDistance(const QString& key, const RkDistanceUnit& unit, const RkDistance& defaultValue)
{
    return readDistance(key, unit, defaultValue.value(unit));
}

QDate RkSettings::readDateEntry(const QString& key, const QDate& defaultValue, bool writeIfMissing,
                                bool programDependent)
{
    return readIsoEntry(*this, key, defaultValue, writeIfMissing, programDependent);
}

QDateTime RkSettings::readDateTimeEntry(const QString& key, const QDateTime& defaultValue, bool writeIfMissing,
                                        bool programDependent)
{
    return readIsoEntry(*this, key, defaultValue, writeIfMissing, programDependent);
}

QNetworkProxy RkSettings::readProxyEntry(const QString& key, const QNetworkProxy& defaultValue,
                                         bool programDependent)
{
    const QString text = value(key, QString(), programDependent);
    if (text.isEmpty())
        return defaultValue;
    const QRegularExpressionMatch match = proxyExpression().match(text);
    if (!match.hasMatch())
        return defaultValue;
    bool typeOk = false;
    const int type = match.captured(3).toInt(&typeOk);
    QNetworkProxy proxy(typeOk ? QNetworkProxy::ProxyType(type) : QNetworkProxy::DefaultProxy);
    QString host = match.captured(1);
    if (host.startsWith(QLatin1Char('[')))
        host = host.mid(1, host.size() - 2);
    proxy.setHostName(host);
    proxy.setPort(quint16(match.captured(2).toULongLong()));
    proxy.setUser(match.captured(4));
    const QString cipherText = match.captured(5);
    if (!cipherText.isEmpty())
        proxy.setPassword(decryptPassword(cipherText));
    return proxy;
}

QDomDocument RkSettings::xmlEntry(const QString& key)
{
    QDomDocument document;
    if (!document.setContent(value(key, QString(), false)))
        return QDomDocument();
    return document;
}

QList<QUrl> RkSettings::readUrlList(const QString& arrayName, const QString& key)
{
    RkSettingsLock lock; // the array stays open on the shared store
    QSettings* store = settings();
    QList<QUrl> urls;
    const int count = store->beginReadArray(arrayName);
    for (int i = 0; i < count; ++i) {
        store->setArrayIndex(i);
        urls.append(QUrl(value(key, QString(), false), QUrl::TolerantMode));
    }
    store->endArray();
    return urls;
}

QList<QPair<QString, QString>> RkSettings::readStringPairList(const QString& arrayName, const QString& firstKey,
                                                              const QString& secondKey)
{
    RkSettingsLock lock; // the array stays open on the shared store
    QSettings* store = settings();
    QList<QPair<QString, QString>> pairs;
    const int count = store->beginReadArray(arrayName);
    for (int i = 0; i < count; ++i) {
        store->setArrayIndex(i);
        const QString first = value(firstKey, QString(), false);
        const QString second = value(secondKey, QString(), false);
        pairs.append(qMakePair(first, second));
    }
    store->endArray();
    return pairs;
}

// ---------------------------------------------------------------- writes

void RkSettings::writeEntry(const QString& key, const QString& text, bool programDependent)
{
    storeIfChanged(key, text, programDependent, [&] { return value(key, QString(), programDependent); });
}

void RkSettings::writeEntry(const QString& key, const char* text, bool programDependent)
{
    writeEntry(key, QString::fromUtf8(text), programDependent);
}

void RkSettings::writeEntry(const QString& key, int number, bool programDependent)
{
    writeEntry(key, QString::number(number), programDependent);
}

void RkSettings::writeEntry(const QString& key, double number, bool programDependent)
{
    writeEntry(key, QString::number(number, 'g', 6), programDependent);
}

void RkSettings::writeEntry(const QString& key, bool flag, bool programDependent)
{
    writeEntry(key, flag ? QStringLiteral("1") : QStringLiteral("0"), programDependent);
}

void RkSettings::writeEntry(const QString& key, const QColor& colour, bool programDependent)
{
    writeEntry(key, colour.isValid() ? colour.name(QColor::HexArgb) : QString(), programDependent);
}

void RkSettings::writeEntry(const QString& key, const QRect& rect, bool programDependent)
{
    writeEntry(key,
               QStringLiteral("%1,%2,%3,%4")
                   .arg(rect.left())
                   .arg(rect.top())
                   .arg(rect.right())
                   .arg(rect.bottom()),
               programDependent);
}

void RkSettings::writeEntry(const QString& key, const QDomDocument& document, bool programDependent)
{
    writeEntry(key, document.toString(0), programDependent);
}

void RkSettings::writeEntry(const QString& key, const QDate& date, bool programDependent)
{
    writeEntry(key, date.toString(Qt::ISODate), programDependent);
}

void RkSettings::writeEntry(const QString& key, const QDateTime& dateTime, bool programDependent)
{
    writeEntry(key, dateTime.toString(Qt::ISODate), programDependent);
}

void RkSettings::writeEntry(const QString& key, const QFileInfo& file, bool programDependent)
{
    writeEntry(key, file.absoluteFilePath(), programDependent);
}

void RkSettings::writeEntry(const QString& key, const QDir& folder, bool programDependent)
{
    writeEntry(key, folder.absolutePath(), programDependent);
}

void RkSettings::writeEntry(const QString& key, const QUrl& url, bool programDependent)
{
    writeEntry(key, url.toString(), programDependent);
}

void RkSettings::writeEntry(const QString& key, const RkDistance& distance, const RkDistanceUnit& unit,
                            bool programDependent)
{
    writeEntry(key, distance.value(unit), programDependent);
}

void RkSettings::writeEntry(const QString& key, const RkKeyAccountId& id, bool programDependent)
{
    writeEntry(key, id.toString(), programDependent);
}

void RkSettings::writeEntry(const QString& key, const QByteArray& bytes, bool programDependent)
{
    storeIfChanged(key, bytes, programDependent, [&] { return readByteArrayEntry(key, programDependent); });
}

void RkSettings::writeEntry(const QString& key, const QStringList& list, bool programDependent)
{
    storeIfChanged(key, list, programDependent, [&] { return readStringListEntry(key, programDependent); });
}

void RkSettings::writeEntry(const QString& key, const QVariant& variant, bool programDependent)
{
    storeIfChanged(key, variant, programDependent, [&] { return readVariant(key, QVariant(), programDependent); });
}

void RkSettings::writeEntry(const QString& key, int number, const QString& group, bool programDependent)
{
    // Looked up before the settings lock, as in storeIfChanged.
    const QString programGroup = programDependent ? programNameIntern() : QString();
    RkSettingsLock lock;
    QSettings* store = settings();
    beginGroups(store, programGroup, group);
    store->setValue(key, number);
    endGroups(store, programGroup, group);
}

// A password is kept only enciphered. Without user name the user field stays
// empty ("host:port:type::cipher"), so the cipher text is never taken for a
// user name; a password that cannot be enciphered is left out rather than
// stored in the clear.
void RkSettings::writeProxyEntry(const QString& key, const QNetworkProxy& proxy, bool programDependent)
{
    const QString host = proxy.hostName().contains(QLatin1Char(':')) ? u'[' + proxy.hostName() + u']' : proxy.hostName();
    QString text = QStringLiteral("%1:%2:%3").arg(host).arg(proxy.port()).arg(int(proxy.type()));
    const QString cipherText = proxy.password().isEmpty() ? QString() : encryptPassword(proxy.password());
    if (!proxy.user().isEmpty() || !cipherText.isEmpty())
        text += QLatin1Char(':') + proxy.user();
    if (!cipherText.isEmpty())
        text += QLatin1Char(':') + cipherText;
    writeEntry(key, text, programDependent);
}

void RkSettings::writeUrlList(const QList<QUrl>& urls, const QString& arrayName, const QString& key)
{
    RkSettingsLock lock; // the array stays open on the shared store
    QSettings* store = settings();
    store->beginWriteArray(arrayName);
    for (int i = 0; i < urls.size(); ++i) {
        store->setArrayIndex(i);
        writeEntry(key, urls[i].toString(), false);
    }
    store->endArray();
}

void RkSettings::writeStringPairList(const QList<QPair<QString, QString>>& pairs, const QString& arrayName,
                                     const QString& firstKey, const QString& secondKey)
{
    RkSettingsLock lock; // the array stays open on the shared store
    QSettings* store = settings();
    store->beginWriteArray(arrayName);
    for (int i = 0; i < pairs.size(); ++i) {
        store->setArrayIndex(i);
        writeEntry(firstKey, pairs[i].first, false);
        writeEntry(secondKey, pairs[i].second, false);
    }
    store->endArray();
}

void RkSettings::saveKey(const QString& key, int number)
{
    RkSettingsLock lock;
    writeEntry(key, number, false);
}

// ---------------------------------------------------------------- configuration items

QHash<QString, int> RkSettings::readNumberGroup(const QString& group, bool programDependent)
{
    const QString programGroup = programDependent ? programNameIntern() : QString();
    RkSettingsLock lock;
    QSettings* store = settings();
    beginGroups(store, programGroup, group);
    const QStringList keys = store->childKeys();
    endGroups(store, programGroup, group);
    QHash<QString, int> numbers;
    for (const QString& key : keys)
        numbers.insert(key, readNumEntry(key, 0, group, programDependent));
    return numbers;
}

void RkSettings::writeNumberGroup(const QString& group, const QHash<QString, int>& numbers, bool programDependent)
{
    for (auto it = numbers.constBegin(); it != numbers.constEnd(); ++it)
        writeEntry(it.key(), it.value(), group, programDependent);
}
