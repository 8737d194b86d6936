#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "RkTestRegistry.h"
#include "RkXMLLoader.h"

class TestRkXMLLoader : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir myDir;

    QString writeFile(const QString& name, const QByteArray& content)
    {
        QFile file(myDir.filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        file.write(content);
        return file.fileName();
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(myDir.isValid()); }

    void loadsFileAsUtf8()
    {
        const QString path = writeFile("config.xml", "<root><name>Größe</name></root>");
        const QDomElement root = RkXMLLoader::loadDocumentElement(QFileInfo(path));
        QCOMPARE(root.tagName(), QString("root"));
        QCOMPARE(root.firstChildElement("name").text(), QString::fromUtf8("Größe"));
    }

    void textIsDecodedBeforeParsing()
    {
        // The declaration names Latin-1, but the file is read as UTF-8 text,
        // so the declaration is not consulted.
        const QString path =
            writeFile("declared.xml", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><root>Größe</root>");
        QCOMPARE(RkXMLLoader::loadDocumentElement(QFileInfo(path)).text(), QString::fromUtf8("Größe"));
    }

    void bytesFollowTheirDeclaration()
    {
        const QByteArray latin1 = QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><root>Gr") + char(0xf6)
            + QByteArray("</root>");
        QCOMPARE(RkXMLLoader::parse("bytes", latin1).documentElement().text(), QString::fromUtf8("Grö"));
    }

    void missingFileWarnsAndGivesEmptyDocument()
    {
        const QString path = myDir.filePath("missing.xml");
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^-- unable to open file: .*" + QRegularExpression::escape(path)));
        QVERIFY(RkXMLLoader::loadDocument(QFileInfo(path)).isNull());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^-- unable to open file: "));
        QVERIFY(RkXMLLoader::loadDocumentElement(QFileInfo(path)).isNull());
    }

    void folderIsNotReadAsFile()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^-- unable to open file: "));
        QVERIFY(RkXMLLoader::loadDocumentElement(QFileInfo(myDir.path())).isNull());
    }

    void parseErrorShowsLineAndMarker()
    {
        // The tab of the offending line is shown as one blank, so that the
        // marker stands under the column.
        const QString content = "<root>\n<a/>\n\t</c>\n</root>";
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^-- error parsing broken, line 3, column 5: .+"));
        QTest::ignoreMessage(QtWarningMsg, "-- line:  </c>");
        QTest::ignoreMessage(QtWarningMsg, "-- here:      ^");
        const QDomDocument document = RkXMLLoader::parse("broken", content);
        QVERIFY(document.documentElement().isNull());
    }

    void parseErrorOfFileNamesThePath()
    {
        const QString path = writeFile("broken.xml", "<root>");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^-- error parsing " + QRegularExpression::escape(path)
                                                              + ", line \\d+, column \\d+: "));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^-- line: "));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^-- here: "));
        QVERIFY(RkXMLLoader::loadDocumentElement(QFileInfo(path)).isNull());
    }

    void parseErrorOfBytesShowsNoLine()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^-- error parsing bytes, line 1, column \\d+: "));
        QTest::failOnWarning(QRegularExpression("^-- (line|here): "));
        QVERIFY(RkXMLLoader::parse("bytes", QByteArray("<root></wrong>")).isNull());
    }

    void readFileContentClosesTheFile()
    {
        QFile file(writeFile("plain.txt", "\xef\xbb\xbfz\xc3\xa4hlen"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(RkXMLLoader::readFileContent(file), QString::fromUtf8("zählen"));
        QVERIFY(!file.isOpen());
    }
};

RK_REGISTER_TEST(TestRkXMLLoader)
#include "TestRkXMLLoader.moc"
