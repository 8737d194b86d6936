#include <QStandardItemModel>
#include <QTest>

#include "RkAbstractAbstractItemModelCache.h"
#include "RkTestRegistry.h"

namespace {
class Cache : public RkAbstractAbstractItemModelCache
{
public:
    QStringList calls;
    bool modelWasNullAtEnd = false;

protected:
    void onDataChangedInternal(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                               const QList<int>& roles) override
    {
        calls << QStringLiteral("data %1-%2 %3").arg(topLeft.row()).arg(bottomRight.row()).arg(roles.value(0, -1));
    }
    void onModelChangedInternal() override { calls << QStringLiteral("changed"); }
    void onModelDestoryedInternal() override
    {
        modelWasNullAtEnd = model() == nullptr;
        calls << QStringLiteral("destroyed");
    }
};
} // namespace

class TestRkAbstractAbstractItemModelCache : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void followsTheModel()
    {
        Cache cache;
        auto* model = new QStandardItemModel;
        cache.pairToModel(model);
        QCOMPARE(cache.model(), model);

        model->appendRow(new QStandardItem("a"));
        model->appendRow(new QStandardItem("b"));
        model->item(1)->setText("c");
        model->removeRow(0);
        model->moveRow(QModelIndex(), 0, QModelIndex(), 0); // no move: nothing
        model->sort(0);
        model->clear();
        QCOMPARE(cache.calls,
                 (QStringList{"changed", "changed", "data 1-1 0", "changed", "changed", "changed"}));

        cache.calls.clear();
        delete model;
        QCOMPARE(cache.calls, QStringList{"destroyed"});
        QVERIFY(cache.modelWasNullAtEnd);
        QCOMPARE(cache.model(), nullptr);
    }

    void queuedDataChangeReachesTheHandler()
    {
        Cache cache;
        QStandardItemModel model(2, 1);
        QVERIFY(QMetaObject::invokeMethod(&cache, "onDataChanged", Qt::QueuedConnection,
                                          Q_ARG(QModelIndex, model.index(0, 0)),
                                          Q_ARG(QModelIndex, model.index(1, 0)), Q_ARG(QList<int>, QList<int>{0})));
        QVERIFY(cache.calls.isEmpty());
        QTRY_COMPARE(cache.calls.size(), 1);
        QVERIFY(QMetaObject::invokeMethod(&cache, "onModelChanged"));
        QCOMPARE(cache.calls.last(), QStringLiteral("changed"));
    }
};

RK_REGISTER_TEST(TestRkAbstractAbstractItemModelCache)
#include "TestRkAbstractAbstractItemModelCache.moc"
