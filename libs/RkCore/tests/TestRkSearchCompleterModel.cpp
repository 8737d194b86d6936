#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include "RkSearchCompleterModel.h"
#include "RkSearchItemDispatcher.h"
#include "RkTestRegistry.h"

namespace {
RkSearchSuggestionItem item(const QString& text, const QString& id, const QString& type = QStringLiteral("album"))
{
    RkSearchSuggestionItem result;
    result.setSuggestion(text);
    result.setId(id);
    result.setType(type);
    return result;
}

QList<RkSearchSuggestionItem> twoItems()
{
    return {item(QStringLiteral("Rom"), QStringLiteral("1")), item(QStringLiteral("Paris"), QStringLiteral("2"))};
}
} // namespace

class TestRkSearchCompleterModel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keywordIsAnnouncedAfterAPause()
    {
        RkSearchCompleterModel model;
        QCOMPARE(model.keywordDelay(), 300);
        model.setKeywordDelay(10);
        QSignalSpy spy(&model, &RkSearchCompleterModel::searchKeyWordChanged);
        model.setKeyWord(QStringLiteral("R"));
        model.setKeyWord(QStringLiteral("Ro"));
        model.setKeyWord(QStringLiteral("Rom"));
        QCOMPARE(model.searchKeyword(), QStringLiteral("Rom"));
        QVERIFY(spy.isEmpty());
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.first().at(0).toString(), QStringLiteral("Rom"));
        QTest::qWait(50);
        QCOMPARE(spy.count(), 1);
    }

    void typingOnPutsTheAnnouncementOff()
    {
        RkSearchCompleterModel model;
        model.setKeywordDelay(3600 * 1000);
        QSignalSpy spy(&model, &RkSearchCompleterModel::searchKeyWordChanged);
        model.setKeyWord(QStringLiteral("R"));
        QTest::qWait(20);
        QVERIFY(spy.isEmpty());
        // A shorter pause counts from the last keystroke.
        model.setKeywordDelay(10);
        model.setKeyWord(QStringLiteral("Ro"));
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.first().at(0).toString(), QStringLiteral("Ro"));
    }

    void unchangedSuggestionsDoNotReset()
    {
        RkSearchCompleterModel model;
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        model.setSuggestions(twoItems());
        QCOMPARE(resets.count(), 1);
        QCOMPARE(model.rowCount(), 2);
        model.setSuggestions(twoItems());
        QCOMPARE(resets.count(), 1);
        QList<RkSearchSuggestionItem> changed = twoItems();
        changed[1].setId(QStringLiteral("3"));
        model.setSuggestions(changed);
        QCOMPARE(resets.count(), 2);
        QCOMPARE(model.suggestions().at(1).id(), QStringLiteral("3"));
        model.setSuggestions({});
        QCOMPARE(resets.count(), 3);
        QCOMPARE(model.rowCount(), 0);
    }

    void dataByRole()
    {
        RkSearchCompleterModel model;
        QVERIFY(!model.data(model.index(0, 0), Qt::DisplayRole).isValid());
        QList<RkSearchSuggestionItem> items = twoItems();
        QImage preview(2, 2, QImage::Format_RGB32);
        preview.fill(Qt::green);
        items[0].setPreview(preview);
        items[1].setType(QStringLiteral("faces"));
        model.setSuggestions(items);
        model.setKeyWord(QStringLiteral("xyz"));
        const QModelIndex first = model.index(0, 0);
        const QModelIndex second = model.index(1, 0);
        QCOMPARE(model.data(first, Qt::DisplayRole).toString(), QStringLiteral("Rom"));
        QCOMPARE(model.data(first, Qt::EditRole).toString(), QStringLiteral("Rom"));
        QCOMPARE(model.data(first, Qt::DecorationRole).value<QImage>(), preview);
        QCOMPARE(model.data(second, Qt::UserRole).value<RkSearchSuggestionItem>(), items[1]);
        QCOMPARE(model.data(second, Qt::UserRole + 1).toString(), QStringLiteral("xyz"));
        QCOMPARE(model.data(second, Qt::UserRole + 2).toString(), QStringLiteral("Person"));
        QCOMPARE(model.data(first, Qt::UserRole + 2).toString(), QStringLiteral("Sammlung"));
        QVERIFY(!model.data(first, Qt::ToolTipRole).isValid());
        QVERIFY(!model.data(first, Qt::UserRole + 3).isValid());
    }

    void changedItemRepaintsItsRow()
    {
        RkSearchCompleterModel model;
        model.setSuggestions(twoItems());
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy updated(&model, &RkSearchCompleterModel::dataUpdated);

        // Same text, other kind: not the same suggestion.
        RkSearchItemDispatcher::instance()->dispatchItemChanged(
            item(QStringLiteral("Paris"), QStringLiteral("2"), QStringLiteral("event")));
        QCoreApplication::processEvents();
        QVERIFY(changed.isEmpty());

        // From another thread, delivered through the event loop.
        QThread* producer = QThread::create([] {
            RkSearchItemDispatcher::instance()->dispatchItemChanged(item(QStringLiteral("Paris"), QStringLiteral("2")));
        });
        producer->start();
        QVERIFY(producer->wait(5000));
        delete producer;
        QTRY_COMPARE(updated.count(), 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 1);
        QCOMPARE(changed.first().at(1).toModelIndex().row(), 1);
        QCOMPARE(updated.first().at(0).toModelIndex().row(), 1);
    }
};

RK_REGISTER_TEST(TestRkSearchCompleterModel)
#include "TestRkSearchCompleterModel.moc"
