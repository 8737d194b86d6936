#pragma once

#include <QDebug>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QUrl>

#include "RkCoreExport.h"

// Stateless text helpers: natural sort orders, scrubbing of secrets before
// logging, date removal for automatic titles, wrapping and list conversions.
class RKCORE_EXPORT RkStringHelper
{
public:
    static QString boolToString(bool value);
    // 1 ... 9 as superscript digits; other values as plain decimal numbers.
    static QString intToSuperScript(int value);
    // A letter number: 0 is A, 25 is Z, 26 is BA. Empty for negative values.
    static QString intToString(int value);

    static QString digitsAtFront(QStringView text);
    static QString nonDigitsAtFront(QStringView text);

    // Natural order: runs of digits compare by their value ("Page 2" before "Page 10").
    static bool numberAwareLessThan(const QString& a, const QString& b);
    // Natural order of article names ("9 cm" before "10 cm", "Wall 30x20" before "Wall 40x20").
    static bool numberAwareProductNameLessThan(const QString& a, const QString& b);
    // Sorts into the orders above; each text is taken apart once, not at every comparison.
    static void numberAwareSort(QStringList& texts);
    static void numberAwareProductNameSort(QStringList& texts);

    static QString removeFirstOccurrence(const QString& text, const QString& part);
    static QString removeLastOccurrence(const QString& text, const QString& part);
    // The text after the first occurrence of separator; empty when it does not occur.
    static QString removeUntil(const QString& text, const QString& separator);

    // Masks passwords in JSON members, XML elements and XML attributes before a
    // request or response is logged.
    static QString hidePasswords(const QString& text);
    static QString hideSensitiveText(const QString& text);
    // Drops every control character (tab, line feed and carriage return included).
    static QString removeNonXMLCharacters(const QString& text);
    // Removes dates, trailing serial numbers and leading numbers from an album name.
    static QString removeDates(const QString& text);
    static QString insertLineBreaks(const QString& text, int width);
    static QString toHtmlList(const QStringList& items);

    static QStringList convertToStringList(const QList<int>& numbers);
    static QStringList convertToStringList(const QFileInfoList& files);
    static QStringList convertToStringList(const QList<QUrl>& urls, bool localFiles);
    // Parts that are not decimal 32-bit integers are skipped.
    static QList<int> convertToIntList(const QString& commaList);
    static QList<int> convertToIntList(const QStringList& texts);
    static QList<int> stringListToIntList(const QStringList& texts);

    static QStringList simplified(const QStringList& texts);
    static QStringList uniqueSorted(const QStringList& texts);
    static QStringList uniqueAndCaseInsensitveSorted(const QStringList& texts);

    // Writes the text in UTF-8 without byte-order mark; false when the file
    // could not be opened or the text could not be written completely.
    static bool writeUTF8File(const QString& path, const QString& text);
};

RKCORE_EXPORT bool caseInsensitiveLessThan(const QString& a, const QString& b);

RKCORE_EXPORT QString operator+(const QStringList& list, const QString& text);
RKCORE_EXPORT QString operator+(const QString& text, const QStringList& list);
RKCORE_EXPORT QString operator+(const QString& text, const QFileInfoList& files);
RKCORE_EXPORT QString operator+(const QFileInfoList& files, const QString& text);
RKCORE_EXPORT QString operator+(const QString& text, const QList<QUrl>& urls);
RKCORE_EXPORT QString operator+(const QList<QUrl>& urls, const QString& text);
RKCORE_EXPORT QDebug operator<<(QDebug debug, const QFileInfoList& files);
