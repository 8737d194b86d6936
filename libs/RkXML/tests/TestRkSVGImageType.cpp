#include <QTest>

#include "RkSVGImageType.h"
#include "RkTestRegistry.h"

class TestRkSVGImageType : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void imageType_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("encoded");
        QTest::newRow("calendar lower case") << "svg_image_calendar" << 2 << "SVG_IMAGE_CALENDAR";
        QTest::newRow("plain") << "SVG_IMAGE" << 1 << "SVG_IMAGE";
        QTest::newRow("unknown keyword") << "SVG_IMAGE_UNKNOWN" << 0 << "SVG_IMAGE_UNKNOWN";
        QTest::newRow("other word") << "PNG_IMAGE" << 0 << "SVG_IMAGE_UNKNOWN";
    }

    void imageType()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QFETCH(QString, encoded);
        const RkSVGImageType type(text);
        QCOMPARE(int(type.value()), value);
        QCOMPARE(type.encode(), encoded);
    }
};

RK_REGISTER_TEST(TestRkSVGImageType)
#include "TestRkSVGImageType.moc"
