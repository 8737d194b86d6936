#include <QHBoxLayout>
#include <QListView>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "RkElidedLabel.h"
#include "RkGPXTrackListModel.h"
#include "RkGPXTrackMultiFunctionDelegate.h"
#include "RkGPXTrackMultiFunctionDelegateWidget.h"
#include "RkTestRegistry.h"

namespace {
RkGPXConfiguredTrack named(const QString& name)
{
    const QList<RkGPXTrackPoint> points{RkGPXTrackPoint(RkGeoPosition(50.0, 8.0), 0, QDateTime(), QString()),
                                        RkGPXTrackPoint(RkGeoPosition(51.0, 9.0), 0, QDateTime(), QString())};
    return RkGPXConfiguredTrack(RkGPXTrack(name, QString(), {RkGPXTrackSegment(points)}, GPX_SHAPE_LINESTRING),
                                RkGPXTrackConfiguration::defaultValue());
}

struct Panel {
    QListView view;
    RkGPXTrackListModel* model = new RkGPXTrackListModel(&view);
    RkGPXTrackMultiFunctionDelegate* delegate;

    explicit Panel(RkGPXTrackEditOptions options)
    {
        view.setModel(model);
        delegate = new RkGPXTrackMultiFunctionDelegate(&view, options);
        view.setItemDelegate(delegate);
        model->addTracks(RkGPXConfiguredTrackList(QList<RkGPXConfiguredTrack>{named("Nordsee"), named("Harz")}));
    }
    RkGPXTrackMultiFunctionDelegateWidget* openRow(int row)
    {
        view.openPersistentEditor(model->index(row, 0));
        return delegate->editorOfRow(row);
    }
};

QToolButton* buttonAt(QWidget* widget, int position)
{
    return qobject_cast<QToolButton*>(widget->layout()->itemAt(position)->widget());
}
} // namespace

class TestRkGPXTrackMultiFunctionDelegate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void buttonsInOrder_data()
    {
        QTest::addColumn<int>("options");
        QTest::addColumn<QStringList>("toolTips");
        QTest::newRow("edit and delete") << 10 << QStringList{"Harz bearbeiten", "Harz löschen"};
        QTest::newRow("all") << 15
                             << QStringList{"Harz bearbeiten", "Harz löschen", "<b>Zoome auf</b> Harz",
                                            "<b>Markiere</b> Harz"};
        QTest::newRow("name only") << 0 << QStringList{};
    }
    void buttonsInOrder()
    {
        QFETCH(int, options);
        QFETCH(QStringList, toolTips);
        Panel panel{RkGPXTrackEditOptions(options)};
        RkGPXTrackMultiFunctionDelegateWidget* widget = panel.openRow(1);
        QVERIFY(widget);
        QCOMPARE(widget->layout()->count(), toolTips.size() + 1);
        auto* label = qobject_cast<RkElidedLabel*>(widget->layout()->itemAt(0)->widget());
        QVERIFY(label);
        QCOMPARE(label->originalText(), QStringLiteral("Harz"));
        for (int i = 0; i < toolTips.size(); ++i)
            QCOMPARE(buttonAt(widget, i + 1)->toolTip(), toolTips.at(i));
    }

    // Edit reaches the owner at once; delete comes queued, after the click has been handled.
    void requestsCarryTheRow()
    {
        Panel panel{RkGPXTrackEditOptions(15)};
        RkGPXTrackMultiFunctionDelegateWidget* widget = panel.openRow(1);
        QSignalSpy edits(panel.delegate, &RkGPXTrackMultiFunctionDelegate::editItem);
        QSignalSpy deletes(panel.delegate, &RkGPXTrackMultiFunctionDelegate::deleteItem);
        QSignalSpy zooms(panel.delegate, &RkGPXTrackMultiFunctionDelegate::zoomToItem);
        QSignalSpy adds(panel.delegate, &RkGPXTrackMultiFunctionDelegate::addItem);
        for (int i = 1; i <= 4; ++i)
            buttonAt(widget, i)->click();
        QCOMPARE(edits.size(), 1);
        QCOMPARE(edits.first().first().toInt(), 1);
        QCOMPARE(adds.size(), 1);
        QCOMPARE(deletes.size(), 0);
        QCOMPARE(zooms.size(), 0);
        QTRY_COMPARE(deletes.size(), 1);
        QCOMPARE(deletes.first().first().toInt(), 1);
        QCOMPARE(zooms.size(), 1);
    }

    void deleteStopsTheBlinking()
    {
        Panel panel{RkGPXTrackEditOptions(10)};
        RkGPXTrackMultiFunctionDelegateWidget* widget = panel.openRow(0);
        panel.delegate->animate(0);
        QTRY_VERIFY(widget->textLabel()->animationState() > 0);
        buttonAt(widget, 2)->click();
        const int frozen = widget->textLabel()->animationState();
        QTest::qWait(100);
        QCOMPARE(widget->textLabel()->animationState(), frozen);
    }

    void nameFollowsTheModel()
    {
        Panel panel{RkGPXTrackEditOptions(10)};
        RkGPXTrackMultiFunctionDelegateWidget* widget = panel.openRow(0);
        widget->textLabel()->setFullText(QStringLiteral("stale"));
        RkGPXTrackConfiguration blue = RkGPXTrackConfiguration::defaultValue();
        blue.setLineColor(Qt::blue);
        panel.model->setConfiguration(1, blue);  // another row
        QCOMPARE(widget->textLabel()->originalText(), QStringLiteral("stale"));
        panel.model->setConfiguration(0, blue);
        QCOMPARE(widget->textLabel()->originalText(), QStringLiteral("Nordsee"));
    }

    void closedEditorIsForgotten()
    {
        Panel panel{RkGPXTrackEditOptions(10)};
        QVERIFY(panel.openRow(0));
        panel.view.closePersistentEditor(panel.model->index(0, 0));
        QVERIFY(!panel.delegate->editorOfRow(0));
        panel.delegate->animate(0);  // nothing to blink, nothing to crash
        panel.model->remove(panel.model->index(0, 0));
        panel.delegate->animate(0);
    }
};

RK_REGISTER_TEST(TestRkGPXTrackMultiFunctionDelegate)
#include "TestRkGPXTrackMultiFunctionDelegate.moc"
