#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "RkExiv2Wrapper.h"
#include "RkExiv2XmpData.h"
#include "RkMetadataTestFiles.h"
#include "RkTestRegistry.h"
#include "RkXmpRegions.h"

using namespace RkMetadataTestFiles;

namespace {
// Regions as other photo tools write them: type, name and area values in
// attributes of inner descriptions, a region of another type between them.
QString attributeFormPacket()
{
    QFile file(QStringLiteral(RK_TEST_DATA_DIR "/regions-attribute-form.xmp"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing test data");
    return QString::fromUtf8(file.readAll());
}

std::string attributePacket(int width = 640, int height = 480)
{
    return attributeFormPacket().arg(width).arg(height).toStdString();
}

RkExiv2XmpData blockWith(const std::string& packet)
{
    RkExiv2XmpData block;
    block.setXmpPacket(packet);
    return block;
}

RkFacePosition face(const QRectF& rect, int cluster, const QString& name = QString(), qint64 epoch = -1)
{
    return RkFacePosition(rect, faceDetectionEngineTovin, RkFaceId(), RkClusterId(cluster), epoch, name);
}

RkFacePositions faces(std::initializer_list<RkFacePosition> list)
{
    RkFacePositions result;
    for (const RkFacePosition& position : list)
        result.append(position);
    return result;
}

} // namespace

class TestRkXmpRegions : public QObject
{
    Q_OBJECT

    QTemporaryDir myDir;

private Q_SLOTS:
    void initTestCase() { RkExiv2Wrapper::initializeExiv2(); }

    void readsAttributeForm()
    {
        const RkExiv2XmpData block = blockWith(attributePacket());
        RkXmpRegions regions;
        QCOMPARE(regions.numberOfRegions(&block), 3);
        QCOMPARE(regions.appliedToImageSize(&block), QSize(640, 480));
        const RkFacePositions read = RkXmpRegions().facePositionsByXMP(&block);
        QVERIFY(read.isSurveyComplete());
        QCOMPARE(read.count(), 2);
        const RkFacePosition anna = read.facePositions().at(0);
        QCOMPARE(anna.name(), QStringLiteral("Anna"));
        QCOMPARE(anna.clusterId(), RkClusterId(7));
        QCOMPARE(anna.engine(), faceDetectionEngineTovinbyXMP);
        QCOMPARE(anna.coverImageEpoch(), 1600000000000LL);
        QCOMPARE(anna.xmpRegionIndex(), 0);
        QCOMPARE(anna.rect(), QRectF(0.2, 0.15, 0.1, 0.2));
        const RkFacePosition ben = read.facePositions().at(1);
        QCOMPARE(ben.xmpRegionIndex(), 2);
        QCOMPARE(ben.clusterId(), RkClusterId());
        QCOMPARE(ben.engine(), faceDetectionEngineUnknown);
    }

    void areaUnits_data()
    {
        QTest::addColumn<QString>("area");
        QTest::addColumn<bool>("read");
        QTest::newRow("pixel values skipped") << "stArea:x=\"320\" stArea:y=\"240\" stArea:w=\"50\" stArea:h=\"60\" stArea:unit=\"pixel\"" << false;
        QTest::newRow("pixel unit, fractions read") << "stArea:x=\"0.5\" stArea:y=\"0.5\" stArea:w=\"0.2\" stArea:h=\"0.2\" stArea:unit=\"pixel\"" << true;
        QTest::newRow("Normalized above one kept") << "stArea:x=\"1.5\" stArea:y=\"0.5\" stArea:w=\"1.2\" stArea:h=\"0.2\" stArea:unit=\"Normalized\"" << true;
        QTest::newRow("not a number") << "stArea:x=\"left\" stArea:y=\"0.5\" stArea:w=\"0.2\" stArea:h=\"0.2\" stArea:unit=\"normalized\"" << false;
    }
    void areaUnits()
    {
        QFETCH(QString, area);
        QFETCH(bool, read);
        QString packet = attributeFormPacket().arg(640).arg(480);
        packet.replace(QStringLiteral("stArea:x=\"0.25\" stArea:y=\"0.25\" stArea:w=\"0.1\" stArea:h=\"0.2\" "
                                      "stArea:unit=\"normalized\""),
                       area);
        const RkExiv2XmpData block = blockWith(packet.toStdString());
        if (!read) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^(face rect is not normalized|failed to cast string to double)")));
            QTest::ignoreMessage(QtInfoMsg, "face region ignored as area is not valid, region index: 0");
        }
        const RkFacePositions positions = RkXmpRegions().facePositionsByXMP(&block);
        QCOMPARE(positions.count(), read ? 2 : 1);
    }

    void typeAndNameOnTheRegionItselfAreNotRead()
    {
        QString packet = attributeFormPacket().arg(640).arg(480);
        packet.replace(QStringLiteral("<rdf:li>\n       <rdf:Description mwg-rs:Name=\"Anna\" mwg-rs:Type=\"Face\">"),
                       QStringLiteral("<rdf:li mwg-rs:Name=\"Anna\" mwg-rs:Type=\"Face\">\n       <rdf:Description>"));
        // Not RDF that Exiv2 accepts; the regions are read from the text all the same.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^setXmpPacket failed:")));
        const RkExiv2XmpData block = blockWith(packet.toStdString());
        const RkFacePositions positions = RkXmpRegions().facePositionsByXMP(&block);
        QCOMPARE(positions.count(), 1);
        QCOMPARE(positions.facePositions().first().name(), QStringLiteral("Ben"));
    }

    void mergeIntoNothing()
    {
        RkExiv2XmpData block;
        const RkFacePositions given = faces({face(QRectF(0.1, 0.1, 0.2, 0.2), 3, QStringLiteral("Carl"), 42),
                                             face(QRectF(0.5, 0.5, 0.2, 0.3), -100, QStringLiteral("Hidden"))});
        QVERIFY(RkXmpRegions().expandFaces(&block, QSize(800, 600), given));
        const QString packet = QString::fromStdString(block.xmpPacket());
        QVERIFY(packet.contains(QStringLiteral("xmlns:VEBO")));
        QVERIFY(!packet.contains(QStringLiteral("veboDummy")));
        QCOMPARE(RkXmpRegions().appliedToImageSize(&block), QSize(800, 600));
        QCOMPARE(RkXmpRegions().numberOfRegions(&block), 2);
        const RkFacePositions back = RkXmpRegions().facePositionsByXMP(&block);
        QCOMPARE(back.count(), 2);
        QCOMPARE(back.facePositions().at(0).name(), QStringLiteral("Carl"));
        QCOMPARE(back.facePositions().at(0).coverImageEpoch(), 42);
        QCOMPARE(back.facePositions().at(0).rect(), QRectF(0.1, 0.1, 0.2, 0.2));
        // The unnamed cluster is written without its name.
        QCOMPARE(back.facePositions().at(1).name(), QString());
        QCOMPARE(back.facePositions().at(1).engine(), faceDetectionEngineTovinbyXMP);
        QCOMPARE(back.facePositions().at(1).coverImageEpoch(), -1);
        QVERIFY(!packet.contains(QStringLiteral("<VEBO:CoverImageEpoch>-1")));
        // The items Exiv2 decoded from the packet carry the regions too.
        QVERIFY(block.hasXMPKey(QStringLiteral("Xmp.mwg-rs.Regions/mwg-rs:AppliedToDimensions/stDim:w")));
    }

    void mergeMatchesExistingRegions()
    {
        RkExiv2XmpData block = blockWith(attributePacket());
        // Inside Anna's region: updates it in place; outside everything: appended.
        const RkFacePositions given = faces({face(QRectF(0.22, 0.2, 0.05, 0.1), 9, QStringLiteral("Anna B.")),
                                             face(QRectF(0.05, 0.8, 0.1, 0.1), 11, QStringLiteral("New"))});
        QVERIFY(RkXmpRegions().expandFaces(&block, QSize(640, 480), given));
        QCOMPARE(RkXmpRegions().numberOfRegions(&block), 4);
        const RkFacePositions back = RkXmpRegions().facePositionsByXMP(&block);
        QCOMPARE(back.count(), 3);
        const RkFacePosition anna = back.facePositionForXmpRegionIndex(0);
        QCOMPARE(anna.name(), QStringLiteral("Anna B."));
        QCOMPARE(anna.clusterId(), RkClusterId(9));
        QCOMPARE(anna.coverImageEpoch(), 1600000000000LL);
        QCOMPARE(anna.rect(), QRectF(0.22, 0.2, 0.05, 0.1));
        QCOMPARE(back.facePositionForXmpRegionIndex(3).name(), QStringLiteral("New"));
        // The attribute form stays the attribute form, the pet stays a pet.
        const QString packet = QString::fromStdString(block.xmpPacket());
        QVERIFY(packet.contains(QStringLiteral("mwg-rs:Name=\"Anna B.\"")));
        QVERIFY(packet.contains(QStringLiteral("stArea:x=\"0.245\"")));
        QVERIFY(packet.contains(QStringLiteral("mwg-rs:Type=\"Pet\"")));
    }

    void twoPositionsInOneRegion()
    {
        RkExiv2XmpData block = blockWith(attributePacket());
        const RkFacePositions given = faces({face(QRectF(0.2, 0.2, 0.05, 0.05), 1), face(QRectF(0.2, 0.2, 0.06, 0.06), 2)});
        QVERIFY(RkXmpRegions().expandFaces(&block, QSize(640, 480), given));
        const RkFacePositions back = RkXmpRegions().facePositionsByXMP(&block);
        QCOMPARE(back.facePositionForXmpRegionIndex(0).clusterId(), RkClusterId(1));
        QCOMPARE(back.facePositionForXmpRegionIndex(3).clusterId(), RkClusterId(2));
    }

    void otherImageSizeReplacesFaceRegions()
    {
        RkExiv2XmpData block = blockWith(attributePacket(1000, 1000));
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^XMP face regions removed as image size is different")));
        QVERIFY(RkXmpRegions().expandFaces(&block, QSize(640, 480), faces({face(QRectF(0.2, 0.2, 0.1, 0.1), 5)})));
        QCOMPARE(RkXmpRegions().appliedToImageSize(&block), QSize(640, 480));
        QCOMPARE(RkXmpRegions().numberOfRegions(&block), 2);
        const RkFacePositions back = RkXmpRegions().facePositionsByXMP(&block);
        QCOMPARE(back.count(), 1);
        QCOMPARE(back.facePositions().first().clusterId(), RkClusterId(5));
        QVERIFY(QString::fromStdString(block.xmpPacket()).contains(QStringLiteral("mwg-rs:Type=\"Pet\"")));
    }

    void refusals()
    {
        RkExiv2XmpData block = blockWith(attributePacket());
        const std::string before = block.xmpPacket();
        QVERIFY(!RkXmpRegions().expandFaces(&block, QSize(-1, 480), faces({face(QRectF(0.2, 0.2, 0.1, 0.1), 5)})));
        QVERIFY(!RkXmpRegions().expandFaces(&block, QSize(640, 480), RkFacePositions()));
        QVERIFY(!RkXmpRegions().expandFaces(nullptr, QSize(640, 480), faces({face(QRectF(0.2, 0.2, 0.1, 0.1), 5)})));
        QCOMPARE(block.xmpPacket(), before);
        QVERIFY(RkXmpRegions().expandFaces(&block, QSize(0, 0), faces({face(QRectF(0.2, 0.2, 0.1, 0.1), 5)})));

        RkExiv2XmpData broken;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^setXmpPacket failed:")));
        broken.setXmpPacket("<x:xmpmeta><rdf:RDF></x:xmpmeta>");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^failed to parse XMP data in line")));
        QVERIFY(!RkXmpRegions().expandFaces(&broken, QSize(10, 10), faces({face(QRectF(0.2, 0.2, 0.1, 0.1), 5)})));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^failed to parse XMP data in line")));
        QVERIFY(RkXmpRegions().facePositionsByXMP(&broken).isEmpty());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^failed to parse XMP data in line")));
        QCOMPARE(RkXmpRegions().appliedToImageSize(&broken), QSize(-1, -1));
    }

    void removal()
    {
        RkExiv2XmpData block = blockWith(attributePacket());
        QCOMPARE(RkXmpRegions().removeFaceRegions(&block), 2);
        QCOMPARE(RkXmpRegions().numberOfRegions(&block), 1);
        const std::string after = block.xmpPacket();
        QCOMPARE(RkXmpRegions().removeFaceRegions(&block), 0);
        QCOMPARE(block.xmpPacket(), after);
    }

    // The element form written by the wrapper survives a save into a JPEG and
    // a fresh read of the file; Exiv2 itself sees the MWG structure.
    void roundTripThroughFileInElementForm()
    {
        const QString file = writeFile(myDir.filePath(QStringLiteral("faces.jpg")), jpegBytes(320, 240));
        RkExiv2Wrapper wrapper{QFileInfo(file)};
        QVERIFY(wrapper.updateFaces(QSize(320, 240), faces({face(QRectF(0.1, 0.2, 0.3, 0.4), 12, QStringLiteral("Dora"), 77)})));
        QVERIFY(wrapper.save(QFileInfo(file)));

        QCOMPARE(xmpText(file, "Xmp.mwg-rs.Regions/mwg-rs:RegionList[1]/mwg-rs:Type"), QStringLiteral("Face"));
        QCOMPARE(xmpText(file, "Xmp.mwg-rs.Regions/mwg-rs:AppliedToDimensions/stDim:w"), QStringLiteral("320"));
        QCOMPARE(xmpText(file, "Xmp.mwg-rs.Regions/mwg-rs:RegionList[1]/mwg-rs:Area/stArea:x"), QStringLiteral("0.25"));

        RkExiv2Wrapper back{QFileInfo(file)};
        QCOMPARE(back.numberOfRegions(), 1);
        QCOMPARE(back.regionImageSize(), QSize(320, 240));
        const RkFacePositions read = back.facePositions();
        QCOMPARE(read.count(), 1);
        QCOMPARE(read.facePositions().first().name(), QStringLiteral("Dora"));
        QCOMPARE(read.facePositions().first().clusterId(), RkClusterId(12));
        QCOMPARE(read.facePositions().first().coverImageEpoch(), 77);
        QCOMPARE(read.facePositions().first().rect(), QRectF(0.1, 0.2, 0.3, 0.4));

        // Saving again with other faces replaces the regions instead of adding.
        QVERIFY(back.removeFaceRegions());
        QVERIFY(back.updateFaces(QSize(320, 240), faces({face(QRectF(0.6, 0.6, 0.1, 0.1), 13)})));
        QVERIFY(back.save(QFileInfo(file)));
        const RkExiv2Wrapper third{QFileInfo(file)};
        QCOMPARE(third.numberOfRegions(), 1);
        QCOMPARE(third.facePositions().facePositions().first().clusterId(), RkClusterId(13));
    }

    void roundTripThroughFileInAttributeForm()
    {
        const QString file = jpegWith(myDir.filePath(QStringLiteral("foreign.jpg")), [](Exiv2::Image& image) {
            image.setXmpPacket(attributePacket(64, 48));
            image.writeXmpFromPacket(true);
        });
        RkExiv2Wrapper wrapper{QFileInfo(file)};
        QCOMPARE(wrapper.regionFacePositions().count(), 2);
        QVERIFY(wrapper.updateFaces(QSize(64, 48), faces({face(QRectF(0.22, 0.2, 0.05, 0.1), 21, QStringLiteral("Anna C."))})));
        QVERIFY(wrapper.save(QFileInfo(file)));
        const RkExiv2Wrapper back{QFileInfo(file)};
        QCOMPARE(back.numberOfRegions(), 3);
        const RkFacePosition anna = back.regionFacePositions().facePositionForXmpRegionIndex(0);
        QCOMPARE(anna.name(), QStringLiteral("Anna C."));
        QCOMPARE(anna.clusterId(), RkClusterId(21));
        QCOMPARE(anna.coverImageEpoch(), 1600000000000LL);
    }
};

RK_REGISTER_TEST(TestRkXmpRegions)
#include "TestRkXmpRegions.moc"
