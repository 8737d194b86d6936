#include "RkStringHelper.h"

#include <QChar>
#include <QFile>
#include <QRegularExpression>
#include <QStringConverter>
#include <QTextStream>
#include <algorithm>
#include <vector>

#include "RkRegularExpression.h"

namespace {
bool isDigit(QChar c)
{
    const char16_t unit = c.unicode();
    if (unit >= u'0' && unit <= u'9')
        return true;
    return unit >= 0x80 && c.category() == QChar::Number_DecimalDigit;
}

qsizetype digitRunLength(QStringView text, qsizetype from)
{
    qsizetype end = from;
    while (end < text.size() && isDigit(text.at(end)))
        ++end;
    return end - from;
}

qsizetype nonDigitRunLength(QStringView text, qsizetype from)
{
    qsizetype end = from;
    while (end < text.size() && !isDigit(text.at(end)))
        ++end;
    return end - from;
}

// Runs the conversion rejects count as 0.
quint32 runValue(QStringView run)
{
    bool ok = false;
    const uint value = run.toUInt(&ok, 10);
    return ok ? value : 0;
}

bool codeUnitLess(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseSensitive) < 0;
}

QStringList joinedPaths(const QFileInfoList& files)
{
    QStringList paths;
    paths.reserve(files.size());
    for (const QFileInfo& file : files)
        paths.append(file.absoluteFilePath());
    return paths;
}

QStringList urlTexts(const QList<QUrl>& urls)
{
    QStringList texts;
    texts.reserve(urls.size());
    for (const QUrl& url : urls)
        texts.append(url.toString());
    return texts;
}

// A piece of a comma list, or nothing when it is not a decimal 32-bit integer.
void appendIfInt(QList<int>& numbers, const QString& part)
{
    bool ok = false;
    const int value = part.toInt(&ok, 10);
    if (ok)
        numbers.append(value);
}
} // namespace

QString RkStringHelper::boolToString(bool value)
{
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

QString RkStringHelper::intToSuperScript(int value)
{
    switch (value) {
    case 1:
        return QString(QChar(0x00B9));
    case 2:
        return QString(QChar(0x00B2));
    case 3:
        return QString(QChar(0x00B3));
    default:
        if (value >= 4 && value <= 9)
            return QString(QChar(char16_t(0x2074 + (value - 4))));
        return QString::number(value);
    }
}

QString RkStringHelper::intToString(int value)
{
    if (value < 0)
        return QString();
    QString result;
    for (;;) {
        result.prepend(QChar(char16_t(u'A' + value % 26)));
        if (value <= 25)
            break;
        value /= 26;
    }
    return result;
}

QString RkStringHelper::digitsAtFront(QStringView text)
{
    return text.left(digitRunLength(text, 0)).toString();
}

QString RkStringHelper::nonDigitsAtFront(QStringView text)
{
    return text.left(nonDigitRunLength(text, 0)).toString();
}

bool RkStringHelper::numberAwareLessThan(const QString& a, const QString& b)
{
    const qsizetype n = std::min(a.size(), b.size());
    qsizetype i = 0;
    while (i < n) {
        if (isDigit(a.at(i)) || isDigit(b.at(i))) {
            const QStringView runA = QStringView(a).mid(i, digitRunLength(a, i));
            const QStringView runB = QStringView(b).mid(i, digitRunLength(b, i));
            // Compared unsigned, so that values up to 4294967295 keep their numeric order.
            const quint32 valueA = runValue(runA);
            const quint32 valueB = runValue(runB);
            if (valueA != valueB)
                return valueA < valueB;
            if (runA.size() != runB.size())
                return codeUnitLess(runA, runB);
            i += runA.size();
        } else {
            const QStringView runA = QStringView(a).mid(i, nonDigitRunLength(a, i));
            const QStringView runB = QStringView(b).mid(i, nonDigitRunLength(b, i));
            if (runA != runB)
                return codeUnitLess(runA, runB);
            i += runA.size();
        }
    }
    return a.size() < b.size();
}

namespace {
// A text taken apart into its alternating runs of digits and of other
// characters, each digit run with its value, as numberAwareLessThan walks it.
struct NaturalRun
{
    QStringView text;
    quint32 value = 0;
    bool digits = false;
};

struct NaturalKey
{
    std::vector<NaturalRun> runs;
    qsizetype size = 0;
    qsizetype index = 0;
};

NaturalKey naturalKey(const QString& text, qsizetype index)
{
    NaturalKey key;
    key.size = text.size();
    key.index = index;
    for (qsizetype i = 0; i < text.size();) {
        NaturalRun run;
        run.digits = isDigit(text.at(i));
        const qsizetype length = run.digits ? digitRunLength(text, i) : nonDigitRunLength(text, i);
        run.text = QStringView(text).mid(i, length);
        if (run.digits)
            run.value = runValue(run.text);
        key.runs.push_back(run);
        i += length;
    }
    return key;
}

// The same answers as numberAwareLessThan, run by run: where either text has
// digits, the other's run counts as an empty run of value 0.
bool naturalKeyLess(const NaturalKey& a, const NaturalKey& b)
{
    const std::size_t n = std::min(a.runs.size(), b.runs.size());
    for (std::size_t k = 0; k < n; ++k) {
        const NaturalRun& runA = a.runs[k];
        const NaturalRun& runB = b.runs[k];
        if (runA.digits || runB.digits) {
            const QStringView textA = runA.digits ? runA.text : QStringView();
            const QStringView textB = runB.digits ? runB.text : QStringView();
            const quint32 valueA = runA.digits ? runA.value : 0;
            const quint32 valueB = runB.digits ? runB.value : 0;
            if (valueA != valueB)
                return valueA < valueB;
            if (textA.size() != textB.size())
                return codeUnitLess(textA, textB);
        } else if (runA.text != runB.text) {
            return codeUnitLess(runA.text, runB.text);
        }
    }
    return a.size < b.size;
}

const QRegularExpression& productNumberInFront()
{
    static const QRegularExpression expression(QStringLiteral("(\\d+)(.*)"));
    return expression;
}

const QRegularExpression& productNumberInMiddle()
{
    static const QRegularExpression expression(QStringLiteral("(\\D+)(\\d+)(.*)"));
    return expression;
}

// What numberAwareProductNameLessThan looks at in one text.
struct ProductKey
{
    const QString* text = nullptr;
    qsizetype index = 0;
    bool front = false;
    int frontNumber = 0;
    QStringView frontRest;
    bool middle = false;
    QStringView middlePrefix;
    int middleNumber = 0;
};

ProductKey productKey(const QString& text, qsizetype index)
{
    ProductKey key;
    key.text = &text;
    key.index = index;
    const QRegularExpressionMatch front = productNumberInFront().match(
        text, 0, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
    if (front.hasMatch()) {
        key.front = true;
        key.frontNumber = front.capturedView(1).toInt(nullptr, 10); // 0 when it does not fit
        key.frontRest = front.capturedView(2);
    }
    const QRegularExpressionMatch middle = productNumberInMiddle().match(text);
    if (middle.hasMatch()) {
        key.middle = true;
        key.middlePrefix = middle.capturedView(1);
        key.middleNumber = middle.capturedView(2).toInt(nullptr, 10);
    }
    return key;
}

bool productKeyLess(const ProductKey& a, const ProductKey& b)
{
    if (a.front) {
        if (b.front) {
            if (a.frontNumber != b.frontNumber)
                return a.frontNumber < b.frontNumber;
            return codeUnitLess(a.frontRest, b.frontRest);
        }
    } else if (a.middle && b.middle && a.middlePrefix == b.middlePrefix) {
        return a.middleNumber < b.middleNumber;
    }
    return codeUnitLess(*a.text, *b.text);
}

// Sorts by keys made once per text; the keys view the texts, which stay put
// until the sorted list is built.
template <typename Key, typename MakeKey, typename Less>
void sortByKeys(QStringList& texts, MakeKey makeKey, Less less)
{
    const QStringList& unchanged = texts;
    std::vector<Key> keys;
    keys.reserve(std::size_t(unchanged.size()));
    for (qsizetype i = 0; i < unchanged.size(); ++i)
        keys.push_back(makeKey(unchanged.at(i), i));
    std::stable_sort(keys.begin(), keys.end(), less);
    QStringList sorted;
    sorted.reserve(unchanged.size());
    for (const Key& key : keys)
        sorted.append(unchanged.at(key.index));
    keys.clear();
    texts = std::move(sorted);
}
} // namespace

bool RkStringHelper::numberAwareProductNameLessThan(const QString& a, const QString& b)
{
    return productKeyLess(productKey(a, 0), productKey(b, 0));
}

void RkStringHelper::numberAwareSort(QStringList& texts)
{
    sortByKeys<NaturalKey>(texts, naturalKey, naturalKeyLess);
}

void RkStringHelper::numberAwareProductNameSort(QStringList& texts)
{
    sortByKeys<ProductKey>(texts, productKey, productKeyLess);
}

bool caseInsensitiveLessThan(const QString& a, const QString& b)
{
    return codeUnitLess(a.toLower(), b.toLower());
}

QString RkStringHelper::removeFirstOccurrence(const QString& text, const QString& part)
{
    const qsizetype index = text.indexOf(part, 0, Qt::CaseSensitive);
    if (index < 0)
        return text;
    return QString(text).remove(index, part.size());
}

QString RkStringHelper::removeLastOccurrence(const QString& text, const QString& part)
{
    const qsizetype index = text.lastIndexOf(part, -1, Qt::CaseSensitive);
    if (index < 0)
        return text;
    return QString(text).remove(index, part.size());
}

QString RkStringHelper::removeUntil(const QString& text, const QString& separator)
{
    const qsizetype index = text.indexOf(separator, 0, Qt::CaseSensitive);
    if (index < 0)
        return QString();
    if (separator.isEmpty())
        return text;
    return text.mid(index + 1);
}

QString RkStringHelper::hidePasswords(const QString& text)
{
    // Keys of any letter case, with or without blanks around the colon or the
    // equals sign (compact JSON), and string values with escaped quotes are
    // all masked: a password must never reach the log.
    const auto options = QRegularExpression::CaseInsensitiveOption;
    static const RkRegularExpression regExp(QStringLiteral("(\"password\")\\s*:\\s*\"(?:[^\"\\\\]|\\\\.)*\""),
                                            options);
    static const RkRegularExpression regExp2(QStringLiteral("(\"newPassword\")\\s*:\\s*\"(?:[^\"\\\\]|\\\\.)*\""),
                                             options);
    static const RkRegularExpression regExp3(QStringLiteral("(<pwd>).*(</pwd>)"), options);
    static const RkRegularExpression regExp4(QStringLiteral("(password)\\s*=\\s*(?:\"[^\"]*\"|'[^']*')"), options);
    QString result = text;
    regExp.replaceIn(result, QStringLiteral("\\1: \" XXX \""));
    regExp2.replaceIn(result, QStringLiteral("\\1: \" XXX \""));
    regExp3.replaceIn(result, QStringLiteral("\\1 XXX \\2"));
    regExp4.replaceIn(result, QStringLiteral("\\1=\" XXX \""));
    return result;
}

QString RkStringHelper::hideSensitiveText(const QString& text)
{
    QString result = text;
    result.replace(QStringLiteral("defaulting_user>"), QStringLiteral("default>"), Qt::CaseSensitive);
    result.replace(QStringLiteral("risky_user>"), QStringLiteral("attribute_0>"), Qt::CaseSensitive);
    return result;
}

QString RkStringHelper::removeNonXMLCharacters(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() < 0x20) {
            qWarning() << "removing character"
                       << QStringLiteral("U+%1").arg(uint(c.unicode()), 4, 16, QLatin1Char('0'));
            continue;
        }
        result.append(c);
    }
    return result;
}

QString RkStringHelper::removeDates(const QString& text)
{
    static const QString optionalWhiteSpace = QStringLiteral("\\s*");
    static const QString number = QStringLiteral("\\d{1,2}");
    static const QString gap = optionalWhiteSpace + QStringLiteral("[\\/\\.\\-\\_\\:]") + optionalWhiteSpace;
    static const QString gapAndNumber = gap + number;
    static const QString mayBeGapAndNumber = QStringLiteral("(") + gapAndNumber + QStringLiteral(")?");
    static const QString year = QStringLiteral("(\\d{2}|\\')?\\d{2}");
    static const QString leadingNumbersString = QStringLiteral("^\\d+");
    static const QString dateYearFirst = year + gap + number + mayBeGapAndNumber;
    static const QString dateYearLast = number + mayBeGapAndNumber + gap + year;
    static const QRegularExpression dateYear(dateYearLast + QStringLiteral("|") + dateYearFirst);
    static const QRegularExpression trailingNumbers(QStringLiteral("\\d{5,}$"));
    static const QRegularExpression leadingNumbers(leadingNumbersString);
    static const QRegularExpression leadingNumbersWithPoint(leadingNumbersString + QStringLiteral("\\."));
    static const QRegularExpression leadingGap(QStringLiteral("^") + gap);
    static const QRegularExpression trailingGap(gap + QStringLiteral("$"));
    static const QRegularExpression manySpaces(QStringLiteral("\\s+"));

    QString result = text;
    result.remove(dateYear);
    result.remove(trailingNumbers);
    if (!leadingNumbersWithPoint.match(result).hasMatch())
        result.remove(leadingNumbers);
    result.remove(leadingGap);
    result.remove(trailingGap);
    result.replace(manySpaces, QStringLiteral(" "));
    return result.trimmed();
}

QString RkStringHelper::insertLineBreaks(const QString& text, int width)
{
    static const QRegularExpression re(QStringLiteral("[\\s]"));
    const QStringList words = text.split(re, Qt::SkipEmptyParts);
    QString result;
    qsizetype lineLength = 0;
    for (const QString& word : words) {
        if (result.isEmpty()) {
            result = word;
            lineLength = word.size();
        } else if (lineLength + word.size() < width) {
            result += QLatin1Char(' ') + word;
            lineLength += word.size() + 1;
        } else {
            result += QLatin1Char('\n') + word;
            lineLength = word.size();
        }
    }
    return result;
}

QString RkStringHelper::toHtmlList(const QStringList& items)
{
    // Items are plain text: escaped, so that a name cannot inject markup.
    QString entries;
    for (const QString& item : items)
        entries += QStringLiteral("<li>%1</li>").arg(item.toHtmlEscaped());
    return QStringLiteral("<ul>%1</ul>").arg(entries);
}

QStringList RkStringHelper::convertToStringList(const QList<int>& numbers)
{
    QStringList texts;
    texts.reserve(numbers.size());
    for (int number : numbers)
        texts.append(QString::number(number));
    return texts;
}

QStringList RkStringHelper::convertToStringList(const QFileInfoList& files)
{
    return joinedPaths(files);
}

QStringList RkStringHelper::convertToStringList(const QList<QUrl>& urls, bool localFiles)
{
    if (!localFiles)
        return urlTexts(urls);
    QStringList texts;
    texts.reserve(urls.size());
    for (const QUrl& url : urls)
        texts.append(url.toLocalFile());
    return texts;
}

QList<int> RkStringHelper::convertToIntList(const QString& commaList)
{
    return convertToIntList(commaList.split(QLatin1Char(','), Qt::KeepEmptyParts));
}

QList<int> RkStringHelper::convertToIntList(const QStringList& texts)
{
    QList<int> numbers;
    for (const QString& text : texts)
        appendIfInt(numbers, text);
    return numbers;
}

QList<int> RkStringHelper::stringListToIntList(const QStringList& texts)
{
    return convertToIntList(texts);
}

QStringList RkStringHelper::simplified(const QStringList& texts)
{
    QStringList result;
    for (const QString& text : texts) {
        const QString item = text.simplified();
        if (!item.isEmpty())
            result.append(item);
    }
    return result;
}

QStringList RkStringHelper::uniqueSorted(const QStringList& texts)
{
    QStringList result = texts;
    result.removeDuplicates();
    std::sort(result.begin(), result.end(), [](const QString& a, const QString& b) { return codeUnitLess(a, b); });
    return result;
}

QStringList RkStringHelper::uniqueAndCaseInsensitveSorted(const QStringList& texts)
{
    QStringList result = texts;
    result.removeDuplicates();
    std::sort(result.begin(), result.end(), caseInsensitiveLessThan);
    return result;
}

bool RkStringHelper::writeUTF8File(const QString& path, const QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::Utf8);
    stream.setGenerateByteOrderMark(false);
    stream << text;
    stream.flush();
    // A full disk shows only here; the caller must not believe the file was written.
    bool written = stream.status() == QTextStream::Ok && file.error() == QFileDevice::NoError;
    file.close();
    written = written && file.error() == QFileDevice::NoError;
    return written;
}

QString operator+(const QStringList& list, const QString& text)
{
    return list.join(QLatin1Char('\n')) + text;
}

QString operator+(const QString& text, const QStringList& list)
{
    return text + list.join(QLatin1Char('\n'));
}

QString operator+(const QString& text, const QFileInfoList& files)
{
    return text + QLatin1Char('\n') + joinedPaths(files).join(QLatin1Char('\n'));
}

QString operator+(const QFileInfoList& files, const QString& text)
{
    return joinedPaths(files).join(QLatin1Char('\n')) + text;
}

QString operator+(const QString& text, const QList<QUrl>& urls)
{
    return text + QLatin1Char('\n') + urlTexts(urls).join(QLatin1Char('\n'));
}

QString operator+(const QList<QUrl>& urls, const QString& text)
{
    return urlTexts(urls).join(QLatin1Char('\n')) + text;
}

QDebug operator<<(QDebug debug, const QFileInfoList& files)
{
    for (const QFileInfo& file : files)
        debug << file.absoluteFilePath() << "\n";
    return debug;
}
