#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include "RkGPXTrackListModel.h"
#include "RkTestRegistry.h"

namespace {
RkGPXConfiguredTrack named(const QString& name, double latitude = 50.0)
{
    const QList<RkGPXTrackPoint> points{
        RkGPXTrackPoint(RkGeoPosition(latitude, 8.0), 0, QDateTime(), QString()),
        RkGPXTrackPoint(RkGeoPosition(latitude + 1, 9.0), 0, QDateTime(), QString())};
    return RkGPXConfiguredTrack(
        RkGPXTrack(name, name + QStringLiteral(" description"), {RkGPXTrackSegment(points)}, GPX_SHAPE_LINESTRING),
        RkGPXTrackConfiguration::defaultValue());
}

RkGPXConfiguredTrackList abc()
{
    return RkGPXConfiguredTrackList(QList<RkGPXConfiguredTrack>{named("a"), named("b", 40), named("c", 30)});
}

QStringList names(const RkGPXTrackListModel& model)
{
    QStringList list;
    for (const RkGPXConfiguredTrack& track : model.tracks())
        list.append(track.name());
    return list;
}

QMimeData* rowsData(const QList<int>& rows)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    for (int row : rows)
        stream << QString::number(row);
    auto* data = new QMimeData;
    data->setData(QStringLiteral("application/gpxtrack"), bytes);
    return data;
}
} // namespace

class TestRkGPXTrackListModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyModel()
    {
        const RkGPXTrackListModel model(nullptr);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.columnCount(), 2);
        QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Name"));
        QVERIFY(!model.headerData(1, Qt::Horizontal, Qt::DisplayRole).isValid());
        QCOMPARE(model.flags(QModelIndex()), Qt::ItemIsDropEnabled);
        QCOMPARE(model.trackAt(0), RkGPXConfiguredTrack());
    }

    void roles_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("name") << 0 << int(Qt::DisplayRole) << QVariant(QStringLiteral("b"));
        QTest::newRow("no text in column 1") << 1 << int(Qt::DisplayRole) << QVariant();
        QTest::newRow("edit role") << 1 << int(Qt::EditRole) << QVariant(QStringLiteral("b"));
        QTest::newRow("tool tip") << 0 << int(Qt::ToolTipRole) << QVariant(QStringLiteral("b description"));
        QTest::newRow("decoration") << 0 << int(Qt::DecorationRole) << QVariant();
    }
    void roles()
    {
        QFETCH(int, column);
        QFETCH(int, role);
        QFETCH(QVariant, value);
        RkGPXTrackListModel model(nullptr);
        model.addTracks(abc());
        QCOMPARE(model.data(model.index(1, column), role), value);
        QVERIFY(!model.setData(model.index(1, 0), QStringLiteral("x"), Qt::EditRole));
        QCOMPARE(model.flags(model.index(1, 0)),
                 Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled | Qt::ItemIsEnabled);
    }

    void setSelectionResetsOnlyOnChange()
    {
        RkGPXTrackListModel model(nullptr);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        model.setSelection(RkGPXTrackSelection(abc()));
        QCOMPARE(resets.size(), 1);
        model.setSelection(RkGPXTrackSelection(abc()));
        QCOMPARE(resets.size(), 1);
        model.remove(model.index(0, 0));
        QCOMPARE(names(model), (QStringList{"b", "c"}));
        model.remove(QModelIndex());
        QCOMPARE(resets.size(), 2);
    }

    void moveAndConfigure()
    {
        RkGPXTrackListModel model(nullptr);
        model.addTracks(abc());
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.moveTrack(1, 1);
        QCOMPARE(changed.size(), 0);
        model.moveTrack(2, 0);
        QCOMPARE(names(model), (QStringList{"c", "a", "b"}));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex(), model.index(0, 0));
        QCOMPARE(changed.first().at(1).toModelIndex(), model.index(2, 1));
        model.moveTrack(0, 3);  // outside the list
        QCOMPARE(names(model), (QStringList{"c", "a", "b"}));

        RkGPXTrackConfiguration blue = RkGPXTrackConfiguration::defaultValue();
        blue.setLineColor(Qt::blue);
        changed.clear();
        model.setConfiguration(1, blue);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex(), model.index(1, 0));
        QCOMPARE(model.trackAt(1).lineColor(), QColor(Qt::blue));
        model.setConfiguration(1, blue);  // unchanged: nothing to tell
        QCOMPARE(changed.size(), 1);
        model.setConfigurationToAll(blue);
        QCOMPARE(changed.size(), 3);
        QCOMPARE(model.trackAt(2).lineColor(), QColor(Qt::blue));
    }

    void mimeDataCarriesRows()
    {
        RkGPXTrackListModel model(nullptr);
        model.addTracks(abc());
        QScopedPointer<QMimeData> data(model.mimeData({model.index(2, 0), QModelIndex(), model.index(0, 0)}));
        QCOMPARE(model.mimeTypes(), QStringList{"application/gpxtrack"});
        QByteArray bytes = data->data(QStringLiteral("application/gpxtrack"));
        QDataStream stream(&bytes, QIODevice::ReadOnly);
        QString first, second;
        stream >> first >> second;
        QCOMPARE(first, QStringLiteral("2"));
        QCOMPARE(second, QStringLiteral("0"));
        QVERIFY(stream.atEnd());
    }

    void drop_data()
    {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("parentRow");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<int>("selected");
        QTest::newRow("onto the last item") << QList<int>{0} << -1 << 2 << QStringList{"b", "c", "a"} << 2;
        QTest::newRow("between items") << QList<int>{2} << 0 << -1 << QStringList{"c", "a", "b"} << 0;
        QTest::newRow("below the last item") << QList<int>{0} << 3 << -1 << QStringList{"b", "c", "a"} << 2;
        QTest::newRow("onto the empty area") << QList<int>{1} << -1 << -1 << QStringList{"a", "c", "b"} << 2;
        QTest::newRow("row of another list") << QList<int>{7, -1} << 1 << -1 << QStringList{"a", "b", "c"} << 1;
        QTest::newRow("several rows past the end")
            << QList<int>{0, 1} << 2 << -1 << QStringList{"b", "a", "c"} << 2;
    }
    void drop()
    {
        QFETCH(QList<int>, rows);
        QFETCH(int, row);
        QFETCH(int, parentRow);
        QFETCH(QStringList, order);
        QFETCH(int, selected);
        RkGPXTrackListModel model(nullptr);
        model.addTracks(abc());
        QSignalSpy select(&model, &RkGPXTrackListModel::pleaseSelectTrack);
        QScopedPointer<QMimeData> data(rowsData(rows));
        const QModelIndex parent = parentRow < 0 ? QModelIndex() : model.index(parentRow, 0);
        QVERIFY(model.dropMimeData(data.get(), Qt::MoveAction, row, row < 0 ? -1 : 0, parent));
        QCOMPARE(names(model), order);
        QCOMPARE(select.size(), 1);
        QCOMPARE(select.first().first().toInt(), selected);
    }

    void dropRefused()
    {
        RkGPXTrackListModel model(nullptr);
        QSignalSpy select(&model, &RkGPXTrackListModel::pleaseSelectTrack);
        QScopedPointer<QMimeData> data(rowsData({0}));
        QVERIFY(model.dropMimeData(data.get(), Qt::MoveAction, -1, -1, QModelIndex()));  // empty list
        QCOMPARE(select.size(), 0);

        model.addTracks(abc());
        QMimeData text;
        text.setText(QStringLiteral("0"));
        QVERIFY(!model.dropMimeData(&text, Qt::MoveAction, 0, 0, QModelIndex()));
        QVERIFY(model.dropMimeData(&text, Qt::IgnoreAction, 0, 0, QModelIndex()));
        QCOMPARE(names(model), (QStringList{"a", "b", "c"}));
        QCOMPARE(model.supportedDropActions(), Qt::MoveAction);
    }
};

RK_REGISTER_TEST(TestRkGPXTrackListModel)
#include "TestRkGPXTrackListModel.moc"
