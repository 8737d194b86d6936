#include <QDomDocument>
#include <QTest>

#include "RkDiscountLimitList.h"
#include "RkDiscountLimitSet.h"
#include "RkTestRegistry.h"

namespace {
// The first "price" element of a products-like document whose article
// element is named articleName.
RkDiscountLimit limitBelow(const QString& articleName, const QString& attributes)
{
    QDomDocument document;
    document.setContent(QStringLiteral("<%1><prices><price %2/></prices></%1>").arg(articleName, attributes));
    return RkDiscountLimit(document.documentElement().firstChildElement().firstChildElement());
}

RkDiscountLimit limit(int model, int level, int lower, int upper)
{
    return RkDiscountLimit(RkDiscountModel(RkDiscountModelEnum(model)), level, lower, upper);
}
} // namespace

class TestRkDiscountLimits : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void readModel_data()
    {
        QTest::addColumn<QString>("article");
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("lower");
        QTest::newRow("transfer default") << "transfer" << "level='2' quantity='10'" << 16 << 2 << 10;
        QTest::newRow("express default") << "express_fee" << "" << 128 << 0 << 1;
        QTest::newRow("article default") << "article" << "type=''" << 2 << 0 << 1;
        QTest::newRow("lower-case key") << "article" << "type='b'" << 2 << 0 << 1;
        QTest::newRow("photo package") << "article" << "type=' W '" << 1024 << 0 << 1;
        QTest::newRow("inherited") << "transfer" << "type='i'" << 256 << 0 << 1;
    }
    void readModel()
    {
        QFETCH(QString, article);
        QFETCH(QString, attributes);
        QFETCH(int, model);
        QFETCH(int, level);
        QFETCH(int, lower);
        const RkDiscountLimit read = limitBelow(article, attributes);
        QCOMPARE(int(read.discountModel().value()), model);
        QCOMPARE(read.discountLevel(), level);
        QCOMPARE(read.lowerLimit(), lower);
        QCOMPARE(read.upperLimit(), -1);
        QVERIFY(read.isValid());
    }

    void unknownModelWarns()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("undecodable:.*q"));
        const RkDiscountLimit read = limitBelow("article", "type='q'");
        QVERIFY(!read.isValid());
        const RkDiscountLimit nullRead{QDomElement()};
        QCOMPARE(nullRead.lowerLimit(), 1);
        QVERIFY(!nullRead.isValid());
        QCOMPARE(RkDiscountModel(QString()).encode(), QStringLiteral("*"));
        QCOMPARE(RkDiscountModel(DiscountModel_TRANSFER_SINGLE).encode(), QStringLiteral("unkown"));
        QCOMPARE(RkDiscountModel(DiscountModel_INHERITED).encode(), QStringLiteral("I"));
    }

    void packageFlag_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("package");
        QTest::newRow("upper U") << " U " << 512 << true;
        QTest::newRow("lower u") << "u" << 512 << false;
        QTest::newRow("upper W") << "W" << 1024 << false;
        QTest::newRow("missing") << QString() << 0 << false;
    }
    void packageFlag()
    {
        QFETCH(QString, text);
        QFETCH(int, model);
        QFETCH(bool, package);
        QDomDocument document;
        document.setContent(QStringLiteral("<position/>"));
        QDomElement element = document.documentElement();
        if (!text.isNull())
            element.setAttribute("discount_type", text);
        bool flag = !package;
        const RkDiscountModel read(element, &flag);
        QCOMPARE(int(read.value()), model);
        QCOMPARE(flag, package);
    }

    void modelChanges()
    {
        RkDiscountLimit bulk = limit(2048, 3, 1, -1);
        const RkDiscountLimit before = bulk;
        bulk.setDiscountModel(RkDiscountModel(DiscountModel_FOTO_BASE_PACKAGE));
        QVERIFY(bulk.isFotoBasePackageBulkLimit());
        QVERIFY(!bulk.isFotoBasePackageCombiLimmit());
        QCOMPARE(int(before.discountModel().value()), 2048); // the copy did not change
        RkDiscountLimit plain = limit(2, 3, 1, -1);
        plain.setDiscountModel(RkDiscountModel(DiscountModel_FOTO_BASE_PACKAGE));
        QVERIFY(!plain.isFotoBasePackageBulkLimit());
        QVERIFY(plain.isFotoBasePackageCombiLimmit());
        QVERIFY(limit(1024, 1, 1, 20).isFotoBasePackageLimit());

        const RkDiscountLimit kept(bulk, RkDiscountModel());
        QCOMPARE(int(kept.discountModel().value()), 1024);
        QVERIFY(kept.wasBulkModel());
        const RkDiscountLimit replaced(bulk, RkDiscountModel(DiscountModel_BULK));
        QCOMPARE(int(replaced.discountModel().value()), 2);
        QCOMPARE(int(bulk.discountModel().value()), 1024);
        QVERIFY(limit(3, 0, 1, -1).isBulkModel());
        QCOMPARE(limit(2, 5, 10, 49).dump(),
                 QStringLiteral("Discount Model: b was bulk 0; Discount Level: 5; Lower Limit: 10; Upper Limit: 49"));
        QCOMPARE(limit(2, 0, 3, -1).createHash(), uint(2 ^ (3 << 8)));
    }

    void listOrder()
    {
        RkDiscountLimitList list(QList<RkDiscountLimit>{limit(1024, 2, 21, -1), limit(2, 1, 10, 49),
                                                        limit(2, 0, 1, 9), limit(1024, 1, 1, 20),
                                                        limit(2, 1, 10, -1), limit(256, 0, 1, -1)});
        list.sort();
        const QList<RkDiscountLimit> expected{limit(2, 0, 1, 9),       limit(2, 1, 10, -1),
                                              limit(2, 1, 10, 49),     limit(256, 0, 1, -1),
                                              limit(1024, 1, 1, 20),   limit(1024, 2, 21, -1)};
        QCOMPARE(QList<RkDiscountLimit>(list), expected);
        QCOMPARE(list.maxFotosInBasepackage(), 20);
        QCOMPARE(RkDiscountLimitList().maxFotosInBasepackage(), 0);
        QCOMPARE(list.filterInherited().size(), 5);
        QVERIFY(!list.filterInherited().containsDiscountModel(RkDiscountModel(DiscountModel_INHERITED)));
        QVERIFY(!list.containsDiscountModel(RkDiscountModel()));
        QVERIFY(RkDiscountLimitList({RkDiscountLimit()}).containsDiscountModel(RkDiscountModel()));
        // The value order ignores the level.
        QVERIFY(!(limit(2, 0, 10, 49) < limit(2, 5, 10, 49)));
        QVERIFY(limit(2, 9, 1, 49) < limit(2, 0, 10, 49));
    }

    void setCleanUp()
    {
        RkDiscountLimitSet bounded;
        bounded << limit(2, 0, 10, -1) << limit(2, 1, 10, 49) << limit(16, 0, 10, -1);
        bounded.removeZeroLimits();
        QCOMPARE(bounded, RkDiscountLimitSet({limit(2, 1, 10, 49), limit(16, 0, 10, -1)}));

        RkDiscountLimitSet twoOpen;
        twoOpen << limit(2, 0, 10, -1) << limit(2, 1, 10, -1);
        twoOpen.removeZeroLimits();
        QCOMPARE(twoOpen.size(), 1);

        RkDiscountLimitSet levels;
        levels << limit(2, 0, 1, 9) << limit(2, 1, 10, 49) << limit(2, 2, 50, -1);
        levels.removeAllNoneLevelZeroLimits();
        QCOMPARE(levels, RkDiscountLimitSet({limit(2, 0, 1, 9)}));
    }
};

RK_REGISTER_TEST(TestRkDiscountLimits)
#include "TestRkDiscountLimits.moc"
