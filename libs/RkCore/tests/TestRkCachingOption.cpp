#include <QTest>

#include "RkCachingOption.h"
#include "RkTestRegistry.h"

class TestRkCachingOption : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decodeKeywordLists_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("two keywords") << "ENABLE_CACHING,PREFER_THUMBNAIL" << 3;
        QTest::newRow("blanks and case") << " enable_caching , may_fallcack_to_parent" << 5;
        QTest::newRow("other size") << "MAY_FALLBACK_TO_OTHER_SIZE" << 8;
        QTest::newRow("disable") << "DISABLE_CACHING" << 0;
    }
    void decodeKeywordLists()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(int(RkCachingOption(text).value()), value);
    }

    void encodeBits()
    {
        RkCachingOption option(ENABLE_CACHING);
        option |= MAY_FALLBACK_TO_OTHER_SIZE;
        QCOMPARE(option.encodeCSV(), QStringLiteral("ENABLE_CACHING, MAY_FALLBACK_TO_OTHER_SIZE"));
        QCOMPARE(RkCachingOption(PREFER_THUMBNAIL).encode(), QStringLiteral("PREFER_THUMBNAIL"));
    }
};

RK_REGISTER_TEST(TestRkCachingOption)
#include "TestRkCachingOption.moc"
