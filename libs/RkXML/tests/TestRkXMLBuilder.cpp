#include <QBuffer>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamWriter>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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

// A chain of elements nested depth deep, each with an attribute, the innermost with
// text. Built from the inside out: Qt's DOM takes time in proportion to the depth of
// the parent for every child appended.
QDomDocument nestedDocument(int depth)
{
    QDomDocument document;
    QDomElement chain = document.createElement("g");
    chain.setAttribute("n", QString::number(depth - 1));
    chain.appendChild(document.createTextNode("inner"));
    for (int i = depth - 2; i >= 1; --i) {
        QDomElement outer = document.createElement("g");
        outer.setAttribute("n", QString::number(i));
        outer.appendChild(chain);
        chain = outer;
    }
    RkXMLBuilder::buildRootElement(document, "root").appendChild(chain);
    return document;
}

// The canonical form as written element by element through a stream writer.
QByteArray throughStreamWriter(const QDomDocument& document, int indent, bool* ok)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(indent);
    writer.writeStartDocument();
    for (QDomNode node = document.documentElement(); !node.isNull() && !writer.hasError(); node = node.nextSibling())
        RkXMLBuilder::saveNodeCanonically(writer, node);
    writer.writeEndDocument();
    *ok = !writer.hasError();
    return bytes;
}

// Texts with everything the escaping has to handle: markup characters, white space,
// characters XML cannot hold, surrogate pairs and lone surrogates.
QString randomText(QRandomGenerator& random, bool allowInvalid)
{
    static const QList<QChar> pieces = {QLatin1Char('a'), QLatin1Char('Z'), QLatin1Char(' '), QLatin1Char('<'),
                                        QLatin1Char('>'), QLatin1Char('&'), QLatin1Char('"'), QLatin1Char('\''),
                                        QLatin1Char('\t'), QLatin1Char('\n'), QLatin1Char('\r'), QChar(0xe4),
                                        QChar(0x20ac), QChar(0x7f), QLatin1Char(']')};
    static const QList<QChar> invalid = {QChar(0x01), QChar(0x0b), QChar(0x0c), QChar(0x1f), QChar(0xfffe),
                                         QChar(0xffff), QChar(0xd800), QChar(0xdc00)};
    QString text;
    const int length = int(random.bounded(12));
    for (int i = 0; i < length; ++i) {
        const quint32 kind = random.bounded(20);
        if (kind == 0) {
            text += QString::fromUcs4(U"\U0001F600");
        } else if (kind == 1 && allowInvalid) {
            text += invalid.at(random.bounded(invalid.size()));
        } else if (kind == 2) {
            text += QStringLiteral("]]>");
        } else {
            text += pieces.at(random.bounded(pieces.size()));
        }
    }
    return text;
}

// A random document: nested elements with attributes in any order, text, CDATA
// sections, comments, processing instructions and nodes after the root.
QDomDocument randomDocument(QRandomGenerator& random, bool allowInvalid)
{
    QDomDocument document;
    if (random.bounded(2))
        document.appendChild(document.createComment("prolog"));
    QDomElement root = RkXMLBuilder::buildRootElement(document, random.bounded(2) ? "vebo:root" : "r");
    QList<QDomElement> elements{root};
    const int nodes = int(random.bounded(40));
    for (int i = 0; i < nodes; ++i) {
        QDomElement parent = elements.at(random.bounded(elements.size()));
        switch (random.bounded(6)) {
        case 0:
        case 1: {
            QDomElement child = RkXMLBuilder::buildDomElement(parent, random.bounded(2) ? "a" : "vebo:b");
            const int attributes = int(random.bounded(6));
            for (int j = 0; j < attributes; ++j) {
                static const QStringList names = {"z", "A", "a", "vebo:x", "B", "b1", "b", "_"};
                child.setAttribute(names.at(random.bounded(names.size())), randomText(random, allowInvalid));
            }
            elements.append(child);
            break;
        }
        case 2:
            parent.appendChild(document.createTextNode(randomText(random, allowInvalid)));
            break;
        case 3:
            parent.appendChild(document.createCDATASection(randomText(random, allowInvalid)));
            break;
        case 4: {
            QString text = randomText(random, allowInvalid).remove(QLatin1Char('-'));
            parent.appendChild(document.createComment(text));
            break;
        }
        default:
            parent.appendChild(document.createProcessingInstruction("pi", "data"));
            break;
        }
    }
    if (random.bounded(3) == 0)
        document.appendChild(document.createComment("after"));
    return document;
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

    // The canonical writer produces exactly what a stream writer with automatic
    // formatting produces, errors included: files written before stay the same bytes.
    void canonicalBytesAsTheStreamWriterWritesThem_data()
    {
        QTest::addColumn<bool>("allowInvalid");
        QTest::addColumn<int>("indent");
        QTest::newRow("valid, 4 spaces") << false << 4;
        QTest::newRow("valid, 1 space") << false << 1;
        QTest::newRow("valid, no indent") << false << 0;
        QTest::newRow("valid, tabs") << false << -2;
        QTest::newRow("with characters XML cannot hold") << true << 4;
    }
    void canonicalBytesAsTheStreamWriterWritesThem()
    {
        QFETCH(bool, allowInvalid);
        QFETCH(int, indent);
        QRandomGenerator random(20261217u + quint32(indent) + (allowInvalid ? 1000u : 0u));
        int failures = 0;
        for (int round = 0; round < 400; ++round) {
            const QDomDocument document = randomDocument(random, allowInvalid);
            bool streamOk = false;
            const QByteArray expected = throughStreamWriter(document, indent, &streamOk);
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            if (!streamOk)
                QTest::ignoreMessage(QtWarningMsg, "Fail to write Canonical XML.");
            const bool ok = RkXMLBuilder::saveCanonicalXML(document, &buffer, indent);
            QCOMPARE(ok, streamOk);
            QCOMPARE(bytes, expected);
            failures += ok ? 0 : 1;
        }
        // The table really reaches the error cases where it should.
        QCOMPARE(failures > 0, allowInvalid);
    }

    // Nesting deeper than the stack holds with one call per level (about 8,700 levels
    // were enough), yet within what Qt's own DOM copes with.
    void deeplyNestedDocumentIsWritten()
    {
        const int depth = 12000;
        const QDomDocument document = nestedDocument(depth);
        const QString text = RkXMLBuilder::toString(document, 0);
        QVERIFY(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n<g n=\"1\">"));
        QVERIFY(text.contains("<g n=\"11999\">inner</g>\n</g>\n"));
        QVERIFY(text.endsWith("</g>\n</g>\n</root>\n"));
        QCOMPARE(text.count("<g "), depth - 1);

        // Through the stream writer as well.
        bool ok = false;
        QCOMPARE(throughStreamWriter(document, 0, &ok), text.toUtf8());
        QVERIFY(ok);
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
        // The failure is recorded: the written file was complete but does not pass the check.
        QVERIFY(history.containsErrors(ERROR_TYPE_ERROR));

        // The same through the first step alone.
        RkErrorHistory stepHistory;
        QFile temp(RkXMLBuilder::temporaryFileName(QFileInfo(path)));
        QVERIFY(!RkXMLBuilder::tryToSaveToTempFile(document, temp, &stepHistory));
        QVERIFY(stepHistory.containsErrors(ERROR_TYPE_ERROR));
        temp.remove();
    }

    // A save that was cut short (the process killed) leaves its temporary file; the
    // next save of the same target removes it, and only it.
    void leftoversOfEarlierSavesAreRemoved()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("doc.xml");
        const QString other = dir.filePath("other.xml");
        QVERIFY(writeFile(path, "previous"));
        const QString leftover = RkXMLBuilder::temporaryFileName(QFileInfo(path));
        const QString secondLeftover = RkXMLBuilder::temporaryFileName(QFileInfo(path));
        const QString othersLeftover = RkXMLBuilder::temporaryFileName(QFileInfo(other));
        const QString running = RkXMLBuilder::temporaryFileName(QFileInfo(path));
        const QString folderOfThatName = RkXMLBuilder::temporaryFileName(QFileInfo(path));
        QVERIFY(leftover != secondLeftover);
        QVERIFY(writeFile(leftover, "<root>\n    <value>half"));
        QVERIFY(writeFile(secondLeftover, ""));
        QVERIFY(writeFile(othersLeftover, "<root/>"));
        QVERIFY(writeFile(running, "<root>"));
        QVERIFY(QDir().mkpath(folderOfThatName + "/inside"));
        QVERIFY(writeFile(dir.filePath(".{not-a-uuid}"), "x"));
        // A save still running holds a lock on its file.
        const int handle = ::open(QFile::encodeName(running).constData(), O_RDONLY);
        QVERIFY(handle >= 0);
        QCOMPARE(::flock(handle, LOCK_EX), 0);

        RkErrorHistory history;
        const bool saved = RkXMLBuilder::saveUTF8(documentWith("root", "new"), QFileInfo(path), &history);
        ::close(handle);
        QVERIFY(saved);
        QVERIFY(history.isEmpty());
        QVERIFY(readAll(path).contains("<value>new</value>"));
        QVERIFY(!QFile::exists(leftover));
        QVERIFY(!QFile::exists(secondLeftover));
        QVERIFY(QFile::exists(othersLeftover));
        QVERIFY(QFile::exists(running));
        QVERIFY(QFileInfo(folderOfThatName + "/inside").isDir());
        QVERIFY(QFile::exists(dir.filePath(".{not-a-uuid}")));
        // Without the lock the file is a leftover like the others.
        QVERIFY(RkXMLBuilder::saveUTF8(documentWith("root", "newer"), QFileInfo(path), nullptr));
        QVERIFY(!QFile::exists(running));
        QVERIFY(QFile::exists(othersLeftover));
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
