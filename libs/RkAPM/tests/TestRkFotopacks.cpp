#include <QDomDocument>
#include <QTest>

#include "RkAPMCatalogueFixture.h"
#include "RkAPMObjects.h"
#include "RkFotopackList.h"
#include "RkSilencedMessages.h"
#include "RkTestRegistry.h"

namespace {
QString pack(int article, int residual, const QDateTime& until, int initial = 10)
{
    return QStringLiteral("<photopack art_id='%1' residual_amount='%2' initial_amount='%3' valid_until=' %4 '/>")
        .arg(article)
        .arg(residual)
        .arg(initial)
        .arg(until.toString(Qt::ISODate));
}

RkFotopackList read(const QString& packs)
{
    QDomDocument document;
    document.setContent(QStringLiteral("<customer><photopacks>%1</photopacks></customer>").arg(packs));
    RkFotopackList list;
    list.update(document.documentElement());
    return list;
}

const QDateTime theDay = QDateTime(QDate::currentDate().addDays(30), QTime(9, 0));
} // namespace

class TestRkFotopacks : public QObject
{
    Q_OBJECT
    RkAPMCatalogueFixture* myCatalogue = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        myCatalogue = new RkAPMCatalogueFixture;
        QVERIFY(myCatalogue->isValid());
        {
            const RkSilencedMessages quiet;
            RkAPMObjects::instance()->updateKeyAccountData();
        }
    }
    void cleanupTestCase() { delete myCatalogue; }

    void readAndFilter()
    {
        const RkFotopackList list =
            read(pack(1002, 5, theDay) + pack(1001, 2, theDay, 4) + pack(1002, 3, theDay)
                 + pack(1002, 9, QDateTime::currentDateTime().addDays(-1)) + pack(4711, 9, theDay)
                 + "<photopack art_id='1002' residual_amount='7'/>");
        QCOMPARE(list.size(), 3);
        // Group 1 (prints) before group 2 (books); one article's equal dates by residual amount.
        QCOMPARE(list.at(0).residualAmount(), 3);
        QCOMPARE(list.at(1).residualAmount(), 5);
        QCOMPARE(list.at(2).articleId(), RkArticleId(1001));
        QCOMPARE(list.totalResidualAmount(), 10);
        QCOMPARE(list.totalInitialAmount(), 24);
        QCOMPARE(list.totalResidualAmount(RkArticleId(1002)), 8);
        QCOMPARE(list.totalResidualAmount(RkArticleId(1003)), 0);
        QCOMPARE(list.filter(RkArticleId(1001)).size(), 1);
        QVERIFY(read(QString()).isEmpty());
    }

    // Two times on one day used to compare as equal beside the order by
    // residual amount, which is no strict weak ordering; the order is total now.
    void orderIsStrictWeak()
    {
        const QList<RkFotopack> packs = read(pack(1002, 5, theDay) + pack(1002, 3, theDay)
                                             + pack(1002, 1, theDay.addSecs(3 * 3600))
                                             + pack(1002, 8, theDay.addDays(1)) + pack(1001, 2, theDay)
                                             + pack(1001, 2, theDay.addSecs(60)) + pack(1004, 4, theDay)
                                             + pack(1003, 4, theDay));
        QCOMPARE(packs.size(), 8);
        for (const RkFotopack& a : packs) {
            QVERIFY(!(a < a));
            for (const RkFotopack& b : packs) {
                QVERIFY(!(a < b && b < a));
                const bool equivalentAB = !(a < b) && !(b < a);
                for (const RkFotopack& c : packs) {
                    if (a < b && b < c)
                        QVERIFY(a < c);
                    const bool equivalentBC = !(b < c) && !(c < b);
                    if (equivalentAB && equivalentBC)
                        QVERIFY(!(a < c) && !(c < a));
                }
            }
        }
        const RkFotopackList sorted = read(pack(1002, 1, theDay.addSecs(3 * 3600)) + pack(1002, 5, theDay));
        QCOMPARE(sorted.first().residualAmount(), 5);
    }
};

RK_REGISTER_TEST(TestRkFotopacks)
#include "TestRkFotopacks.moc"
