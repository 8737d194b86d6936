#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include "RkJsonParser.h"
#include "RkTestRegistry.h"

class TestRkJsonParser : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void invalidUtf8BecomesReplacementCharacter()
    {
        const QByteArray bytes = QByteArray("{\"name\": \"a") + char(0xff) + QByteArray("b\", \"n\": 3}");
        const QJsonDocument document = RkJsonParser::loadDocument(bytes);
        QVERIFY(document.isObject());
        QCOMPARE(document.object().value("name").toString(), QString("a") + QChar(0xfffd) + "b");
        QCOMPARE(document.object().value("n").toInt(), 3);

        QJsonParseError error;
        RkJsonParser::jsonDocument(QByteArray("[1, 2"), &error);
        QVERIFY(error.error != QJsonParseError::NoError);
    }

    void brokenBytesGiveEmptyDocumentAndWarning()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("at offset 5$"));
        const QJsonDocument document = RkJsonParser::loadDocument(QByteArray("[1, 2"));
        QVERIFY(document.isEmpty());
        QVERIFY(document.isNull());
    }

    void loadsFromFile()
    {
        QTemporaryDir folder;
        QFile file(folder.filePath("ok.json"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[\"x\", {\"y\": true}]");
        file.close();
        const QJsonDocument document = RkJsonParser::loadDocument(QFileInfo(file.fileName()));
        QVERIFY(document.isArray());
        QCOMPARE(document.array().size(), 2);
        QCOMPARE(document.array().at(1).toObject().value("y").toBool(), true);
    }

    void fileFailures()
    {
        QTemporaryDir folder;
        const QString missing = folder.filePath("missing.json");
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("unable to open file: \"%1\"").arg(missing)));
        QVERIFY(RkJsonParser::loadDocument(QFileInfo(missing)).isEmpty());

        // A folder where a file must be cannot be read as one.
        QVERIFY(QDir(folder.path()).mkdir("folder.json"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^unable to open file: .*folder\\.json\"$"));
        QVERIFY(RkJsonParser::loadDocument(QFileInfo(folder.filePath("folder.json"))).isEmpty());

        QFile broken(folder.filePath("broken.json"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("{\"a\": }");
        broken.close();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("broken\\.json\" .* at offset \\d+$"));
        QVERIFY(RkJsonParser::loadDocument(QFileInfo(broken.fileName())).isEmpty());
    }

    void menuOfAProposal()
    {
        const QJsonArray menu = RkJsonParser::createMenuJson("42");
        QCOMPARE(menu.size(), 2);
        QCOMPARE(menu.at(0).toObject().value("action").toString(), QString("loadproposal:42"));
        QCOMPARE(menu.at(0).toObject().value("title").toString(), QString("Öffnen"));
        QCOMPARE(menu.at(1).toObject().value("action").toString(), QString("deleteproposal:42"));
        QCOMPARE(menu.at(1).toObject().value("title").toString(), QString("Löschen"));
    }
};

RK_REGISTER_TEST(TestRkJsonParser)
#include "TestRkJsonParser.moc"
