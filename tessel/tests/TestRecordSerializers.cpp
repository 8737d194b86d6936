#include <QRegularExpression>
#include <QTest>

#include <cmath>

#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "data/quality/BlockResultsSerializer.h"
#include "geometry/OffsetSerializer.h"
#include "geometry/SizeSerializer.h"
#include "util/JsonRecord.h"

using namespace tessel::data;
using namespace tessel::geometry;
using tessel::util::internal::JsonRecord;
using namespace tesseltest;

class TestRecordSerializers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void offsets()
    {
        const OffsetSerializer& serializer = OffsetSerializer::instance();
        QCOMPARE(q(serializer.serialize(Offset(1.5f, -2.0f))), QString(R"({"x":1.5,"y":-2.0})"));
        QVERIFY(serializer.deserialize(R"({"y": 3, "x": 0.1})") == Offset(0.1f, 3.0f));
        QCOMPARE(failureOf([&] { serializer.deserialize(R"({"x": 1})"); }),
                 QString("MissingField: Field 'y' is required, but it was missing"));
        QVERIFY(failureOf([&] { serializer.deserialize(R"({"x": 1, "y": )"); }).startsWith("InvalidArgument"));
    }

    void sizes()
    {
        const SizeSerializer& serializer = SizeSerializer::instance();
        const Size read = serializer.deserialize(R"({"width": 4, "height": 3})");
        QCOMPARE(read.getTotalSize(), 12.0f);
        QVERIFY(read.getCenter() == Offset(2.0f, 1.5f));
        QCOMPARE(q(serializer.serialize(read)), QString(R"({"width":4.0,"height":3.0})"));
        QCOMPARE(q(serializer.serialize(read, true)),
                 QString(R"({"width":4.0,"height":3.0,"totalSize":12.0,"center":{"x":2.0,"y":1.5}})"));

        const Size odd = serializer.deserialize(R"({"width": 4, "height": 3, "totalSize": 99})");
        QCOMPARE(odd.getTotalSize(), 99.0f);
        QCOMPARE(q(serializer.serialize(odd)), QString(R"({"width":4.0,"height":3.0,"totalSize":99.0})"));
        const Size moved = serializer.deserialize(R"({"width": 4, "height": 3, "center": {"x": 0, "y": 0}})");
        QVERIFY(moved.getCenter() == Offset(0, 0));
        QCOMPARE(q(serializer.serialize(moved)), QString(R"({"width":4.0,"height":3.0,"center":{"x":0.0,"y":0.0}})"));
        QCOMPARE(failureOf([&] { serializer.deserialize(R"({"height": 3})"); }),
                 QString("MissingField: Field 'width' is required, but it was missing"));
        // shortest forms read back to the same floats
        const Size fine(0.1f, 1.0e-7f);
        const Size back = serializer.deserialize(serializer.serialize(fine));
        QCOMPARE(back.getWidth(), 0.1f);
        QCOMPARE(back.getHeight(), 1.0e-7f);
    }

    void blockResults()
    {
        const BlockResults block(3, 4, 0.5, -2, CorrectionFactors(1.25, NAN, 1e-9), 0.1, 0.2, 0.3, true);
        const std::string text = BlockResultsSerializer::instance().serialize(block);
        QCOMPARE(q(text), QString(R"({"hInd":3,"wInd":4,"rawSharpness":0.5,"structure":-2,"corrFactors":{"lightCorrection":1.25,)"
                                  R"("clippingFactor":NaN,"contrastEdgeFactor":1.0E-9},"texture":0.1,"jpeg":0.2,"noise":0.3,)"
                                  R"("isGraphic":true})"));
        QVERIFY(BlockResultsSerializer::instance().deserialize(text) == block);
        for (const char* member : {"hInd", "wInd", "rawSharpness", "structure", "corrFactors", "texture", "jpeg", "noise",
                                   "isGraphic", "clippingFactor"}) {
            QString lacking = QString::fromStdString(text);
            const QRegularExpression memberPattern(QString("\"%1\":(\\{[^}]*\\}|[^,}]*),?").arg(member));
            lacking.remove(memberPattern);
            lacking.replace(",}", "}");
            QVERIFY2(failureOf([&] { BlockResultsSerializer::instance().deserialize(lacking.toStdString()); })
                         .startsWith("MissingField: Field '" + QString(member)),
                     qPrintable(lacking));
        }
    }

    // Nested records are read and written by recursion: a document nested
    // far deeper than any record of the engine is refused with a clear
    // failure instead of running out of stack.
    void nestingDepth_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("one") << 1 << true;
        QTest::newRow("at the limit") << JsonRecord::maxDepth << true;
        QTest::newRow("one beyond") << JsonRecord::maxDepth + 1 << false;
        QTest::newRow("twenty thousand") << 20000 << false;
        QTest::newRow("a million") << 1000000 << false;
    }

    void nestingDepth()
    {
        QFETCH(int, depth);
        QFETCH(bool, accepted);
        std::string text;
        for (int i = 1; i < depth; ++i)
            text += R"({"a":1,"r":)";
        text += R"({"a":1})";
        text += std::string(static_cast<size_t>(depth - 1), '}');

        const QString failure = failureOf([&] {
            const JsonRecord read = JsonRecord::parse(text);
            QCOMPARE(read.toText(), text);
        });
        if (accepted)
            QCOMPARE(failure, QString("no failure"));
        else
            QVERIFY2(failure.startsWith("InvalidArgument: Records nested deeper than 100 levels"), qPrintable(failure.left(200)));

        // Built in memory, the same depth is refused when the record is added.
        const QString built = failureOf([&] {
            JsonRecord record;
            record.addNumber("a", "1");
            for (int i = 1; i < std::min(depth, 1000); ++i) {
                JsonRecord outer;
                outer.addNumber("a", "1");
                outer.addRecord("r", record);
                record = outer;
            }
            if (depth <= 1000)
                QCOMPARE(record.toText(), text);
        });
        if (accepted)
            QCOMPARE(built, QString("no failure"));
        else
            QVERIFY2(built.startsWith("InvalidArgument: Records nested deeper than 100 levels"), qPrintable(built));
    }
};

RK_REGISTER_TEST(TestRecordSerializers)
#include "TestRecordSerializers.moc"
