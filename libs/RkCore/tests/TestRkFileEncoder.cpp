#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include "RkFileEncoder.h"
#include "RkTestRegistry.h"

namespace {

QByteArray randomBytes(int count, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(count, '\0');
    for (char& byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

bool writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\"><circle r=\"5\"/></svg>";

} // namespace

class TestRkFileEncoder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("one byte") << QByteArray("\x00", 1);
        QTest::newRow("short") << QByteArray("<svg/>");
        QTest::newRow("svg") << svg;
        for (const int size : {40, 47, 48, 49, 60, 1000, 4096, 100000})
            QTest::addRow("%d random bytes", size) << randomBytes(size, quint32(size));
    }

    void roundTrip()
    {
        QFETCH(QByteArray, bytes);
        const QByteArray scrambled = RkFileEncoder::encodeCLPData(bytes);
        QCOMPARE(RkFileEncoder::decodeCLPData(scrambled), bytes);

        // Behind the marker: the hexadecimal text in order, and fillers that are
        // letters, no hexadecimal digits.
        const QString fillers = RkFileEncoder::createGargabeChars();
        QByteArray digits;
        for (const char c : scrambled.mid(1)) {
            if (fillers.contains(QLatin1Char(c)))
                continue;
            digits.append(c);
        }
        QCOMPARE(digits, bytes.toHex());
        if (bytes.size() >= 1000)
            QVERIFY(scrambled.size() > bytes.size() * 2 + 1);
    }

    void fillersAreNoHexDigits()
    {
        const QString fillers = RkFileEncoder::createGargabeChars();
        QVERIFY(!fillers.isEmpty());
        for (const QChar c : fillers) {
            QVERIFY(c.isLetter());
            QVERIFY(!QByteArrayLiteral("0123456789abcdefABCDEF").contains(char(c.toLatin1())));
        }
    }

    void scrambledNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("scrambled");
        QTest::newRow("plain") << "/d/flower.svg" << "/d/flower.clp";
        QTest::newRow("stock") << "/d/Fotolia_123.svg" << "/d/art_123.clp";
        QTest::newRow("case-sensitive") << "/d/fotolia_1.SVG" << "/d/fotolia_1.SVG";
        QTest::newRow("folder untouched") << "/Fotolia/a.svg.svg" << "/Fotolia/a.clp.clp";
    }

    void scrambledNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, scrambled);
        QCOMPARE(RkFileEncoder::encodedFilenameCLP(QFileInfo(name)).filePath(), scrambled);
    }

    void outsideTheDecorationsTheSvgStays()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("clipart/flower.svg");
        QVERIFY(QDir().mkpath(dir.filePath("clipart")));
        QVERIFY(writeFile(path, svg));
        QCOMPARE(RkFileEncoder::encodeAndCopyCLP(QFileInfo(path)), svg);
        QVERIFY(QFileInfo::exists(path));
        QVERIFY(!QFileInfo::exists(dir.filePath("clipart/flower.clp")));
    }

    void insideTheDecorationsTheSvgIsReplaced()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("decorations/clipart");
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + "/Fotolia_42.svg";
        QVERIFY(writeFile(path, svg));
        const QDateTime created = QFileInfo(path).birthTime();
        QThread::msleep(20);

        QCOMPARE(RkFileEncoder::encodeAndCopyCLP(QFileInfo(path)), svg);
        const QString clp = folder + "/art_42.clp";
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(QFileInfo::exists(clp));
        QVERIFY(readFile(clp) != svg);
        QCOMPARE(RkFileEncoder::decodeCLPData(QFileInfo(clp)), svg);
        if (created.isValid())
            QCOMPARE(QFileInfo(clp).lastModified(), created);

        // A second call finds the scrambled file.
        const QDateTime modified = QFileInfo(clp).lastModified();
        QCOMPARE(RkFileEncoder::encodeAndCopyCLP(QFileInfo(path)), svg);
        QCOMPARE(QFileInfo(clp).lastModified(), modified);

        // An SVG file that turns up again beside its scrambled file goes.
        QVERIFY(writeFile(path, "<svg>newer</svg>"));
        QCOMPARE(RkFileEncoder::encodeAndCopyCLP(QFileInfo(path)), svg);
        QVERIFY(!QFileInfo::exists(path));
    }

    void unreadableSvgIsKept()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("decorations");
        const QString path = folder + "/broken.svg";
        QVERIFY(QDir().mkpath(path)); // a folder where the file must be
        QCOMPARE(RkFileEncoder::encodeAndCopyCLP(QFileInfo(path)), QByteArray());
        QVERIFY(QFileInfo(path).isDir());
        QVERIFY(!QFileInfo::exists(folder + "/broken.clp"));
    }

    void failedWriteKeepsTheSvg()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("decorations");
        QVERIFY(QDir().mkpath(folder));
        // The scrambled name is a link into a path that cannot exist: no file is
        // there, and none can be written.
        QVERIFY(writeFile(folder + "/plain", "x"));
        QVERIFY(QFile::link(folder + "/plain/leaf.clp", folder + "/leaf.clp"));
        const QString path = folder + "/leaf.svg";
        QVERIFY(writeFile(path, svg));
        QCOMPARE(RkFileEncoder::encodeAndCopyCLP(QFileInfo(path)), svg);
        QCOMPARE(readFile(path), svg);
    }
};

RK_REGISTER_TEST(TestRkFileEncoder)
#include "TestRkFileEncoder.moc"
