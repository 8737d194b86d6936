#include "RkFontTester.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <QTextDocument>
#include <QTextStream>
#include <QtEndian>
#include <algorithm>

#include "RkDirectoryConfig.h"
#include "RkFontConfig.h"
#include "RkFontCreator.h"
#include "RkPDFPrinter.h"
#include "RkResourceFile.h"
#include "RkUniqueFilenameMaker.h"
#include "RkXMLBuilder.h"
#include "RkXMLLoader.h"

QRecursiveMutex RkFontTester::myMutex;

namespace {
const QString GOOD = QStringLiteral("good");
const QString BAD = QStringLiteral("bad");
const QString SPOT_COLOR = QStringLiteral("spotColor");
const QString BAD_SPOT_COLOR = QStringLiteral("badSpotColor");

RkResourceFile detectedFontsFile()
{
    return RkResourceFile(RESOURCE_FILE_FONTS_X11);
}

QStringList childTexts(const QDomElement& root, const QString& name)
{
    QStringList texts;
    const QDomElement list = root.firstChildElement(name);
    for (QDomElement child = list.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        texts.append(child.text());
    return texts;
}

void addList(QDomElement& root, const QString& name, const QStringList& families)
{
    QDomElement list = RkXMLBuilder::buildDomElement(root, name);
    for (const QString& family : families)
        RkXMLBuilder::buildDomElement(list, QStringLiteral("f"), family);
}

void sortUnique(QStringList& list, Qt::CaseSensitivity sensitivity)
{
    list.removeDuplicates();
    std::sort(list.begin(), list.end(),
              [sensitivity](const QString& a, const QString& b) { return a.compare(b, sensitivity) < 0; });
}

QList<QRegularExpression> descriptorPatterns()
{
    return {QRegularExpression(QStringLiteral("/Flags\\s+\\d+\\s*")),
            QRegularExpression(QStringLiteral("/FontBBox\\s+\\[[\\d\\.\\s\\-]+\\]\\s*")),
            QRegularExpression(QStringLiteral("/ItalicAngle\\s+\\-?[\\d\\.]+\\s*")),
            QRegularExpression(QStringLiteral("/Ascent\\s+\\-?[\\d\\.]+\\s*")),
            QRegularExpression(QStringLiteral("/Descent\\s+\\-?[\\d\\.]+\\s*")),
            QRegularExpression(QStringLiteral("/CapHeight\\s+[\\d\\.]+\\s*"))};
}
} // namespace

QStringList RkFontTester::goodFonts() const
{
    QMutexLocker lock(&myMutex);
    return myGoodFonts;
}

QStringList RkFontTester::badFonts() const
{
    QMutexLocker lock(&myMutex);
    return myBadFonts;
}

QStringList RkFontTester::spotColorFonts() const
{
    QMutexLocker lock(&myMutex);
    return mySpotColorFonts;
}

bool RkFontTester::isMSShell(const QString& family) const
{
    return family.compare(QLatin1String("MS Shell Dlg"), Qt::CaseInsensitive) == 0
        || family.compare(QLatin1String("MS Shell Dlg 2"), Qt::CaseInsensitive) == 0;
}

bool RkFontTester::isFontInList(const QString& family, const QStringList& list) const
{
    QString name = family;
    name.replace(QLatin1String("&amp;"), QLatin1String("&"));
    name.replace(QLatin1String("&amp"), QLatin1String("&"));
    return list.contains(name, Qt::CaseInsensitive);
}

bool RkFontTester::isFontGood(const QString& family) const
{
    QMutexLocker lock(&myMutex);
    return isMSShell(family) || isFontInList(family, myGoodFonts);
}

bool RkFontTester::isAlreadyTested(const QString& family) const
{
    QMutexLocker lock(&myMutex);
    return isFontInList(family, myGoodFonts) || isFontInList(family, myBadFonts);
}

int RkFontTester::fontStatus(const QString& family) const
{
    QMutexLocker lock(&myMutex);
    if (isMSShell(family))
        return 1;
    if (isFontGood(family))
        return 0;
    if (myBadFonts.contains(family, Qt::CaseInsensitive))
        return 2;
    return 3;
}

bool RkFontTester::fontFamilyIsAvailable(const QString& family) const
{
    return isMSShell(family) || isFontInList(family, QFontDatabase::families());
}

QString RkFontTester::defaultSpotColorFontFallback() const
{
    return RkFontConfig::instance()->defaultSpotColorFontFallback();
}

QRegularExpression RkFontTester::stringListToRegExp(const QStringList& families) const
{
    // Each family stands for itself: a name such as ".*" must not match others.
    QStringList escaped;
    escaped.reserve(families.size());
    for (const QString& family : families)
        escaped.append(QRegularExpression::escape(family));
    return QRegularExpression(QStringLiteral("(name=\"|font-family:)'(") + escaped.join(QLatin1Char('|'))
                              + QStringLiteral(")\"?'"));
}

QRegularExpression RkFontTester::detectBadFonts() const
{
    QMutexLocker lock(&myMutex);
    return stringListToRegExp(myBadFonts);
}

void RkFontTester::replaceMSShell(QString& html) const
{
    static const QRegularExpression pattern(
        QStringLiteral("(font-family\\s*:\\s*)('?)(MS Shell Dlg 2|MS Shell Dlg)('?)"),
        QRegularExpression::CaseInsensitiveOption);
    html.replace(pattern, QStringLiteral("font-family:'%1'").arg(RkFontCreator::instance()->defaultFontFamily()));
}

bool RkFontTester::determineBoldViabilityForFamily(const QString& family, bool italic) const
{
    bool anyItalic = false;
    bool anyBold = false;
    bool boldItalic = false;
    for (const QString& style : QFontDatabase::styles(family)) {
        const bool i = QFontDatabase::italic(family, style);
        const bool b = QFontDatabase::bold(family, style);
        qInfo().noquote() << QStringLiteral("FONTTEST %1 STYLE=%2 =ITALIC=%3 BOLD=%4")
                                 .arg(family, style)
                                 .arg(int(i))
                                 .arg(int(b));
        anyItalic = anyItalic || i;
        anyBold = anyBold || b;
        boldItalic = boldItalic || (i && b);
    }
    bool bad = false;
    {
        QMutexLocker lock(&myMutex);
        bad = myBadFonts.contains(family);
    }
    qInfo().noquote() << QStringLiteral("FONTTEST %1 i=%2 b=%3 bi=%4 bad=%5")
                             .arg(family)
                             .arg(int(anyItalic))
                             .arg(int(anyBold))
                             .arg(int(boldItalic))
                             .arg(int(bad));
    if (boldItalic)
        return true;
    if (anyBold)
        return anyItalic ? !italic : true;
    return false;
}

void RkFontTester::updateFonts()
{
    QFileInfoList files;
    for (bool writable : {false, true}) {
        const QDir folder = RkDirectoryConfig::instance()->vurerOdeFontsDirectory(writable);
        files += folder.entryInfoList({QStringLiteral("*.otf"), QStringLiteral("*.ttf")}, QDir::Files, QDir::Name);
    }
    QHash<QString, RkFontInfo> kept;
    QStringList order;
    for (const QFileInfo& file : files) {
        const RkFontInfo info = readFontInfo(file);
        auto it = kept.find(info.key);
        if (it == kept.end()) {
            kept.insert(info.key, info);
            order.append(info.key);
        } else if (info.modified > it->modified) {
            *it = info;
        } else {
            qDebug() << "Skipping duplicate Font " << info.file.absoluteFilePath();
            qDebug() << " Instead using " << it->file.absoluteFilePath();
        }
    }
    QFileInfoList chosen;
    for (const QString& key : order)
        chosen.append(kept.value(key).file);
    notifyThatThisFilesHaveChanged(chosen);
}

RkFontTester::RkFontInfo RkFontTester::readFontInfo(const QFileInfo& file)
{
    RkFontInfo info;
    info.file = file;
    const QRawFont raw(file.absoluteFilePath(), 16);
    info.key = QStringLiteral("%1-%2-%3").arg(raw.familyName()).arg(int(raw.style())).arg(raw.weight());
    const QByteArray head = raw.fontTable("head");
    // version, revision, checksum adjustment, magic (4 bytes each), flags and
    // units per em (2 each), then created and modified (8 each).
    if (head.size() >= 36) {
        const qint64 modified = qFromBigEndian<qint64>(head.constData() + 28);
        info.modified = QDateTime::fromSecsSinceEpoch(modified - 2082844800LL);
    }
    return info;
}

int RkFontTester::addAppFont(const QFileInfo& file)
{
    const QRawFont raw(file.absoluteFilePath(), 16);
    myInstalledFonts.insert(raw.familyName());
    return QFontDatabase::addApplicationFont(file.absoluteFilePath());
}

void RkFontTester::notifyThatThisFilesHaveChanged(const QFileInfoList& files)
{
    if (files.isEmpty())
        return;
    QMutexLocker lock(&myMutex);
    for (const QFileInfo& file : files) {
        const int id = addAppFont(file);
        if (id < 0) {
            qWarning().noquote() << QStringLiteral("failed to load %1").arg(file.absoluteFilePath());
            continue;
        }
        mySpotColorFonts += QFontDatabase::applicationFontFamilies(id);
    }
    testFonts(QFontDatabase::families());
}

void RkFontTester::testFonts(const QStringList& candidates)
{
    QMutexLocker lock(&myMutex);
    loadDetectedFonts();
    mixGoodFontsAndInstalledFonts();

    const RkFontConfig* config = RkFontConfig::instance();
    bool changed = false;
    if (!config->onlyPretestedFontsAllowed()) {
        for (const QString& candidate : candidates) {
            if (isAlreadyTested(candidate))
                continue;
            changed = true;
            if (checkFont(candidate))
                myGoodFonts.append(candidate);
            else
                myBadFonts.append(candidate);
        }
    }
    QSet<QString> good(myGoodFonts.begin(), myGoodFonts.end());
    good.subtract(myInternalUseOnlyFonts);
    myGoodFonts = QStringList(good.begin(), good.end());
    removeBadSpotColorFonts();
    auto caseless = [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; };
    std::sort(myGoodFonts.begin(), myGoodFonts.end(), caseless);
    std::sort(mySpotColorFonts.begin(), mySpotColorFonts.end(), caseless);

    const bool fromResources = config->readSupportedSpotColorFontsFromVurerodeFolder();
    if (fromResources || !myUpdateWasRun || changed) {
        Q_EMIT goodFontsChanged(myGoodFonts);
        if (changed || fromResources)
            saveDetectedFonts();
    }
    myUpdateWasRun = true;
}

void RkFontTester::mixGoodFontsAndInstalledFonts()
{
    QMutexLocker lock(&myMutex);
    QSet<QString> available;
    for (const QString& family : QFontDatabase::families()) {
        if (QFontDatabase::isPrivateFamily(family))
            myInternalUseOnlyFonts.insert(family);
        else
            available.insert(family);
    }
    QSet<QString> good;
    for (const QString& family : std::as_const(myGoodFonts))
        if (available.contains(family))
            good.insert(family);
    myGoodFonts = QStringList(good.begin(), good.end());
    QSet<QString> spot;
    for (const QString& family : std::as_const(available))
        if (myStoredSpotColorFonts.contains(family) || mySpotColorFonts.contains(family))
            spot.insert(family);
    mySpotColorFonts = QStringList(spot.begin(), spot.end());
}

void RkFontTester::removeBadSpotColorFonts()
{
    QMutexLocker lock(&myMutex);
    for (const QString& family : std::as_const(myBadSpotColorFonts))
        mySpotColorFonts.removeAll(family);
}

void RkFontTester::loadDetectedFonts()
{
    QMutexLocker lock(&myMutex);
    const QDomElement root = RkXMLLoader::loadDocumentElement(detectedFontsFile().fileInfo(false, QString()));
    myGoodFonts = childTexts(root, GOOD);
    myBadFonts = childTexts(root, BAD);
    myStoredSpotColorFonts = childTexts(root, SPOT_COLOR);
    myBadSpotColorFonts = childTexts(root, BAD_SPOT_COLOR);
}

void RkFontTester::saveDetectedFonts()
{
    QMutexLocker lock(&myMutex);
    sortUnique(myGoodFonts, Qt::CaseInsensitive);
    sortUnique(myBadFonts, Qt::CaseInsensitive);
    sortUnique(myStoredSpotColorFonts, Qt::CaseSensitive);
    sortUnique(myBadSpotColorFonts, Qt::CaseSensitive);
    QDomDocument document;
    RkXMLBuilder::buildUTF8ProcessingInstructions(document);
    QDomElement root = RkXMLBuilder::buildRootElement(document, QStringLiteral("fonts"));
    root.setAttribute(QStringLiteral("comment"),
                      QStringLiteral("Don't touch this file if you do not know what you are doing. Putting a font on "
                                     "the 'good' list if it is 'bad' will cause unproducable orders!"));
    addList(root, GOOD, myGoodFonts);
    addList(root, BAD, myBadFonts);
    addList(root, SPOT_COLOR, myStoredSpotColorFonts);
    addList(root, BAD_SPOT_COLOR, myBadSpotColorFonts);
    RkXMLBuilder::saveUTF8(document, detectedFontsFile().fileInfo(true, QString()));
}

void RkFontTester::setInternalUseOnlyFonts(const QSet<QString>& families)
{
    QMutexLocker lock(&myMutex);
    myInternalUseOnlyFonts = families;
    if (myUpdateWasRun)
        testFonts(QFontDatabase::families());
}

void RkFontTester::markFontBad(const QString& family)
{
    QMutexLocker lock(&myMutex);
    myBadFonts.append(family);
    // A family marked bad must not stay cleared for print.
    const qsizetype before = myGoodFonts.size();
    myGoodFonts.erase(std::remove_if(myGoodFonts.begin(), myGoodFonts.end(),
                                     [&](const QString& good) { return isFontInList(good, {family}); }),
                      myGoodFonts.end());
    saveDetectedFonts();
    if (myGoodFonts.size() != before)
        Q_EMIT goodFontsChanged(myGoodFonts);
}

void RkFontTester::checkIntegrity() const
{
    QMutexLocker lock(&myMutex);
    auto set = [](const QStringList& list) { return QSet<QString>(list.begin(), list.end()); };
    const QList<QPair<QSet<QString>, QString>> checks = {
        {set(myBadFonts) & set(myGoodFonts), QStringLiteral("bad and good")},
        {set(myBadFonts) & set(myStoredSpotColorFonts), QStringLiteral("bad and available for spot color")},
        {set(myBadSpotColorFonts) & set(myStoredSpotColorFonts), QStringLiteral("bad and good for spot color")},
        {myInternalUseOnlyFonts & set(myStoredSpotColorFonts),
         QStringLiteral("internal only but available for spot color")},
    };
    for (const auto& check : checks) {
        if (check.first.isEmpty())
            continue;
        qDebug().noquote() << "The following fonts are " + check.second + " at the same time (which is kind of odd).";
        qDebug() << check.first;
    }
}

QString RkFontTester::fileNameOfFamily(const QString& family)
{
    // Downloaded fonts name themselves: keep letters, digits, blanks, "-" and
    // "_", so that no name reaches outside the temporary folder.
    QString name;
    name.reserve(family.size());
    for (const QChar c : family)
        name.append((c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('-') || c == QLatin1Char('_'))
                        ? c
                        : QLatin1Char('_'));
    return name.isEmpty() ? QStringLiteral("font") : name;
}

bool RkFontTester::checkFont(const QString& family) const
{
    if (!RkFontConfig::instance()->testNewFonts())
        return true;
    const QFileInfo candidate(QDir(QDir::tempPath()).filePath(fileNameOfFamily(family) + QStringLiteral(".pdf")));
    const QFileInfo file = RkUniqueFilenameMaker::instance()->makeUniqueFileName(candidate, true);
    const bool passed = examineFontInDocument(family) && printFontToPdf(family, file) && examineFontInPdf(file);
    QDir(QDir::tempPath()).remove(file.fileName());
    return passed;
}

bool RkFontTester::examineFontInDocument(const QString& family) const
{
    QTextDocument document;
    document.setDefaultFont(QFont(family, 10));
    document.setPlainText(QStringLiteral("test"));
    return document.documentLayout()->documentSize().width() >= 5.0;
}

bool RkFontTester::printFontToPdf(const QString& family, const QFileInfo& file) const
{
    const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(family);
    if (systems.isEmpty()) {
        qWarning() << "font" << family << "contains no writing system";
        return false;
    }
    QPdfWriter writer(file.absoluteFilePath());
    RkPDFPrinter::initWriter(&writer);
    QPainter painter(&writer);
    QFont font(family);
    font.setPixelSize(100);
    painter.setFont(font);
    int i = 0;
    for (QFontDatabase::WritingSystem system : systems) {
        painter.drawText(QPointF(100, 100 + i), QStringLiteral("Font: %1 -- %2 %3")
                                                    .arg(family, QFontDatabase::writingSystemName(system),
                                                         QFontDatabase::writingSystemSample(system)));
        ++i;
    }
    painter.end();
    return true;
}

bool RkFontTester::examineFontInPdf(const QFileInfo& file) const
{
    static const QRegularExpression namePattern(QStringLiteral("/FontName /\\w{6}\\+([\\-\\w\\s\\[\\]'&+?]+)\\s*"));
    static const QList<QRegularExpression> patterns = descriptorPatterns();
    QFile pdf(file.absoluteFilePath());
    if (!pdf.open(QIODevice::ReadOnly))
        return false;
    QTextStream stream(&pdf);
    bool result = false;
    while (!stream.atEnd()) {
        if (stream.readLine() != QLatin1String("<< /Type /FontDescriptor"))
            continue;
        const QRegularExpressionMatch name = namePattern.match(stream.readLine());
        if (!name.hasMatch() || name.captured(1).simplified().isEmpty())
            break;
        bool allMatched = true;
        for (const QRegularExpression& pattern : patterns) {
            const QString line = stream.readLine();
            if (!pattern.match(line).hasMatch()) {
                qWarning() << pattern.pattern() << "Notmatch: " << line;
                allMatched = false;
            }
        }
        if (!allMatched)
            break;
        result = true;
    }
    return result;
}
