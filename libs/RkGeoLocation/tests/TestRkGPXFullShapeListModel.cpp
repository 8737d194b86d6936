#include <QSignalSpy>
#include <QTest>

#include "RkGPXFullShapeListModel.h"
#include "RkTestRegistry.h"

class TestRkGPXFullShapeListModel : public QObject
{
    Q_OBJECT

    static QStringList texts(const RkGPXFullShapeListModel& model)
    {
        QStringList result;
        for (int row = 0; row < model.rowCount(); ++row)
            result << model.data(model.index(row, 0), Qt::DisplayRole).toString();
        return result;
    }

private Q_SLOTS:
    void rows()
    {
        RkGPXFullShapeListModel model;
        model.fill(GPX_SHAPE_LINESTRING);
        QCOMPARE(texts(model), (QStringList{"Fläche", "Strecke", "Pfeil"}));
        model.fill(GPX_SHAPE_POLYGON);
        QCOMPARE(model.rowCount(), 10);
        QCOMPARE(model.markerAt(9), RkGPXFullShape(GPX_SHAPE_POLYGON, GPX_MARKER_UNKNOWN));
        model.fill(GPX_SHAPE_HOP);
        QCOMPARE(texts(model), QStringList{"Fluglinie"});
        model.fill(GPX_SHAPE_AUTO);
        QCOMPARE(model.rowCount(), 0);
    }

    void indexOfNormalises()
    {
        RkGPXFullShapeListModel model;
        QCOMPARE(model.indexOf(RkGPXFullShape(GPX_SHAPE_POINT, GPX_MARKER_DISK)), -1);
        model.fill(GPX_SHAPE_POINT);
        QCOMPARE(model.indexOf(RkGPXFullShape(GPX_SHAPE_POINT, RkGPXMarkerShapeEnum(GPX_MARKER_CIRCLE | GPX_MARKER_ARROW))), 1);
        QCOMPARE(model.indexOf(RkGPXFullShape(GPX_SHAPE_HOP, GPX_MARKER_UNKNOWN)), -1);
        model.fill(GPX_SHAPE_LINESTRING);
        QCOMPARE(model.indexOf(RkGPXFullShape(GPX_SHAPE_LINESTRING, GPX_MARKER_DISK)), 1);
        QCOMPARE(model.indexOf(RkGPXFullShape(GPX_SHAPE_POLYGON, GPX_MARKER_STAR6)), 0);
    }

    void outsideRowsAndRoles()
    {
        RkGPXFullShapeListModel model;
        model.fill(GPX_SHAPE_LINESTRING);
        QCOMPARE(model.markerAt(-1), RkGPXFullShape(GPX_SHAPE_UNKNOWN, GPX_MARKER_UNKNOWN));
        QCOMPARE(model.markerAt(model.rowCount()).describe(), QStringLiteral("unbekannt"));
        QVERIFY(!model.data(model.index(0, 0), Qt::EditRole).isValid());
        QVERIFY(model.data(model.index(2, 0), Qt::DecorationRole).value<QIcon>().isNull());  // arrow
        QVERIFY(!model.data(model.index(2, 0), Qt::ToolTipRole).toString().isEmpty());
        QVERIFY(!model.data(QModelIndex(), Qt::DisplayRole).isValid());
    }

    void colours()
    {
        RkGPXFullShapeListModel model;
        model.fill(GPX_SHAPE_POINT);
        QVERIFY(model.wouldBeInvisible());
        QCOMPARE(model.effectiveStrokeColor(), QColor(Qt::black));
        QCOMPARE(model.effectiveFillColor(), QColor(Qt::black));
        QSignalSpy spy(&model, &QAbstractItemModel::dataChanged);
        model.setDisplayOptions(GPX_DISPLAY_STROKE);
        model.setStrokeColor(Qt::red);
        model.setStrokeColor(Qt::red);
        QCOMPARE(spy.size(), 3);
        QCOMPARE(spy.last().at(1).toModelIndex().row(), 8);
        QCOMPARE(spy.last().at(2).value<QList<int>>(), QList<int>{Qt::DecorationRole});
        QCOMPARE(model.effectiveStrokeColor(), QColor(Qt::red));
        QCOMPARE(model.effectiveFillColor().alpha(), 0);
        QVERIFY(!model.data(model.index(0, 0), Qt::DecorationRole).value<QIcon>().isNull());
    }
};

RK_REGISTER_TEST(TestRkGPXFullShapeListModel)
#include "TestRkGPXFullShapeListModel.moc"
