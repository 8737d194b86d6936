#include <QBuffer>
#include <QDataStream>
#include <QTest>
#include <QVariant>

#include "RkClusterIds.h"
#include "RkFaceDetectionEngine.h"
#include "RkFaceIds.h"
#include "RkImageIds.h"
#include "RkTestRegistry.h"

class TestRkFaceIdentifiers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void clusterReservedValues_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("null");
        QTest::addColumn<bool>("unnamed");
        QTest::addColumn<bool>("noFaces");
        QTest::newRow("default -1") << -1 << false << true << false << false;
        QTest::newRow("unnamed -100") << -100 << true << false << true << false;
        QTest::newRow("root -200") << -200 << true << false << false << false;
        QTest::newRow("no faces -300") << -300 << true << false << false << true;
        QTest::newRow("-2") << -2 << false << false << false << false;
        QTest::newRow("-99") << -99 << false << false << false << false;
        QTest::newRow("0") << 0 << true << false << false << false;
        QTest::newRow("ordinary") << 42 << true << false << false << false;
    }
    void clusterReservedValues()
    {
        QFETCH(int, id);
        QFETCH(bool, valid);
        QFETCH(bool, null);
        QFETCH(bool, unnamed);
        QFETCH(bool, noFaces);
        const RkClusterId cluster(id);
        QCOMPARE(cluster.isValid(), valid);
        QCOMPARE(cluster.isNull(), null);
        QCOMPARE(cluster.isUnnamedId(), unnamed);
        QCOMPARE(cluster.isNoFacesId(), noFaces);
    }

    void defaultsAndValidity()
    {
        QVERIFY(RkClusterId().isNull());
        QVERIFY(!RkClusterId().isValid());
        QCOMPARE(RkFaceId().id(), -1);
        QVERIFY(!RkFaceId().isValid());
        QVERIFY(RkFaceId(0).isValid());
        QVERIFY(RkImageId(0).isValid());
        QVERIFY(!RkImageId(-5).isValid());
        QCOMPARE(RkClusterId(-100).toString(), QStringLiteral("-100"));
    }

    void orderingIsNumeric()
    {
        RkClusterIds ids{RkClusterId(3), RkClusterId(-100), RkClusterId(-300), RkClusterId(-1), RkClusterId(0)};
        std::sort(ids.begin(), ids.end());
        QCOMPARE(ids.toSqlIdList(), QStringLiteral("-300,-100,-1,0,3"));
    }

    void listForms()
    {
        const RkClusterIds clusters{RkClusterId(12), RkClusterId(-100), RkClusterId(7)};
        QCOMPARE(clusters.toSqlIdList(), QStringLiteral("12,-100,7"));
        QCOMPARE(RkClusterIds().toSqlIdList(), QString());
        QCOMPARE(RkImageIds(RkImageId(5)).toSqlIdList(), QStringLiteral("5"));

        const RkClusterIds withUnnamed{RkClusterId(-100), RkClusterId(3), RkClusterId(-100), RkClusterId(4)};
        QCOMPARE(withUnnamed.filterUnnamedClusterId(), (RkClusterIds{RkClusterId(3), RkClusterId(4)}));
        QCOMPARE(clusters.filterUnnamedClusterId(), (RkClusterIds{RkClusterId(12), RkClusterId(7)}));

        const RkClusterIds repeated{RkClusterId(3), RkClusterId(3), RkClusterId(5)};
        QCOMPARE(repeated.excludeClusterIds(RkClusterIds()), repeated);
        QCOMPARE(repeated.excludeClusterIds(RkClusterIds{RkClusterId(3)}), RkClusterIds{RkClusterId(5)});

        const RkFaceIds faces(QSet<RkFaceId>{RkFaceId(10), RkFaceId(-1), RkFaceId(2)});
        QCOMPARE(faces.toString(), QStringLiteral("-1, 2, 10"));
        QCOMPARE(RkFaceIds().toString(), QString());
    }

    void clusterTravelsInVariant()
    {
        const QVariant a = RkClusterId(-300).toVariant();
        const QVariant b = RkClusterId(-300).toVariant();
        QCOMPARE(a.metaType().name(), "RkClusterId");
        QVERIFY(a == b);
        QVERIFY(a != RkClusterId(4).toVariant());
        QCOMPARE(a.value<RkClusterId>(), RkClusterId(-300));
    }

    void dataStreamWritesText()
    {
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            RkFaceId(-7) << out;
        }
        QDataStream in(bytes);
        QString text;
        in >> text;
        QCOMPARE(text, QStringLiteral("-7"));
    }

    void engineKeywords()
    {
        QCOMPARE(RkFaceDetectionEngine(QStringLiteral("FACEDETECTIONENGINEEXIFCANON")).value(),
                 faceDetectionEngineExifCanon);
        const RkFaceDetectionEngine unknown(QStringLiteral("no such engine"));
        QCOMPARE(unknown.value(), faceDetectionEngineUnknown);
        QVERIFY(!unknown.isValid());
        QCOMPARE(unknown.encode(), QStringLiteral("faceDetectionEngineUnknown"));
        QCOMPARE(RkFaceDetectionEngine(faceDetectionEngineTovinbyXMP).encode(),
                 QStringLiteral("faceDetectionEngineTovinbyXMP"));
    }
};

RK_REGISTER_TEST(TestRkFaceIdentifiers)
#include "TestRkFaceIdentifiers.moc"
