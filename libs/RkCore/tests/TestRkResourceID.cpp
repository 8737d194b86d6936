#include <QTest>

#include "RkResourceID.h"
#include "RkResourceIDSet.h"
#include "RkTestRegistry.h"

class TestRkResourceID : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void blockStateMakesADifferentResource()
    {
        const QString path = QStringLiteral("/home/u/photos/a.jpg");
        const RkResourceID file(path, 0);
        const RkResourceID tile(path, 1);
        QVERIFY(file != tile);
        QCOMPARE(file.hash(), tile.hash());
        QVERIFY(!RkResourceIDSet(file).intersects(RkResourceIDSet(tile)));
        RkResourceIDSet both{file, tile};
        QCOMPARE(both.size(), 2);
        QVERIFY(!file.hasBlockingState(1));
        QVERIFY(tile.hasBlockingState(1));
        QVERIFY(RkResourceIDSet(file).intersects(RkResourceIDSet(RkResourceID(path, 0))));
    }

    void longNamesHashTheirTail()
    {
        const RkResourceID a(QStringLiteral("/first/folder/photos/img_0001.jpg"), 0);
        const RkResourceID b(QStringLiteral("/other/place/xphotos/img_0001.jpg"), 0);
        QCOMPARE(a.toString().right(14), b.toString().right(14));
        QCOMPARE(a.hash(), b.hash());
        QVERIFY(a != b);
        QCOMPARE(a.hash(), a.calculateHash());
        // Up to 20 characters the whole name counts.
        QVERIFY(RkResourceID(QStringLiteral("aaaaaaaaaaaaaaaaaaa1"), 0).hash()
                != RkResourceID(QStringLiteral("baaaaaaaaaaaaaaaaaa1"), 0).hash());
        QSet<RkResourceID> set{a, b};
        QCOMPARE(set.size(), 2);
    }

    void caseAndOrder()
    {
        const RkResourceID upper(QStringLiteral("A"), 0);
        const RkResourceID lower(QStringLiteral("a"), 0);
        QVERIFY(upper != lower);
        QVERIFY(upper < lower);
        QVERIFY(!(lower < upper));
        QVERIFY(RkResourceID(QStringLiteral("a"), 0) < RkResourceID(QStringLiteral("a"), 1));
    }

    void nullAndMovedFrom()
    {
        QVERIFY(RkResourceID() == RkResourceID::null());
        QCOMPARE(RkResourceID().toString(), QString());
        RkResourceID moved(QStringLiteral("x"), 0);
        RkResourceID target(std::move(moved));
        QCOMPARE(target.toString(), QStringLiteral("x"));
        // A moved-from handle stays usable.
        QCOMPARE(moved.toString(), QString()); // NOLINT(bugprone-use-after-move)
        QVERIFY(moved != target);
    }

    void setOrdering()
    {
        const RkResourceID a(QStringLiteral("a"), 0), b(QStringLiteral("b"), 0), c(QStringLiteral("c"), 0);
        const RkResourceIDSet empty;
        QVERIFY(!empty.intersects(empty));
        QVERIFY(empty < RkResourceIDSet(a));
        QVERIFY(RkResourceIDSet{a} < (RkResourceIDSet{a, b}));
        QVERIFY((RkResourceIDSet{a, b}) < (RkResourceIDSet{a, c}));
        QVERIFY(!((RkResourceIDSet{a, c}) < (RkResourceIDSet{a, b})));
        QVERIFY(!((RkResourceIDSet{a, b}) < (RkResourceIDSet{b, a})));
    }

    void text()
    {
        QCOMPARE(RkResourceIDSet().toString(), QString());
        QCOMPARE(RkResourceIDSet(RkResourceID(QStringLiteral("/p/a.jpg"), 1)).toString(),
                 QStringLiteral("/p/a.jpg"));
        const QString two = RkResourceIDSet{RkResourceID(QStringLiteral("x"), 0),
                                            RkResourceID(QStringLiteral("y"), 0)}
                                .toString();
        QVERIFY(two == QStringLiteral("x,y") || two == QStringLiteral("y,x"));
    }
};

RK_REGISTER_TEST(TestRkResourceID)
#include "TestRkResourceID.moc"
