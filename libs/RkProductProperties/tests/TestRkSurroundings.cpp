#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "RkDirectoryConfig.h"
#include "RkProductXml.h"
#include "RkSkinBackgroundColor.h"
#include "RkSpiralConfig.h"
#include "RkSurroundingDescriptionList.h"
#include "RkTestRegistry.h"

namespace {
RkSurroundingDescription surrounding(const QString& attributes, const QString& children = QString())
{
    return RkSurroundingDescription(RkProductType(QStringLiteral("CAL1")),
                                    RkProductXml("<surrounding " + attributes + ">" + children + "</surrounding>").root());
}

RkSurroundingKey key(RkPageTypeEnum type, int page, const RkArticleVariants& variants = RkArticleVariants())
{
    return RkSurroundingKey(RkPageContext(RkPageType(type), RkPageAlignment(PageAlignmentLeft)), page, variants);
}
} // namespace

class TestRkSurroundings : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { RkSkinBackgroundColor::setProvider({}); }

    void defaults()
    {
        const RkSurroundingDescription plain = surrounding(QString());
        QCOMPARE(plain.surroundingType().value(), SurroundingBook);
        QCOMPARE(int(plain.pageTypes().value()), int(PageTypeAll));
        QCOMPARE(int(plain.alignments().value()), 1 | 2 | 4 | 16 | 32 | 64);
        QCOMPARE(plain.pageNr(), -1);
        QVERIFY(plain.paintOnTop());
        QVERIFY(!plain.hasSpineFold());
        QCOMPARE(plain.tileSize(), QSize(-1, -1));
        QVERIFY(!plain.spiralConfig().hasSpiral());
        QVERIFY(!RkSurroundingDescription().isValid());
    }

    void frameOverride()
    {
        const RkSurroundingDescription frame = surrounding("type='FRAME' pageType='cover' pageNr='3'");
        QCOMPARE(int(frame.pageTypes().value()), int(PageTypeAll));
        QCOMPARE(int(frame.alignments().value()), 127);
        QCOMPARE(frame.pageNr(), -1);
        const RkSurroundingDescription tiledFrame = surrounding("type='frame,tiled' pageNr='3'");
        QCOMPARE(int(tiledFrame.surroundingType().value()), 16 | 1024);
        QCOMPARE(tiledFrame.pageNr(), 3);
    }

    void spineFold()
    {
        QVERIFY(!surrounding("hasspinefold='true' spinefoldwidth='0'").hasSpineFold());
        QCOMPARE(surrounding("hasspinefold='true' spinefoldwidth='25'").spineFoldWithSafetyMargins(), 30);
        QCOMPARE(surrounding("spinefoldwidth='7'").spineFoldWithSafetyMargins(), 8);
    }

    void masks()
    {
        QCOMPARE(RkSurroundingDescription::parseMask("10 10 99 49;0 0 9 9").size(), 2);
        QCOMPARE(RkSurroundingDescription::parseMask("10 10 99 49;0 0 9 9").at(0), QRect(QPoint(10, 10), QPoint(99, 49)));
        QCOMPARE(RkSurroundingDescription::parseMask("1 2 3 4;5 6 7;8 9 10 11").size(), 1);
        QVERIFY(RkSurroundingDescription::parseMask(QString()).isEmpty());
    }

    void suitability()
    {
        const RkSurroundingDescription onPage = surrounding("pageType='cover' pageNr='0'");
        QVERIFY(onPage.isSuitable(key(PageTypeNormalPage, 0)));
        const RkSurroundingDescription normal = surrounding("pageType='normal'");
        QVERIFY(!normal.isSuitable(key(PageTypeFullCover, 2)));
        QVERIFY(normal.isSuitable(key(PageTypeFullCover, -1)));
        QVERIFY(normal.isSuitable(key(PageTypeNormalPage, 5)));
    }

    void lookupRetriesWithoutVariants()
    {
        const QDomElement product =
            RkProductXml("<product><surroundings><surrounding pageType='cover' type='gift' variant='a:b'/>"
                         "<surrounding pageType='normal' type='book'/></surroundings>"
                         "<surroundings><surrounding type='tiled' hasbindingshade='true'/></surroundings></product>")
                .root();
        const RkSurroundingDescriptionList list(RkProductType(QStringLiteral("ALB1")), product);
        QCOMPARE(list.size(), 3);
        QVERIFY(list.hasSurroundingWithBindingShade());
        const RkSurroundingDescription found = list.findDescription(key(PageTypeNormalPage, 3, RkArticleVariants("x", "y")));
        QCOMPARE(found.surroundingType().value(), SurroundingBook);
        QCOMPARE(list.findDescription(key(PageTypeSpine, 4)).surroundingType().value(), SurroundingTiled);
    }

    void holeAndSpiralOfASurrounding()
    {
        const RkSurroundingDescription calendar =
            surrounding("type='calendar'", "<hole diameter='6' distanceY='4'/><spirals count='12'/>");
        QVERIFY(calendar.calendarHoleConfig().hasHole());
        QVERIFY(calendar.spiralConfig().hasSpiral());
        QVERIFY(calendar == surrounding("type='calendar'", "<hole diameter='6' distanceY='4'/><spirals count='12'/>"));
        QVERIFY(calendar != surrounding("type='calendar'", "<hole diameter='6' distanceY='5'/><spirals count='12'/>"));
    }

    void spiralSizes()
    {
        const RkSpiralConfig spiral(RkProductXml("<spirals count='12'/>").root());
        QCOMPARE(spiral.spiralSize(Qt::Horizontal), QSize(978, 150));
        QCOMPARE(spiral.spiralSize(Qt::Vertical), QSize(150, 978));
        QCOMPARE(spiral.loopImageName(), QStringLiteral("spiralbinding-one-loop-vertical.png"));
        const RkSpiralConfig one(RkProductXml("<spirals count='1'/>").root());
        QCOMPARE(one.spiralSize(Qt::Horizontal), QSize(54, 150));
        QVERIFY(spiral == RkSpiralConfig(RkProductXml("<spirals count='12' loopWidth='3' variant='x.png'/>").root()));
        RkSpiralConfig colored(RkProductXml("<spirals count='2'><loopImages><loopImage variant='black' "
                                            "imagePath='black.png'/><loopImage variant='' imagePath='x.png'/>"
                                            "</loopImages></spirals>")
                                   .root());
        colored.setSpiralColor("gold");
        QCOMPARE(colored.loopImageName(), QStringLiteral("spiralbinding-one-loop-vertical.png"));
        colored.setSpiralColor("black");
        QCOMPARE(colored.loopImageName(), QStringLiteral("black.png"));
    }

    void spiralStripLeavesOutTheHook()
    {
        QTemporaryDir resources;
        QVERIFY(QDir(resources.path()).mkpath("thumbnails"));
        QImage loop(54, 150, QImage::Format_ARGB32);
        loop.fill(Qt::black);
        RkDirectoryConfig* config = RkDirectoryConfig::instance();
        const QString thumbnails = config->vurerOdeThumbnailsDirectory(false).absolutePath();
        QVERIFY(QDir().mkpath(thumbnails));
        QVERIFY(loop.save(thumbnails + "/loop-test.png"));
        const RkSpiralConfig spiral(
            RkProductXml("<spirals count='10' hookWidth='100' hookHeight='20' variant='loop-test.png'/>").root());
        const QImage strip = spiral.spiralImage(Qt::Horizontal);
        QCOMPARE(strip.size(), QSize(1026, 150));
        QCOMPARE(qAlpha(strip.pixel(432 + 10, 10)), 0);
        QCOMPARE(qAlpha(strip.pixel(540 + 10, 10)), 0);
        QCOMPARE(qAlpha(strip.pixel(324 + 10, 10)), 255);
        QCOMPARE(spiral.spiralImage(Qt::Vertical).size(), QSize(150, 1026));
        const RkSpiralConfig noHook(RkProductXml("<spirals count='10' variant='loop-test.png'/>").root());
        QCOMPARE(qAlpha(noHook.spiralImage(Qt::Horizontal).pixel(432 + 10, 10)), 255);
        // A name from a description that leads out of the thumbnails folder is not loaded.
        QVERIFY(RkSpiralConfig(RkProductXml("<spirals count='10' variant='../loop-test.png'/>").root())
                    .bindingLoopImage()
                    .isNull());
        QFile::remove(thumbnails + "/loop-test.png");
    }

    void hookFollowsTheSkinColour()
    {
        const RkSpiralConfig spiral(RkProductXml("<spirals count='3' hookWidth='20' hookHeight='10'/>").root());
        RkSkinBackgroundColor::setProvider([] { return QColor(Qt::red); });
        QImage hook = spiral.spiralHookImage();
        QCOMPARE(hook.size(), QSize(20, 20));
        QCOMPARE(QColor(hook.pixel(9, 9)), QColor(Qt::red));
        RkSkinBackgroundColor::setProvider([] { return QColor(Qt::blue); });
        hook = spiral.spiralHookImage();
        QCOMPARE(QColor(hook.pixel(9, 9)), QColor(Qt::blue));
    }
};

RK_REGISTER_TEST(TestRkSurroundings)
#include "TestRkSurroundings.moc"
