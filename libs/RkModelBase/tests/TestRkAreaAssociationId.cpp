#include <QTest>

#include "RkAreaAssociationIdList.h"
#include "RkTestRegistry.h"
#include "RkXmlTestHelpers.h"

using RkXmlTestHelpers::parse;

namespace {
const QString uuid = QStringLiteral("{0f8fad5b-d9cb-469f-a165-70867728950e}");
}

// Links between a map area and its pins, as project files carry them.
class TestRkAreaAssociationId : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nullId()
    {
        const RkAreaAssociationId id;
        QCOMPARE(id.toString(), QStringLiteral("{00000000-0000-0000-0000-000000000000}"));
        QDomDocument document;
        QDomElement element = document.createElement(QStringLiteral("imagearea"));
        id.writeToXmlAttribute(element);
        QVERIFY(!element.hasAttribute(QStringLiteral("association")));
        QVERIFY(RkAreaAssociationId(QStringLiteral("not a uuid")).isNull());
        QVERIFY(!RkAreaAssociationId::createAssociationId().isNull());
    }

    void bracesOptional()
    {
        QDomDocument document;
        const QDomElement element = parse(document, QStringLiteral("<imagearea association='0f8fad5b-d9cb-469f-a165-70867728950e'/>"));
        const RkAreaAssociationId id = RkAreaAssociationId::createFromXml(element);
        QCOMPARE(id, RkAreaAssociationId(uuid));
        QDomDocument out;
        QDomElement written = out.createElement(QStringLiteral("imagearea"));
        id.writeToXmlAttribute(written);
        QCOMPARE(written.attribute(QStringLiteral("association")), uuid);
    }

    void listRoundTrip()
    {
        RkAreaAssociationIdList list;
        const RkAreaAssociationId first(uuid);
        const RkAreaAssociationId second = RkAreaAssociationId::createAssociationId();
        list.append(first, RkGeoPosition(53.5, 10.0));
        list.append(second, RkGeoPosition(-33.9, 151.2));
        QDomDocument out;
        QDomElement area = out.createElement(QStringLiteral("osm"));
        out.appendChild(area);
        list.writeToXmlElement(area);
        const RkAreaAssociationIdList read = RkAreaAssociationIdList::createFromXml(area);
        QVERIFY(read == list);
        QCOMPARE(read.linkedGeoPosition(first), RkGeoPosition(53.5, 10.0));
        QCOMPARE(read.linkedGeoPosition(RkAreaAssociationId::createAssociationId()), RkGeoPosition());

        RkAreaAssociationIdList reversed;
        reversed.append(second, RkGeoPosition(-33.9, 151.2));
        reversed.append(first, RkGeoPosition(53.5, 10.0));
        QVERIFY(reversed == list);
    }

    void emptyAndRepeated()
    {
        QDomDocument out;
        QDomElement area = out.createElement(QStringLiteral("osm"));
        RkAreaAssociationIdList().writeToXmlElement(area);
        QVERIFY(!area.hasChildNodes());
        QVERIFY(RkAreaAssociationIdList::createFromXml(area).linkIds().isEmpty());

        QDomDocument document;
        const QDomElement twice = parse(document, QStringLiteral(
            "<osm><associations>"
            "<association latitude='1' longitude='2'>") + uuid + QStringLiteral("</association>"
            "<other>x</other>"
            "<association latitude='3' longitude='4'>") + uuid + QStringLiteral("</association>"
            "</associations></osm>"));
        const RkAreaAssociationIdList read = RkAreaAssociationIdList::createFromXml(twice);
        QCOMPARE(read.linkIds().size(), 1);
        QCOMPARE(read.linkedGeoPosition(RkAreaAssociationId(uuid)), RkGeoPosition(3, 4));
    }
};

RK_REGISTER_TEST(TestRkAreaAssociationId)
#include "TestRkAreaAssociationId.moc"
