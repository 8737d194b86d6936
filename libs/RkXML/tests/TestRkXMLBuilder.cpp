#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

#include "RkErrorHistory.h"
#include "RkMonolithFileEngineHandler.h"
#include "RkTestRegistry.h"
#include "RkXMLTestHelpers.h"
#include "RkXMLBuilder.h"
#include "RkXMLParser.h"

namespace {
QDomDocument documentWith(const QString& rootName, const QString& text)
{
    QDomDocument document;
    QDomElement root = RkXMLBuilder::buildRootElement(document, rootName);
    RkXMLBuilder::buildDomElement(root, "value", text);
    return document;
}

using RkXMLTestHelpers::readAll;

using RkXMLTestHelpers::writeFile;

// Hidden temporary files left in a folder by a save.
QStringList leftovers(const QString& folder)
{
    return QDir(folder).entryList(QStringList{".{*}"}, QDir::Files | QDir::Hidden | QDir::System);
}
} // namespace

class TestRkXMLBuilder : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void canonicalForm()
    {
        QDomDocument document;
        document.appendChild(document.createComment("prolog"));
        QDomElement root = RkXMLBuilder::buildRootElement(document, "vebo:root");
        root.setAttribute("b", "2");
        root.setAttribute("A", "1");
        root.setAttribute("a", "<&\"");
        RkXMLBuilder::buildDomElementCData(root, "c", "x < y");
        RkXMLBuilder::buildDomElement(root, "n", 42);
        const QString text = RkXMLBuilder::toString(document, 4);
        QCOMPARE(text, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                      "<vebo:root A=\"1\" a=\"&lt;&amp;&quot;\" b=\"2\">\n"
                                      "    <c><![CDATA[x < y]]></c>\n"
                                      "    <n>42</n>\n"
                                      "</vebo:root>\n"));
    }

    void processingInstructionNotWritten()
    {
        QDomDocument document;
        RkXMLBuilder::buildUTF8ProcessingInstructions(document);
        RkXMLBuilder::buildRootElement(document, "r");
        QCOMPARE(RkXMLBuilder::toString(document, 4),
                 QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r/>\n"));
    }

    void elementBuilders()
    {
        QDomDocument document;
        QDomElement root = RkXMLBuilder::buildRootElement(document, "root");
        const QDomElement empty = RkXMLBuilder::buildDomElement(root, "empty", QString());
        QCOMPARE(empty.childNodes().size(), 1);
        QVERIFY(empty.firstChild().isText());
        const QDomElement flag = RkXMLBuilder::buildDomElement(root, "flag", "on", false);
        QCOMPARE(flag.attribute("on"), QStringLiteral("no"));
        const QDomElement named = RkXMLBuilder::buildDomElement(root, "named", "id", "x1");
        QCOMPARE(named.attribute("id"), QStringLiteral("x1"));
        QVERIFY(RkXMLBuilder::buildDomElement(root, "image", QImage()).childNodes().isEmpty());
        QCOMPARE(root.lastChildElement().tagName(), QStringLiteral("image"));
        QCOMPARE(document.documentElement(), root);
    }

    void attributeWriters()
    {
        QDomDocument document;
        QDomElement e = RkXMLBuilder::buildRootElement(document, "e");
        RkXMLBuilder::addAttribute(e, "i", -12);
        RkXMLBuilder::addAttribute(e, "b", true);
        RkXMLBuilder::addAttribute(e, "s", "text");
        RkXMLBuilder::addAttribute(e, "opaque", QColor(255, 0, 0));
        RkXMLBuilder::addAttribute(e, "alpha", QColor(255, 0, 0, 128));
        RkXMLBuilder::addColorAttributeEx(e, "ex", QColor(255, 0, 0, 128));
        RkXMLBuilder::addColorAttributeEx(e, "ex10", QColor(255, 0, 0, 10));
        RkXMLBuilder::addColorAttributeEx(e, "exOpaque", QColor(255, 0, 0));
        RkXMLBuilder::addColorAttributeEx(e, "exClear", QColor(0, 255, 0, 0));
        RkXMLBuilder::addAttribute(e, "mm", RkDistance(12.5, RkDistanceUnit(UNIT_MM)), RkDistanceUnit(UNIT_MM));
        RkXMLBuilder::addAttribute(e, "inch", RkDistance(1.0 / 3.0, RkDistanceUnit(UNIT_INCH)),
                                   RkDistanceUnit(UNIT_INCH));
        RkXMLBuilder::addRotation(e, RkAngle(-90), "rot");
        QCOMPARE(e.attribute("i"), QStringLiteral("-12"));
        QCOMPARE(e.attribute("b"), QStringLiteral("yes"));
        QCOMPARE(e.attribute("s"), QStringLiteral("text"));
        QCOMPARE(e.attribute("opaque"), QStringLiteral("#ff0000"));
        QCOMPARE(e.attribute("alpha"), QStringLiteral("#80ff0000"));
        QCOMPARE(e.attribute("ex"), QStringLiteral("#ff0000,80"));
        QCOMPARE(e.attribute("ex10"), QStringLiteral("#ff0000,A"));
        QCOMPARE(e.attribute("exOpaque"), QStringLiteral("#ff0000"));
        QCOMPARE(e.attribute("exClear"), QStringLiteral("#00ff00,0"));
        QCOMPARE(e.attribute("mm"), QStringLiteral("12.5"));
        QCOMPARE(e.attribute("inch"), QStringLiteral("0.333333"));
        QCOMPARE(e.attribute("rot"), QStringLiteral("270"));
        // What is written reads back.
        QCOMPARE(RkXMLParser::colorAttributeEx(e, "ex", QColor()).rgba(), QColor(255, 0, 0, 128).rgba());
        QCOMPARE(RkXMLParser::colorAttribute(e, "alpha", QColor()).rgba(), QColor(255, 0, 0, 128).rgba());
        QCOMPARE(RkXMLParser::colorAttributeEx(e, "exClear", QColor()).rgba(), QColor(0, 255, 0, 0).rgba());
    }

    void rectAndFont()
    {
        QDomDocument document;
        QDomElement e = RkXMLBuilder::buildRootElement(document, "e");
        RkXMLBuilder::addRect(e, QRectF(10, 20, -4, 5.5));
        QCOMPARE(e.attribute("left"), QStringLiteral("6"));
        QCOMPARE(e.attribute("width"), QStringLiteral("4"));
        QCOMPARE(RkXMLParser::readRectF(e.attributes()), QRectF(6, 20, 4, 5.5));

        QFont font(QStringLiteral("Serif"));
        font.setPointSize(17);
        font.setWeight(QFont::DemiBold);
        font.setStyle(QFont::StyleOblique);
        QDomElement f = RkXMLBuilder::buildDomElement(e, "font");
        RkXMLBuilder::addAttribute(f, font);
        QCOMPARE(f.attribute("bold"), QStringLiteral("yes"));
        QCOMPARE(f.attribute("italic"), QStringLiteral("yes"));
        QCOMPARE(f.attribute("face"), QStringLiteral("Serif"));
        QCOMPARE(f.attribute("size"), QStringLiteral("17"));
        const QFont read = RkXMLParser::readFont(f);
        QCOMPARE(read.pointSize(), 17);
        QCOMPARE(read.weight(), QFont::Bold);
    }

    void saveLeft_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QString>("expected");
        QTest::newRow("fits") << "abc" << 3 << "abc";
        QTest::newRow("negative") << "abc" << -1 << QString();
        QTest::newRow("quote dropped") << "ab\"" << 2 + 6 << "ab";
        QTest::newRow("quote kept") << "ab\"" << 2 + 7 << "ab\"";
        QTest::newRow("ampersand") << "a&b" << 5 << "a";
        QTest::newRow("cdata end") << "]]>x" << 6 << "]]>";
        QTest::newRow("plain gt") << "a>b" << 3 << "a>b";
    }
    void saveLeft()
    {
        QFETCH(QString, text);
        QFETCH(int, maximum);
        QFETCH(QString, expected);
        const QString result = RkXMLBuilder::saveLeft(text, maximum);
        QCOMPARE(result, expected);
        QCOMPARE(result.isNull(), expected.isNull());
    }

    void isProbablyXML_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("expected");
        QTest::newRow("closed root") << QByteArray("<?xml version=\"1.0\"?>\n<root a=\"1\">\n<x/>\n</root>\n") << true;
        QTest::newRow("self closing") << QByteArray("<?xml version=\"1.0\"?>\n<root/>\n") << true;
        QTest::newRow("truncated") << QByteArray("<?xml version=\"1.0\"?>\n<root>\n<value>abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz") << false;
        QTest::newRow("no tag") << QByteArray("just text") << false;
        QTest::newRow("name starts anew") << QByteArray("<<root>\n</root>") << true;
        QTest::newRow("other closing name") << QByteArray("<root>\n<a>x</a>\n</rot>") << false;
    }
    void isProbablyXML()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath("f.xml");
        QVERIFY(writeFile(path, content));
        QFile file(path);
        QCOMPARE(RkXMLBuilder::isProbablyXML(file), expected);
    }

    void saveNewFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("new.xml");
        RkErrorHistory history;
        QVERIFY(RkXMLBuilder::saveUTF8(documentWith("root", "one"), QFileInfo(path), &history));
        QVERIFY(history.isEmpty());
        QCOMPARE(QString::fromUtf8(readAll(path)), RkXMLBuilder::toString(documentWith("root", "one"), 4));
        QVERIFY(!QFile::exists(path + "~"));
        QVERIFY(!QFile::exists(path + ".bak"));
        QVERIFY(leftovers(dir.path()).isEmpty());
    }

    void saveKeepsBackups()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("doc.xml");
        QVERIFY(writeFile(path, "previous"));
        QVERIFY(writeFile(path + "~", "older backup"));
        QVERIFY(RkXMLBuilder::saveUTF8(documentWith("root", "new"), QFileInfo(path), nullptr));
        QCOMPARE(readAll(path + "~"), QByteArray("previous"));
        QVERIFY(readAll(path).contains("<value>new</value>"));

        // An empty previous file goes to ".bak" and leaves the "~" backup alone.
        QVERIFY(writeFile(path, ""));
        QVERIFY(RkXMLBuilder::saveUTF8(documentWith("root", "newer"), QFileInfo(path), nullptr));
        QVERIFY(QFile::exists(path + ".bak"));
        QCOMPARE(readAll(path + ".bak"), QByteArray());
        QCOMPARE(readAll(path + "~"), QByteArray("previous"));
        QVERIFY(leftovers(dir.path()).isEmpty());
    }

    void savedFileKeepsPermissions()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("doc.xml");
        const mode_t previousMask = ::umask(022);
        const bool saved = RkXMLBuilder::saveUTF8(documentWith("root", "a"), QFileInfo(path), nullptr);
        ::umask(previousMask);
        QVERIFY(saved);
        // A new file gets the usual rights, never write access for everybody.
        QCOMPARE(QFile::permissions(path) & (QFile::WriteGroup | QFile::WriteOther), QFile::Permissions());
        QVERIFY(QFile::permissions(path) & QFile::ReadOther);
        const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
        QVERIFY(QFile::setPermissions(path, ownerOnly));
        QVERIFY(RkXMLBuilder::saveUTF8(documentWith("root", "b"), QFileInfo(path), nullptr));
        QCOMPARE(QFile::permissions(path), ownerOnly);
    }

    // A document whose written form fails the completeness check never replaces the file.
    void failedCheckLeavesTarget()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("doc.xml");
        QVERIFY(writeFile(path, "previous"));
        QDomDocument document = documentWith("root", "x");
        document.appendChild(document.createComment(QString(60, QLatin1Char('c'))));
        RkErrorHistory history;
        QVERIFY(!RkXMLBuilder::saveUTF8(document, QFileInfo(path), &history));
        QCOMPARE(readAll(path), QByteArray("previous"));
        QVERIFY(!QFile::exists(path + "~"));
        QVERIFY(leftovers(dir.path()).isEmpty());
    }

    void failedTempFileIsReported()
    {
        QTemporaryDir dir;
        RkErrorHistory history;
        // The folder of the target is a plain file: no temporary file can be made there.
        QVERIFY(writeFile(dir.filePath("plain"), "x"));
        QVERIFY(!RkXMLBuilder::saveUTF8(documentWith("root", "x"), QFileInfo(dir.filePath("plain/doc.xml")),
                                        &history));
        QVERIFY(history.containsErrors(ERROR_TYPE_COULD_NOT_OPEN_FILE_FOR_READ_WRITE_ACCESS));
        QCOMPARE(readAll(dir.filePath("plain")), QByteArray("x"));

        // A folder where the temporary file must go.
        QDir(dir.path()).mkdir("tempfolder");
        QFile blocked(dir.filePath("tempfolder"));
        RkErrorHistory stepHistory;
        QVERIFY(!RkXMLBuilder::tryToSaveToTempFile(documentWith("root", "x"), blocked, &stepHistory));
        QVERIFY(stepHistory.containsErrors(ERROR_TYPE_COULD_NOT_OPEN_FILE_FOR_READ_WRITE_ACCESS));
        QVERIFY(QFileInfo(dir.filePath("tempfolder")).isDir());
    }

    void failedBackupLeavesTarget()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("doc.xml");
        QVERIFY(writeFile(path, "previous"));
        // A folder with content takes the backup's name and cannot be removed.
        QVERIFY(QDir(dir.path()).mkpath("doc.xml~/inside"));
        RkErrorHistory history;
        QVERIFY(!RkXMLBuilder::saveUTF8(documentWith("root", "x"), QFileInfo(path), &history));
        QVERIFY(history.containsErrors(ERROR_TYPE_COULD_NOT_DELETE_FILE));
        QCOMPARE(readAll(path), QByteArray("previous"));
        QVERIFY(leftovers(dir.path()).isEmpty());
    }

    // A folder where the target file must go: the save fails and nothing is lost.
    void folderAtTargetIsReported()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("doc.xml");
        QVERIFY(QDir(dir.path()).mkpath("doc.xml/inside"));
        QVERIFY(writeFile(path + "/inside/keep", "kept"));
        RkErrorHistory history;
        QVERIFY(!RkXMLBuilder::saveUTF8(documentWith("root", "x"), QFileInfo(path), &history));
        QVERIFY(!history.isEmpty());
        QCOMPARE(readAll(path + "/inside/keep"), QByteArray("kept"));
        QVERIFY(leftovers(dir.path()).isEmpty());
    }

    // Entries of a project container are written through the container.
    void saveIntoContainer()
    {
        QTemporaryDir dir;
        RkMonolithFileEngineHandler handler;
        const QString entry = dir.filePath("book.lqfx/Contents/project.xml");
        RkErrorHistory history;
        QVERIFY(RkXMLBuilder::saveUTF8(documentWith("root", "first"), QFileInfo(entry), &history));
        QVERIFY(RkXMLBuilder::saveUTF8(documentWith("root", "second"), QFileInfo(entry), &history));
        QVERIFY(history.isEmpty());
        QCOMPARE(QString::fromUtf8(readAll(entry)), RkXMLBuilder::toString(documentWith("root", "second"), 4));
        QVERIFY(QFileInfo(dir.filePath("book.lqfx")).isFile());
    }

    // The final step replaces the target in one go; when it fails the target stays as it was.
    void failedFinalRenameLeavesTarget()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("doc.xml");
        QVERIFY(QDir(dir.path()).mkpath("doc.xml/inside"));
        QFile temp(RkXMLBuilder::temporaryFileName(QFileInfo(path)));
        QVERIFY(QFileInfo(temp.fileName()).fileName().startsWith(".{"));
        RkErrorHistory history;
        QVERIFY(RkXMLBuilder::tryToSaveToTempFile(documentWith("root", "x"), temp, &history));
        QVERIFY(!RkXMLBuilder::tryToCopyTempFileToRealFile(QFileInfo(path), temp, &history));
        QVERIFY(history.containsErrors(ERROR_TYPE_COULD_NOT_OPEN_FILE_FOR_READ_WRITE_ACCESS));
        QVERIFY(QFileInfo(path + "/inside").isDir());
        QVERIFY(temp.exists());

        // Over a plain file the same step succeeds and the target is never missing.
        const QString other = dir.filePath("other.xml");
        QVERIFY(writeFile(other, "previous"));
        QVERIFY(RkXMLBuilder::tryToCreateBackupFile(QFileInfo(other), nullptr));
        QCOMPARE(readAll(other), QByteArray("previous"));
        QCOMPARE(readAll(other + "~"), QByteArray("previous"));
        QVERIFY(RkXMLBuilder::tryToCopyTempFileToRealFile(QFileInfo(other), temp, nullptr));
        QVERIFY(readAll(other).contains("<value>x</value>"));
        QVERIFY(!temp.exists());
    }
};

RK_REGISTER_TEST(TestRkXMLBuilder)
#include "TestRkXMLBuilder.moc"
