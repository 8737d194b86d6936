#include <QDomDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include "RkDesignElementID.h"
#include "RkDesignElementIDSet.h"
#include "RkTestRegistry.h"
#include "RkXmlTestHelpers.h"

// Design element numbers: the order-server form of user-made numbers, the XML,
// JSON and text forms, and the set file.
class TestRkDesignElementID : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rangesAndServerForm_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("userMade");
        QTest::addColumn<int>("serverForm");
        QTest::newRow("catalogue") << 42 << true << false << 42;
        QTest::newRow("none") << 0 << false << false << 0;
        QTest::newRow("user style") << -2 << true << true << 1226558;
        QTest::newRow("user layouts") << -3 << true << true << 1226557;
        QTest::newRow("lowest") << int(0x80000000) << true << true << 1226558;
    }
    void rangesAndServerForm()
    {
        QFETCH(int, value);
        QFETCH(bool, valid);
        QFETCH(bool, userMade);
        QFETCH(int, serverForm);
        const RkDesignElementID id(value);
        QCOMPARE(id.isValid(), valid);
        QCOMPARE(id.isCreatedByUser(), userMade);
        QCOMPARE(id.idWhenUsedForDravoOrWritingOrderLqf(), serverForm);
        QCOMPARE(id.toStringWhenUsedForDravoOrWritingOrderLqf(), QString::number(serverForm));
        QCOMPARE(id.toString(), QString::number(value));
    }

    void comparesAsSignedNumbers()
    {
        QVERIFY(RkDesignElementID(-5) < RkDesignElementID(0));
        QVERIFY(RkDesignElementID(-5) < 1);
        QVERIFY(3 > RkDesignElementID(2));
        QVERIFY(RkDesignElementID(201).isTheWhiteBackground());
        QVERIFY(RkDesignElementID(212).isTheBlackBackground());
        QVERIFY(!RkDesignElementID(212).isTheWhiteBackground());
        QVariant variant = QVariant::fromValue(RkDesignElementID(7));
        QCOMPARE(variant, QVariant::fromValue(RkDesignElementID(7)));
        QVERIFY(variant != QVariant::fromValue(RkDesignElementID(8)));
    }

    void attributeForms()
    {
        QDomDocument document;
        QDomElement element = document.createElement(QStringLiteral("area"));
        RkDesignElementID(-4).toXML(element, false);
        QCOMPARE(element.attribute(QStringLiteral("designElementId")), QStringLiteral("-4"));
        RkDesignElementID(-4).toXML(element, true);
        QCOMPARE(element.attribute(QStringLiteral("designElementId")), QStringLiteral("1226558"));
        RkDesignElementID(-4).toXML(element, QStringLiteral("style"), false);
        QCOMPARE(RkDesignElementID::fromXmlAttribute(element, QStringLiteral("style")), RkDesignElementID(-4));
        QCOMPARE(RkDesignElementID::fromXmlAttribute(element), RkDesignElementID(1226558));
        QCOMPARE(RkDesignElementID::fromXmlAttribute(element.attributes()), RkDesignElementID(1226558));
        QCOMPARE(RkDesignElementID::fromXmlAttribute(element, QStringLiteral("missing")), RkDesignElementID());
    }

    void elementText_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<int>("expected");
        QTest::newRow("number") << "<designElementId>12</designElementId>" << 12;
        QTest::newRow("negative") << "<designElementId>-12</designElementId>" << -12;
        QTest::newRow("other case") << "<designelementid>12</designelementid>" << 0;
        QTest::newRow("not a number") << "<designElementId>abc</designElementId>" << 0;
        QTest::newRow("too large") << "<designElementId>2147483648</designElementId>" << 0;
    }
    void elementText()
    {
        QFETCH(QString, xml);
        QFETCH(int, expected);
        QDomDocument document;
        QCOMPARE(RkDesignElementID::fromXmlText(RkXmlTestHelpers::parse(document, xml)).id(), expected);
    }

    void textChildKeepsUserNumbers()
    {
        QDomDocument document;
        QDomElement parent = document.createElement(QStringLiteral("x"));
        RkDesignElementID(-9).toXMLText(parent);
        QCOMPARE(RkXmlTestHelpers::serialized(parent), QStringLiteral("<x><designElementId>-9</designElementId></x>"));
    }

    void json_data()
    {
        QTest::addColumn<QJsonValue>("member"); // undefined: missing
        QTest::addColumn<int>("expected");
        QTest::newRow("number") << QJsonValue(77) << 77;
        QTest::newRow("negative") << QJsonValue(-6) << -6;
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << 0;
        QTest::newRow("text") << QJsonValue(QStringLiteral("77")) << 0;
        QTest::newRow("fraction") << QJsonValue(7.5) << 0;
        QTest::newRow("too large") << QJsonValue(4294967296.0) << 0;
    }
    void json()
    {
        QFETCH(QJsonValue, member);
        QFETCH(int, expected);
        QJsonObject object;
        if (!member.isUndefined())
            object.insert(QStringLiteral("designElementId"), member);
        QCOMPARE(RkDesignElementID::fromJson(object).id(), expected);
        QJsonObject written;
        RkDesignElementID(expected).toJSON(written);
        QCOMPARE(RkDesignElementID::fromJson(written).id(), expected);
    }

    void userMadePairs_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<int>("style");
        QTest::newRow("even second") << qint64(1700000000) << -1700000000;
        QTest::newRow("odd second") << qint64(1700000001) << -1700000000;
        // After January 2038 the low 32 bits would turn negative; the low 31
        // keep the number negative and clear of catalogue numbers.
        QTest::newRow("after 2038") << (qint64(1) << 31) + 1000 << -1000;
        QTest::newRow("all low bits clear") << (qint64(1) << 31) << -2;
    }
    void userMadePairs()
    {
        QFETCH(qint64, seconds);
        QFETCH(int, style);
        const auto pair = RkDesignElementID::userCreatedDesignElementIDsBasedOnEpoch(seconds);
        QCOMPARE(pair.first.id(), style);
        QCOMPARE(pair.second.id(), style - 1);
        QVERIFY(pair.first.isCreatedByUser() && pair.second.isCreatedByUser());
        QCOMPARE(pair.first.idWhenUsedForDravoOrWritingOrderLqf(), RkDesignElementID::userCreatedStyleIdForServer());
        QCOMPARE(pair.second.idWhenUsedForDravoOrWritingOrderLqf(),
                 RkDesignElementID::userCreatedLayoutCollectionIdForServer());
        const auto now = RkDesignElementID::userCreatedDesignElementIDsBasedOnEpoch();
        QVERIFY(now.first.isCreatedByUser() && now.first.id() % 2 == 0);
    }

    void setTextForms()
    {
        RkDesignElementIDSet set;
        set << RkDesignElementID(-2) << RkDesignElementID(-4);
        QCOMPARE(set.toCSV(true), QStringLiteral("1226558,1226558"));
        QStringList plain = set.toStringList(false);
        plain.sort();
        QCOMPARE(plain, (QStringList{QStringLiteral("-2"), QStringLiteral("-4")}));
        QCOMPARE(RkDesignElementIDSet().toCSV(false), QString());
        QCOMPARE(RkDesignElementIDSet(RkDesignElementID(0)).size(), 1);
    }

    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("mixed") << "12,,7,x,0" << QList<int>{0, 7, 12};
        QTest::newRow("user made") << "-5,3" << QList<int>{-5, 3};
        QTest::newRow("empty") << "" << QList<int>{};
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, expected);
        QCOMPARE(sortedNumbers(RkDesignElementIDSet::parse(text)), expected);
    }

    void guess_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("two runs") << QStringList{"bg_123_456.jpg"} << QList<int>{123, 456};
        QTest::newRow("leading zeros") << QStringList{"image_0012.png"} << QList<int>{12};
        QTest::newRow("no digits") << QStringList{"photo.png"} << QList<int>{};
        QTest::newRow("too long") << QStringList{"99999999999"} << QList<int>{0};
        QTest::newRow("several names") << QStringList{"a1", "b2", "c1"} << QList<int>{1, 2};
    }
    void guess()
    {
        QFETCH(QStringList, names);
        QFETCH(QList<int>, expected);
        QCOMPARE(sortedNumbers(RkDesignElementIDSet::guessDesignElementIDs(QSet<QString>(names.begin(), names.end()))),
                 expected);
    }

    void setFileRoundTrip()
    {
        QTemporaryDir dir;
        const QFileInfo file(dir.filePath(QStringLiteral("designElementIDs.xml")));
        RkDesignElementIDSet set;
        set << RkDesignElementID(5) << RkDesignElementID(-8) << RkDesignElementID(1226558);
        set.save(file);
        RkDesignElementIDSet loaded(RkDesignElementID(99));
        loaded.load(file);
        QCOMPARE(loaded, set);
    }

    void setFileSkipsBadEntries()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ids.xml"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("<anything><designElementId>5</designElementId><designElementId>0</designElementId>"
                  "<designElementId>x</designElementId><other>6</other></anything>");
        out.close();
        RkDesignElementIDSet loaded;
        loaded.load(QFileInfo(path));
        QCOMPARE(sortedNumbers(loaded), QList<int>{5});

        RkDesignElementIDSet missing(RkDesignElementID(3));
        missing.load(QFileInfo(dir.filePath(QStringLiteral("none.xml"))));
        QVERIFY(missing.isEmpty());
    }

    void emptySetWritesEmptyRoot()
    {
        QTemporaryDir dir;
        const QFileInfo file(dir.filePath(QStringLiteral("ids.xml")));
        RkDesignElementIDSet().save(file);
        QFile in(file.filePath());
        QVERIFY(in.open(QIODevice::ReadOnly));
        QDomDocument document;
        QVERIFY(document.setContent(&in));
        QCOMPARE(document.documentElement().tagName(), QStringLiteral("designElementIds"));
        QVERIFY(document.documentElement().firstChild().isNull());
    }

private:
    static QList<int> sortedNumbers(const RkDesignElementIDSet& set)
    {
        QList<int> numbers;
        for (const RkDesignElementID& id : set)
            numbers.append(id.id());
        std::sort(numbers.begin(), numbers.end());
        return numbers;
    }
};

RK_REGISTER_TEST(TestRkDesignElementID)
#include "TestRkDesignElementID.moc"
