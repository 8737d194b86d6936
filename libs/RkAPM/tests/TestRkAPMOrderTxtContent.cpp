#include <QDomDocument>
#include <QTest>

#include "RkAPMOrderTxtContent.h"
#include "RkRequiredAddOns.h"
#include "RkTestRegistry.h"

namespace {
QDomElement article(QDomDocument& document, const QString& children)
{
    document.setContent(QStringLiteral("<article id='1'>%1</article>").arg(children));
    return document.documentElement();
}

RkArticleIdSet ids(std::initializer_list<int> values)
{
    RkArticleIdSet set;
    for (int value : values)
        set.insert(RkArticleId(value));
    return set;
}
} // namespace

// The order-text lines of an article and the add-ons it requires.
class TestRkAPMOrderTxtContent : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void values_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        // The first matching line wins, letter case ignored.
        QTest::newRow("key without equals sign") << QStringLiteral("TYPE") << QStringLiteral("BOOK");
        QTest::newRow("key with equals sign") << QStringLiteral("TYPE=") << QStringLiteral("BOOK");
        QTest::newRow("key in lower case") << QStringLiteral("type") << QStringLiteral("BOOK");
        QTest::newRow("key and equals sign only") << QStringLiteral("BORDER") << QStringLiteral("");
        QTest::newRow("missing key") << QStringLiteral("COLOR") << QString();
        // "TYPE" must be followed by "=": "TYPEX=..." is another key.
        QTest::newRow("longer key") << QStringLiteral("TYPEX") << QStringLiteral("other");
    }
    void values()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QDomDocument document;
        const RkAPMOrderTxtContent content(article(document, QStringLiteral("<order_txt_lines head='[BOOK]'>"
                                                                            "<line>TYPEX=other</line>"
                                                                            "<line>TYPE=BOOK</line>"
                                                                            "<line>type=book</line>"
                                                                            "<line>BORDER=</line>"
                                                                            "</order_txt_lines>")));
        const QString found = content.orderTxtValue(key);
        QCOMPARE(found, value);
        if (value.isNull())
            QVERIFY(found.isNull());
        // Asking again gives the same answer.
        QCOMPARE(content.orderTxtValue(key), value);
    }

    void linesAndHead()
    {
        QDomDocument document;
        RkAPMOrderTxtContent content(article(
            document, QStringLiteral("<order_txt_lines><a>X=1</a><line>Y=2</line><b>Z=3</b></order_txt_lines>")));
        QCOMPARE(content.lines(), QStringList({"X=1", "Y=2", "Z=3"}));
        QCOMPARE(content.head(), QString());
        QVERIFY(content.isValid());
        QVERIFY(!content.hasHead(QStringLiteral("[x]")));
        // An article without lines leaves the content as it was.
        QDomDocument other;
        content.update(article(other, QString()));
        QCOMPARE(content.lines().size(), 3);
        QVERIFY(!RkAPMOrderTxtContent().isValid());
    }

    void requiredAddOns()
    {
        QDomDocument document;
        const RkRequiredAddOns addOns(article(document, QStringLiteral(
            "<required_add_ons>"
            "<required_add_on id='11' group='pagePackage_addOn'/>"
            "<required_add_on id='11' group=' pagePackage_addOn '/>"
            "<required_add_on id='12' group='pagePackage_addOn,envelope_addOn'/>"
            "<required_add_on id='0' group='pagePackage_addOn'/>"
            "<required_add_on id='13' group='no such class'/>"
            "</required_add_ons>")));
        const RkArticleClass pages(ArticleClassPagePackageAddOn);
        const RkArticleClass both(RkArticleClassEnum(ArticleClassPagePackageAddOn | ArticleClassEnvelopeAddOn));
        QCOMPARE(addOns.articleIds(pages), ids({11}));
        // A combined class is found only by the combined value.
        QCOMPARE(addOns.articleIds(both), ids({12}));
        QCOMPARE(addOns.articleIds(RkArticleClass(ArticleClassEnvelopeAddOn)), ids({}));
        QCOMPARE(addOns.articleIds(), ids({11, 12}));
    }
};

RK_REGISTER_TEST(TestRkAPMOrderTxtContent)
#include "TestRkAPMOrderTxtContent.moc"
