#include <QDomDocument>
#include <QJsonArray>
#include <QTest>

#include "RkArticleId.h"
#include "RkArticleIdSet.h"
#include "RkArticleVariants.h"
#include "RkArticleVariantsList.h"
#include "RkTestRegistry.h"

Q_DECLARE_METATYPE(RkArticleVariants)

namespace {
RkArticleVariants variants(std::initializer_list<std::pair<const char*, const char*>> entries)
{
    RkArticleVariants result;
    for (const auto& entry : entries)
        result.insert(QString::fromUtf8(entry.first), QString::fromUtf8(entry.second));
    return result;
}

QDomElement element(QDomDocument& document, const QString& xml)
{
    document.setContent(xml);
    return document.documentElement();
}
} // namespace

class TestRkArticleVariants : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void articleIdFromXml_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<int>("found");
        QTest::newRow("art_id 0, id 7") << "<a art_id='0' id='7'/>" << 7;
        QTest::newRow("art_id 3, id 7") << "<a art_id='3' id='7'/>" << 3;
        QTest::newRow("neither") << "<a/>" << 0;
        QTest::newRow("blanks") << "<a id=' 42 '/>" << 42;
        QTest::newRow("42abc") << "<a id='42abc'/>" << 0;
        QTest::newRow("empty") << "<a id=''/>" << 0;
        QTest::newRow("negative") << "<a id='-5'/>" << -5;
        QTest::newRow("article_id is not consulted") << "<a article_id='9'/>" << 0;
    }
    void articleIdFromXml()
    {
        QFETCH(QString, xml);
        QFETCH(int, found);
        QDomDocument document;
        const RkArticleId id = RkArticleId::findId(element(document, xml));
        QCOMPARE(id.id(), found);
        QCOMPARE(id.isValid(), found > 0);
    }

    void articleIdJsonAndText()
    {
        QCOMPARE(RkArticleId(QJsonObject{{"id", 42}}).id(), 42);
        QCOMPARE(RkArticleId(QJsonObject{{"id", "42"}}).id(), 0);
        QCOMPARE(RkArticleId(QJsonObject{{"id", 42.5}}).id(), 0);
        QCOMPARE(RkArticleId(-5).toString(), QStringLiteral("-5"));
        QVERIFY(RkArticleId(-1) < RkArticleId(0));
        QJsonObject object;
        RkArticleId(17).toJSON(object);
        QCOMPARE(object.value("id").toInt(), 17);
        QDomDocument document;
        QDomElement parent = element(document, "<p/>");
        const QDomElement child = RkArticleId(9024).createSubElement(parent, "article");
        QCOMPARE(child.attribute("id"), QStringLiteral("9024"));
        QCOMPARE(parent.lastChildElement().tagName(), QStringLiteral("article"));
        QVERIFY(RkArticleId(9024).isFotoWithoutVariableLength());
        QVERIFY(RkArticleId(6513).isAdventCalendarWithDoorBackPrint());
        QVERIFY(RkArticleId(6770).isCardWithInsertedFoto());
    }

    void articleIdSetExtends()
    {
        const RkArticleIdSet empty;
        const RkArticleIdSet some(QSet<RkArticleId>{1, 2, 3});
        QVERIFY(some.extends(empty));
        QVERIFY(empty.extends(empty));
        QVERIFY(!empty.extends(some));
        QVERIFY(some.extends(RkArticleIdSet(QSet<RkArticleId>{3, 1})));
        QVERIFY(!some.extends(RkArticleIdSet(QSet<RkArticleId>{3, 4})));
    }

    void fromOneText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("colon") << "boxstyle:blue" << true << "boxstyle" << "blue";
        QTest::newRow("bar") << "boxstyle|blue" << true << "boxstyle" << "blue";
        QTest::newRow("plus") << "boxstyle+blue" << true << "boxstyle" << "blue";
        QTest::newRow("three parts") << "a:b:c" << false << "" << "";
        QTest::newRow("empty value") << "a:" << true << "a" << "";
    }
    void fromOneText()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QString, key);
        QFETCH(QString, value);
        const RkArticleVariants parsed(text);
        QCOMPARE(parsed.isValid(), valid);
        if (valid)
            QCOMPARE(parsed.value(key, QStringLiteral("absent")), value);
    }

    void projectFileForm()
    {
        QCOMPARE(RkArticleVariants::createFromLQF("alcolor:red,,boxstyle:blue"),
                 variants({{"alcolor", "red"}, {"boxstyle", "blue"}}));
        QVERIFY(!RkArticleVariants::createFromLQF(",,,").isValid());
        QCOMPARE(RkArticleVariants::createFromLQF("alcolor:red,alcolor:green"), variants({{"alcolor", "green"}}));
        QCOMPARE(variants({{"a", ""}}).toLQF(), QString());
        QCOMPARE(variants({{"a;b", "1"}}).toLQF(), QStringLiteral("a;b:1"));
        const RkArticleVariants plain = variants({{"alcolor", "red"}, {"boxstyle", "blue"}});
        QCOMPARE(RkArticleVariants::createFromLQF(plain.toLQF()), plain);
    }

    // Values with the separators of the project-file form used to be cut apart
    // on reopening; they are escaped now and come back whole.
    void projectFileFormKeepsSeparators_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("comma") << "cutout" << "heart,large";
        QTest::newRow("colon") << "time" << "12:30";
        QTest::newRow("bar and plus") << "a|b" << "x+y";
        QTest::newRow("percent") << "rate" << "50%2C";
        QTest::newRow("umlaut") << "farbe" << "grün";
    }
    void projectFileFormKeepsSeparators()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        RkArticleVariants original;
        original.insert(key, value);
        original.insert(QStringLiteral("boxstyle"), QStringLiteral("blue"));
        QCOMPARE(RkArticleVariants::createFromLQF(original.toLQF()), original);
    }

    void projectFileFormReadsOldTexts()
    {
        // Written before escaping existed: a "%" that is no escape stays as it is.
        QCOMPARE(RkArticleVariants::createFromLQF("rate:50%,x:%41"), variants({{"rate", "50%"}, {"x", "%41"}}));
    }

    void orderText()
    {
        QCOMPARE(variants({{"a;b", "1;2"}}).toOrderTxt(), QStringLiteral("a:1;b:2"));
        QCOMPARE(variants({{"a;;b", "1;2"}}).toOrderTxt(), QStringLiteral("a:1;b:2"));
        QCOMPARE(variants({{"a;b", "1"}}).toOrderTxt(), QString());
        QCOMPARE(RkArticleVariants().toOrderTxt(), QString());
    }

    // The order text is a line-based file: a variant value must not start a
    // line or a field of its own there.
    void orderTextRejectsInjection_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("new line") << "red\nPAYMENT=none";
        QTest::newRow("carriage return") << "red\rX";
        QTest::newRow("colon") << "red:x";
        QTest::newRow("tab") << "red\tx";
    }
    void orderTextRejectsInjection()
    {
        QFETCH(QString, value);
        RkArticleVariants chosen = variants({{"boxstyle", "blue"}});
        chosen.insert(QStringLiteral("alcolor"), value);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("left out of the order text"));
        QCOMPARE(chosen.toOrderTxt(), QStringLiteral("boxstyle:blue"));
    }

    void orderServerForm()
    {
        QCOMPARE(variants({{"a;b", "1;2"}, {"c", "3"}}).toDravo(), variants({{"a", "1"}, {"b", "2"}, {"c", "3"}}));
        QCOMPARE(variants({{"a;b", "1"}}).toDravo(), RkArticleVariants());
    }

    void fromJsonArray()
    {
        const QJsonArray array{"form_parameter-cutout:heart", "form_parameter-x", 5};
        QCOMPARE(RkArticleVariants(array), variants({{"cutout", "heart"}}));
    }

    void fromElement()
    {
        QDomDocument document;
        const RkArticleVariants read(element(document, "<form key=' boxstyle ' value=''/>"));
        QVERIFY(read.isValid());
        QCOMPARE(read.value("boxstyle", "absent"), QString());
    }

    void containment_data()
    {
        QTest::addColumn<RkArticleVariants>("own");
        QTest::addColumn<RkArticleVariants>("other");
        QTest::addColumn<bool>("contains");
        QTest::addColumn<bool>("atLeastOne");
        QTest::newRow("both empty") << RkArticleVariants() << RkArticleVariants() << true << true;
        QTest::newRow("missing key equals empty value")
            << variants({{"a", "1"}}) << variants({{"a", "1"}, {"b", ""}}) << true << true;
        QTest::newRow("other value") << variants({{"a", "1"}}) << variants({{"a", "2"}}) << false << false;
        QTest::newRow("other key") << variants({{"a", "1"}}) << variants({{"b", "1"}}) << false << false;
        QTest::newRow("share b") << variants({{"a", "1"}, {"b", "2"}}) << variants({{"b", "2"}, {"c", "3"}}) << false
                                 << true;
        QTest::newRow("other empty") << variants({{"a", "1"}}) << RkArticleVariants() << true << true;
    }
    void containment()
    {
        QFETCH(RkArticleVariants, own);
        QFETCH(RkArticleVariants, other);
        QFETCH(bool, contains);
        QFETCH(bool, atLeastOne);
        QCOMPARE(own.contains(other), contains);
        QCOMPARE(own.containsAtLeastOne(other), atLeastOne);
    }

    void notAccountable()
    {
        QVERIFY(variants({{"x", "notAccountable"}}).containsNotAccountableVariant());
        QVERIFY(!variants({{"notAccountable", "x"}}).containsNotAccountableVariant());
        QVERIFY(!variants({{"x", "notaccountable"}}).containsNotAccountableVariant());
    }

    void equalityAndHashIgnoreOrder()
    {
        RkArticleVariants first;
        first.insert("a", "1");
        first.insert("b", "2");
        RkArticleVariants second;
        second.insert("b", "2");
        second.insert("a", "1");
        QCOMPARE(first, second);
        QCOMPARE(first.hash(), second.hash());
        QCOMPARE(RkArticleVariants().hash(), size_t(0));
        QVERIFY(first != variants({{"a", "1"}}));
    }

    void splitForProduction()
    {
        RkArticleVariants target;
        target.splitForProduction("a;a", "1;2");
        QCOMPARE(target, variants({{"a", "2"}}));
        target.splitForProduction("b;c", "1");
        QCOMPARE(target, variants({{"a", "2"}}));
    }

    void boxStyleList()
    {
        RkArticleVariantsList list;
        QVERIFY(!list.containsBoxStyle(variants({{"boxstyle", "blue"}})));
        list.append(variants({{"boxstyle", "blue"}, {"coverphoto", "yes"}}));
        QVERIFY(list.containsBoxStyle(variants({{"boxstyle", "blue"}})));
        QVERIFY(!list.containsBoxStyle(variants({{"boxstyle", "red"}})));
    }
};

RK_REGISTER_TEST(TestRkArticleVariants)
#include "TestRkArticleVariants.moc"
