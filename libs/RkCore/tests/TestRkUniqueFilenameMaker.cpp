#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QtConcurrent>

#include "RkTestRegistry.h"
#include "RkUniqueFilenameMaker.h"

namespace {
RkUniqueFilenameMaker* maker()
{
    return RkUniqueFilenameMaker::instance();
}

// Replaces the fresh identifier by XXXXXXXX so that results can be compared.
QString masked(QString text)
{
    static const QRegularExpression id(QStringLiteral("(^|_)[0-9a-z]{8}(?=_1(_|\\.|$))"));
    return text.replace(id, QStringLiteral("\\1XXXXXXXX"));
}

void touch(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}
} // namespace

class TestRkUniqueFilenameMaker : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir myDir;
    QString at(const QString& name) const { return myDir.path() + QLatin1Char('/') + name; }

private Q_SLOTS:
    void identifiersHaveEightBase36Digits()
    {
        for (int i = 0; i < 2000; ++i) {
            const QString id = RkUniqueFilenameMaker::createEightByteRandomBase36();
            QVERIFY2(QRegularExpression(QStringLiteral("^[0-9a-z]{8}$")).match(id).hasMatch(), qPrintable(id));
            QVERIFY(id >= QStringLiteral("10000001"));
        }
    }

    void machineNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("idFirst");
        QTest::addColumn<QString>("expected");
        QTest::newRow("fresh, name first") << "IMG_1234.JPG" << false << "img_1234_XXXXXXXX_1.jpg";
        QTest::newRow("fresh, id first") << "IMG_1234.JPG" << true << "XXXXXXXX_1_img_1234.jpg";
        QTest::newRow("identifier kept") << "img_1234_k3j4h5g6_1.jpg" << false << "img_1234_k3j4h5g6_2.jpg";
        QTest::newRow("effect moves behind") << "k3j4h5g6_1_img-sepia.jpg" << true << "k3j4h5g6_2_img_-sepia.jpg";
        QTest::newRow("effects only with an id") << "ab-cd.png" << false << "ab-cd_XXXXXXXX_1.png";
        QTest::newRow("date as identifier") << "img_20230101_1234.jpg" << false << "img_20230101_1235.jpg";
        QTest::newRow("no suffix") << "Notes" << false << "notes_XXXXXXXX_1";
        QTest::newRow("leading underscore") << "_x.jpg" << false << "x_XXXXXXXX_1.jpg";
        QTest::newRow("long base cut at 50")
            << QString(QString(60, QLatin1Char('a')) + ".jpg") << false
            << QString(QString(50, QLatin1Char('a')) + "_XXXXXXXX_1.jpg");
        // A counter that does not fit reads as 0, and the identifier text with 0 is
        // not in the name: the whole name becomes the base.
        QTest::newRow("counter too big") << "a_k3j4h5g6_99999999999.jpg" << false
                                         << "a_k3j4h5g6_99999999999_k3j4h5g6_1.jpg";
    }
    void machineNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, idFirst);
        QFETCH(QString, expected);
        const QFileInfo result = maker()->createUniqueFilePath(QFileInfo(QStringLiteral("/p/") + name), idFirst);
        QCOMPARE(result.absolutePath(), QStringLiteral("/p"));
        if (expected.contains(QStringLiteral("XXXXXXXX")))
            QCOMPARE(masked(result.fileName()), expected);
        else
            QCOMPARE(result.fileName(), expected);
    }

    void fotoIds()
    {
        QCOMPARE(RkUniqueFilenameMaker::extractFotoId(QStringLiteral("img_1234_k3j4h5g6_1")),
                 QStringLiteral("k3j4h5g6_1"));
        QCOMPARE(RkUniqueFilenameMaker::extractFotoId(QStringLiteral("k3j4h5g6_12_img")),
                 QStringLiteral("k3j4h5g6_12"));
        QCOMPARE(RkUniqueFilenameMaker::extractFotoId(QStringLiteral("holiday")), QString());
        QCOMPARE(RkUniqueFilenameMaker::extractEffects(QStringLiteral("a-sepia-bw-X")),
                 (QStringList{"-sepia", "-bw"}));
    }

    void longEffectNamesAreLeftOut()
    {
        const QString e100 = QLatin1Char('-') + QString(99, QLatin1Char('a'));
        const QString e60 = QLatin1Char('-') + QString(59, QLatin1Char('b'));
        const QString e20 = QLatin1Char('-') + QString(19, QLatin1Char('c'));
        QCOMPARE(RkUniqueFilenameMaker::chopEffectNames({e100, e60, e20}), e100 + e20);
        QCOMPARE(RkUniqueFilenameMaker::removeMoreThanThreeEffectNames(QStringLiteral("x-a-b-c-d-e")),
                 QStringLiteral("x-c-d-e"));
    }

    void handedOutNamesAreNotRepeated()
    {
        const QFileInfo wished(at(QStringLiteral("photo.JPG")));
        const QFileInfo first = maker()->makeUniqueFileName(wished, true);
        const QFileInfo second = maker()->makeUniqueFileName(wished, true);
        QVERIFY(first.absoluteFilePath() != second.absoluteFilePath());
        QVERIFY(!first.exists());

        // The same identifier, already handed out: the counter moves on.
        const QFileInfo again = maker()->makeUniqueFileName(
            QFileInfo(at(first.fileName().replace(QStringLiteral("_1_"), QStringLiteral("_0_")))), true);
        QCOMPARE(again.fileName(), first.fileName().replace(QStringLiteral("_1_"), QStringLiteral("_2_")));
    }

    void existingFilesAreSkipped()
    {
        touch(at(QStringLiteral("k3j4h5g6_2_shot.jpg")));
        const QFileInfo result = maker()->makeUniqueFileName(QFileInfo(at(QStringLiteral("k3j4h5g6_1_shot.jpg"))), true);
        QCOMPARE(result.fileName(), QStringLiteral("k3j4h5g6_3_shot.jpg"));
    }

    void safeContainerLooksInEveryFolder()
    {
        QDir root(myDir.path());
        QVERIFY(root.mkpath(QStringLiteral("c1")) && root.mkpath(QStringLiteral("c2")));
        const QDir c1(at(QStringLiteral("c1"))), c2(at(QStringLiteral("c2")));
        touch(c2.absoluteFilePath(QStringLiteral("m1234567_2_track.gps")));
        QVERIFY(maker()->existsIn(QStringLiteral("m1234567_2_track.gps"), {c1, c2}));
        const QFileInfo result = maker()->makeUniqueFileNameInSafeContainer(
            QFileInfo(c1.absoluteFilePath(QStringLiteral("m1234567_1_track.GPS"))), {c1, c2});
        QCOMPARE(result.absoluteFilePath(), c1.absoluteFilePath(QStringLiteral("m1234567_3_track.gps")));
        QVERIFY(maker()->existsIn(result.fileName(), {c1}));
    }

    void humanNames()
    {
        touch(at(QStringLiteral("human.jpg")));
        QCOMPARE(maker()->makeHumanCompatibleUniqueFileName(QFileInfo(at(QStringLiteral("human.jpg"))), QStringLiteral("_")).fileName(),
                 QStringLiteral("human_2.jpg"));
        QCOMPARE(maker()->makeHumanCompatibleUniqueFileName(QFileInfo(at(QStringLiteral("human.jpg"))), QStringLiteral("_")).fileName(),
                 QStringLiteral("human_3.jpg"));
        QCOMPARE(maker()->makeHumanCompatibleUniqueFileName(QFileInfo(at(QStringLiteral("free.png"))), QStringLiteral(" ")).fileName(),
                 QStringLiteral("free.png"));
        touch(at(QStringLiteral("plain")));
        QCOMPARE(maker()->makeHumanCompatibleUniqueFileName(QFileInfo(at(QStringLiteral("plain"))), QStringLiteral(" ")).fileName(),
                 QStringLiteral("plain 2"));
    }

    void folders()
    {
        QVERIFY(QDir(myDir.path()).mkdir(QStringLiteral("Trip")));
        QCOMPARE(maker()->uniqueDirectory(QDir(myDir.path()), QStringLiteral("Trip")).absolutePath(), at(QStringLiteral("Trip 1")));
        QCOMPARE(maker()->uniqueDirectory(QDir(myDir.path()), QStringLiteral("Trip")).absolutePath(), at(QStringLiteral("Trip 2")));
        QVERIFY(!QFileInfo::exists(at(QStringLiteral("Trip 1"))));
        touch(at(QStringLiteral("Tour")));
        QCOMPARE(maker()->uniqueDirectory(QDir(myDir.path()), QStringLiteral("Tour")).absolutePath(), at(QStringLiteral("Tour")));
    }

    void concurrentCallersGetDistinctNames()
    {
        const QFileInfo wished(at(QStringLiteral("same_k3j4h5g6_1.jpg")));
        const QList<QString> names = QtConcurrent::blockingMapped(QList<int>(200, 0), [wished](int) {
            return maker()->makeUniqueFileName(wished, false).absoluteFilePath();
        });
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 200);
    }
};

RK_REGISTER_TEST(TestRkUniqueFilenameMaker)
#include "TestRkUniqueFilenameMaker.moc"
