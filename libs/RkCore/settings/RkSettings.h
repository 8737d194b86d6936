#pragma once

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QNetworkProxy>
#include <QObject>
#include <QPair>
#include <QRecursiveMutex>
#include <QRect>
#include <QSettings>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include "RkConfigItem.h"
#include "RkCoreExport.h"
#include "RkDistance.h"
#include "RkDistanceUnit.h"
#include "RkEnumWrapper.h"
#include "RkKeyAccountId.h"
#include "RkOptimumPositionProcedure.h"
#include "RkProgramID.h"

// Typed access to the one settings store of RkSystemSettings; the base of every
// settings class. Values are kept as text; a program-dependent value lives in
// the group of the running program and falls back to the same key outside it.
// Writes store nothing when the effective value would not change.
//
// Callers hold the settings lock (RkSettingsLock) around every sequence of
// calls that opens a group, program-dependent reads and writes included.
class RKCORE_EXPORT RkSettings : public QObject
{
    Q_OBJECT

public:
    explicit RkSettings(QObject* parent = nullptr);
    ~RkSettings() override;

    // Work of a numbered one-time start-up rule; nothing here.
    virtual void applyStartupRuleInternal(int rule);

    // Store and groups.
    static QSettings* settings();
    static RkProgramID programID();
    static QString programNameIntern(const RkProgramID& id);
    static QString programNameIntern();
    void startProgramDependend();
    void endProgramDependend();
    void beginGroup(const QString& name);
    void endGroup();
    QStringList allKeys() const;
    QStringList childGroups() const;
    bool doesEntryExist(const QString& key) const;
    void deleteEntry(const QString& key);
    void syncSettings();
    void clear();
    void clearAllSettings();
    QHash<QString, QString> allRegistryEntries();

    // Typed reads.
    QVariant readVariant(const QString& key, const QVariant& defaultValue = QVariant(),
                         bool programDependent = false);
    QVariant readVariant(const QString& key, const QString& group, const QVariant& defaultValue,
                         bool programDependent);
    QString value(const QString& key, const QString& defaultValue = QString(), bool programDependent = false);
    bool readBoolEntry(const QString& key, bool defaultValue = false, bool programDependent = false);
    int readNumEntry(const QString& key, int defaultValue = 0, bool programDependent = false);
    int readNumEntry(const QString& key, int defaultValue, const QString& group, bool programDependent);
    double readDoubleEntry(const QString& key, double defaultValue = 0.0, bool programDependent = false);
    QColor readColorEntry(const QString& key, const QColor& defaultValue = QColor(),
                          bool programDependent = false);
    QRect readRectEntry(const QString& key, bool programDependent = false);
    QByteArray readByteArrayEntry(const QString& key, bool programDependent = false);
    QStringList readStringListEntry(const QString& key, bool programDependent = false);
    RkDistance readDistance(const QString& key, const RkDistanceUnit& unit, double defaultValue);
    RkDistance readDistance(const QString& key, const RkDistanceUnit& unit, const RkDistance& defaultValue);
    QDate readDateEntry(const QString& key, const QDate& defaultValue, bool writeIfMissing = false,
                        bool programDependent = false);
    QDateTime readDateTimeEntry(const QString& key, const QDateTime& defaultValue, bool writeIfMissing = false,
                                bool programDependent = false);
    QNetworkProxy readProxyEntry(const QString& key, const QNetworkProxy& defaultValue = QNetworkProxy(),
                                 bool programDependent = false);
    QDomDocument xmlEntry(const QString& key);
    QList<QUrl> readUrlList(const QString& arrayName, const QString& key);
    QList<QPair<QString, QString>> readStringPairList(const QString& arrayName, const QString& firstKey,
                                                      const QString& secondKey);

    // Typed writes; each compares with the effective stored value first.
    void writeEntry(const QString& key, const QString& value, bool programDependent = false);
    void writeEntry(const QString& key, const char* value, bool programDependent = false);
    void writeEntry(const QString& key, int value, bool programDependent = false);
    void writeEntry(const QString& key, double value, bool programDependent = false);
    void writeEntry(const QString& key, bool value, bool programDependent = false);
    void writeEntry(const QString& key, const QColor& value, bool programDependent = false);
    void writeEntry(const QString& key, const QRect& value, bool programDependent = false);
    void writeEntry(const QString& key, const QDomDocument& value, bool programDependent = false);
    void writeEntry(const QString& key, const QDate& value, bool programDependent = false);
    void writeEntry(const QString& key, const QDateTime& value, bool programDependent = false);
    void writeEntry(const QString& key, const QFileInfo& value, bool programDependent = false);
    void writeEntry(const QString& key, const QDir& value, bool programDependent = false);
    void writeEntry(const QString& key, const QUrl& value, bool programDependent = false);
    void writeEntry(const QString& key, const RkDistance& value, const RkDistanceUnit& unit,
                    bool programDependent = false);
    void writeEntry(const QString& key, const RkKeyAccountId& value, bool programDependent = false);
    void writeEntry(const QString& key, const QByteArray& value, bool programDependent = false);
    void writeEntry(const QString& key, const QStringList& value, bool programDependent = false);
    void writeEntry(const QString& key, const QVariant& value, bool programDependent = false);
    // Inside the given group; always written, without comparison.
    void writeEntry(const QString& key, int value, const QString& group, bool programDependent);
    void writeProxyEntry(const QString& key, const QNetworkProxy& proxy, bool programDependent = false);
    void writeUrlList(const QList<QUrl>& urls, const QString& arrayName, const QString& key);
    void writeStringPairList(const QList<QPair<QString, QString>>& pairs, const QString& arrayName,
                             const QString& firstKey, const QString& secondKey);
    // Under the settings lock, not program-dependent.
    void saveKey(const QString& key, int value);

    // Configuration items.
    void load(RkConfigItem<QString>* item);
    void load(RkConfigItem<bool>* item);
    void load(RkConfigItem<int>* item);
    void load(RkConfigItem<double>* item);
    void load(RkConfigItem<QColor>* item);
    void load(RkConfigItem<QDate>* item);
    void load(RkConfigItem<QDateTime>* item);
    void load(RkConfigItem<QFileInfo>* item);
    void load(RkConfigItem<QDir>* item);
    void load(RkConfigItem<QUrl>* item);
    void load(RkConfigItem<QStringList>* item);
    void load(RkConfigItem<QNetworkProxy>* item);
    void load(RkConfigItem<QHash<QString, int>>* item);
    void load(RkConfigItem<RkDistance>* item);
    void load(RkConfigItem<RkKeyAccountId>* item);
    void load(RkConfigItem<RkOptimumPositionProcedure>* item);

    void save(const RkConfigItem<QString>& item);
    void save(const RkConfigItem<bool>& item);
    void save(const RkConfigItem<int>& item);
    void save(const RkConfigItem<double>& item);
    void save(const RkConfigItem<QColor>& item);
    void save(const RkConfigItem<QDate>& item);
    void save(const RkConfigItem<QDateTime>& item);
    void save(const RkConfigItem<QFileInfo>& item);
    void save(const RkConfigItem<QDir>& item);
    void save(const RkConfigItem<QUrl>& item);
    void save(const RkConfigItem<QStringList>& item);
    void save(RkConfigItem<QNetworkProxy>& item);
    void save(const RkConfigItem<QHash<QString, int>>& item);
    void save(const RkConfigItem<RkDistance>& item);
    void save(const RkConfigItem<RkKeyAccountId>& item);
    void save(const RkConfigItem<RkOptimumPositionProcedure>& item);

    // Enumerations (RkDecision, RkMirrorRule, RkStoryboardLocation, ...) are
    // stored as their written keyword and read back through their table; a
    // text that names no keyword reads as the table's default.
    template <class W>
        requires requires(const W& w) {
            w.encode();
            w.enumToStringTable();
        }
    void load(RkConfigItem<W>* item)
    {
        const QString text = value(item->key(), item->defaultValue().encode(), item->isProgramDependent());
        W decoded(item->defaultValue());
        using E = decltype(decoded.value());
        static_cast<RkEnumWrapper<E>&>(decoded).setValue(decoded.enumToStringTable()->decodeCSV(text));
        item->setValue(decoded);
    }

    template <class W>
        requires requires(const W& w) {
            w.encode();
            w.enumToStringTable();
        }
    void save(const RkConfigItem<W>& item)
    {
        writeEntry(item.key(), item.value().encode(), item.isProgramDependent());
    }

protected:
    // Guards the read-compare-write of single writes; shared by all instances.
    static QRecursiveMutex myMutex;
};
