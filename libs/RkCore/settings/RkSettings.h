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
#include <QRect>
#include <QSettings>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <type_traits>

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
// calls that opens a group, program-dependent reads and writes included. Every
// write takes that lock itself for its read-compare-write.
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

    // Configuration items: a value is read back in the form it was written in,
    // and a missing entry gives the item's default. Enumerations (RkDecision,
    // RkMirrorRule, RkStoryboardLocation, ...) are stored as their written
    // keyword and read back through their table, a text that names no keyword
    // reading as the table's default; the placement procedure is stored as its
    // number.
    template <class T>
    void load(RkConfigItem<T>* item)
    {
        const QString& key = item->key();
        const T& fallback = item->defaultValue();
        const bool programDependent = item->isProgramDependent();
        if constexpr (std::is_same_v<T, QString>)
            item->setValue(value(key, fallback, programDependent));
        else if constexpr (std::is_same_v<T, bool>)
            item->setValue(readBoolEntry(key, fallback, programDependent));
        else if constexpr (std::is_same_v<T, int>)
            item->setValue(readNumEntry(key, fallback, programDependent));
        else if constexpr (std::is_same_v<T, double>)
            item->setValue(readDoubleEntry(key, fallback, programDependent));
        else if constexpr (std::is_same_v<T, QColor>)
            item->setValue(readColorEntry(key, fallback, programDependent));
        else if constexpr (std::is_same_v<T, QDate>)
            item->setValue(readDateEntry(key, fallback, false, programDependent));
        else if constexpr (std::is_same_v<T, QDateTime>)
            item->setValue(readDateTimeEntry(key, fallback, false, programDependent));
        else if constexpr (std::is_same_v<T, QFileInfo>)
            item->setValue(QFileInfo(
                value(key, fallback.filePath().isEmpty() ? QString() : fallback.absoluteFilePath(), programDependent)));
        else if constexpr (std::is_same_v<T, QDir>)
            item->setValue(QDir(value(key, fallback.absolutePath(), programDependent)));
        else if constexpr (std::is_same_v<T, QUrl>)
            item->setValue(QUrl(value(key, fallback.toString(), programDependent), QUrl::TolerantMode));
        else if constexpr (std::is_same_v<T, QStringList>)
            item->setValue(readVariant(key, fallback, programDependent).toStringList());
        else if constexpr (std::is_same_v<T, QNetworkProxy>)
            item->setValue(readProxyEntry(key, fallback, programDependent));
        else if constexpr (std::is_same_v<T, QHash<QString, int>>)
            item->setValue(readNumberGroup(key, programDependent));
        else if constexpr (std::is_same_v<T, RkDistance>)
            item->setValue(RkDistance(readDoubleEntry(key, fallback.value(RkDistanceUnit(UNIT_MM)), programDependent),
                                      RkDistanceUnit(UNIT_MM)));
        else if constexpr (std::is_same_v<T, RkKeyAccountId>)
            item->setValue(RkKeyAccountId(readNumEntry(key, fallback.id(), programDependent)));
        else if constexpr (std::is_same_v<T, RkOptimumPositionProcedure>)
            item->setValue(RkOptimumPositionProcedure(
                RkOptimumPositionProcedureEnum(readNumEntry(key, int(fallback.value()), programDependent))));
        else if constexpr (requires(const T& w) { w.enumToStringTable()->decodeCSV(QString()); }) {
            T decoded(fallback);
            using E = decltype(decoded.value());
            static_cast<RkEnumWrapper<E>&>(decoded).setValue(
                decoded.enumToStringTable()->decodeCSV(value(key, fallback.encode(), programDependent)));
            item->setValue(decoded);
        } else
            static_assert(sizeof(T) == 0, "settings have no stored form for this type");
    }

    template <class T>
    void save(const RkConfigItem<T>& item)
    {
        const QString& key = item.key();
        const T& current = item.value();
        const bool programDependent = item.isProgramDependent();
        if constexpr (std::is_same_v<T, QNetworkProxy>)
            writeProxyEntry(key, current, programDependent);
        else if constexpr (std::is_same_v<T, QHash<QString, int>>)
            writeNumberGroup(key, current, programDependent);
        else if constexpr (std::is_same_v<T, RkDistance>)
            writeEntry(key, current, RkDistanceUnit(UNIT_MM), programDependent);
        else if constexpr (std::is_same_v<T, RkOptimumPositionProcedure>)
            writeEntry(key, int(current.value()), programDependent);
        else if constexpr (requires(const T& w) { w.enumToStringTable()->decodeCSV(QString()); })
            writeEntry(key, current.encode(), programDependent);
        else
            writeEntry(key, current, programDependent);
    }

private:
    // The entries of a group, each a number: the stored form of a table of numbers.
    QHash<QString, int> readNumberGroup(const QString& group, bool programDependent);
    void writeNumberGroup(const QString& group, const QHash<QString, int>& numbers, bool programDependent);
};
