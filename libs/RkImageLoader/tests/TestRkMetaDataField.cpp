#include <QTest>

#include "RkMetaDataField.h"
#include "RkTestRegistry.h"

class TestRkMetaDataField : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decoding()
    {
        QCOMPARE(int(RkMetaDataField(QStringLiteral("Keywords, author")).value()), 20);
        QCOMPARE(int(RkMetaDataField(QStringLiteral("nothing we know")).value()), 0);
        const RkMetaDataField description(META_DATA_FIELD_EXIF_IMAGE_DESCRIPTION);
        QCOMPARE(description.toString(), QStringLiteral("exifImageDescription"));
        QCOMPARE(RkMetaDataField(description.toString()).value(), META_DATA_FIELD_EXIF_IMAGE_DESCRIPTION);
        QCOMPARE(RkMetaDataField(RkMetaDataFieldEnum(3)).toString(), QString());
    }

    void keys_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<bool>("text");
        QTest::addColumn<bool>("coordinate");
        QTest::newRow("title") << 1 << QStringList{"Exif.Image.XPTitle", "Iptc.Application2.Caption", "Xmp.dc.title"} << true << false;
        QTest::newRow("keywords") << 4 << QStringList{"Iptc.Application2.Keywords", "Xmp.dc.subject", "Exif.Image.XPKeywords"} << true << false;
        QTest::newRow("rating has none") << 128 << QStringList{} << true << false;
        QTest::newRow("two fields at once") << 3 << QStringList{} << true << false;
        QTest::newRow("latitude") << 4096 << QStringList{} << false << true;
        QTest::newRow("none") << 0 << QStringList{} << false << false;
    }
    void keys()
    {
        QFETCH(int, field);
        QFETCH(QStringList, keys);
        QFETCH(bool, text);
        QFETCH(bool, coordinate);
        const RkMetaDataField value{RkMetaDataFieldEnum(field)};
        QStringList got;
        for (const char* key : value.exiv2Keys())
            got.append(QString::fromLatin1(key));
        QCOMPARE(got, keys);
        QCOMPARE(value.isStringValueField(), text);
        QCOMPARE(value.isGeoPositionArcField(), coordinate);
    }
};

RK_REGISTER_TEST(TestRkMetaDataField)
#include "TestRkMetaDataField.moc"
