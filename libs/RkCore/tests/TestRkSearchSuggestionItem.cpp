#include <QJsonDocument>
#include <QTest>
#include <QUrl>

#include "RkSearchSuggestionItem.h"
#include "RkTestRegistry.h"

namespace {
RkSearchSuggestionItem item(const QString& type, const QString& id)
{
    RkSearchSuggestionItem result;
    result.setSuggestion(QStringLiteral("Urlaub"));
    result.setType(type);
    result.setId(id);
    return result;
}
} // namespace

class TestRkSearchSuggestionItem : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fromJson()
    {
        const QJsonObject json =
            QJsonDocument::fromJson(R"({"suggest":"Rom","id":9,"type":"location"})").object();
        const RkSearchSuggestionItem place(json);
        QCOMPARE(place.suggestion(), QStringLiteral("Rom"));
        QVERIFY(place.id().isEmpty());
        QCOMPARE(place.type(), QStringLiteral("location"));
        QCOMPARE(place.externalResourceUrlSubPath(), QStringLiteral("locations//allPhotos"));

        const RkSearchSuggestionItem album(
            QJsonDocument::fromJson(R"({"suggest":"Sommer","id":"17","type":"album"})").object());
        QCOMPARE(album.id(), QStringLiteral("17"));
        const RkSearchSuggestionItem nothing(QJsonObject{});
        QVERIFY(nothing.suggestion().isEmpty() && nothing.id().isEmpty() && nothing.type().isEmpty());
    }

    void kinds_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("fullText");
        QTest::addColumn<QString>("readable");
        QTest::addColumn<QString>("path");
        QTest::newRow("album") << "album" << "17" << false << "Sammlung" << "photoAlbums/17/allPhotos";
        QTest::newRow("event") << "event" << "3" << false << "Ereignis" << "photoEvents/3/allPhotos";
        QTest::newRow("person") << "faces" << "5" << false << "Person" << "faces/clusters/5/allPhotos";
        QTest::newRow("place") << "location" << "9" << false << "Ort" << "locations/9/allPhotos";
        QTest::newRow("object") << "tags" << "car" << false << "Objekt" << "tags/car/allPhotos";
        QTest::newRow("photo") << "photo" << "1" << true << "Foto" << "photos/search/fulltext";
        QTest::newRow("plain") << "" << "1" << true << "" << "photos/search/fulltext";
        QTest::newRow("unknown kind") << "video" << "2" << false << "video" << "video/2/allPhotos";
        // An id from the service never adds path segments or a query.
        QTest::newRow("hostile id") << "album" << "../../account?x=1#y" << false << "Sammlung"
                                    << "photoAlbums/..%2F..%2Faccount%3Fx%3D1%23y/allPhotos";
        QTest::newRow("hostile person id") << "faces" << "a/b" << false << "Person"
                                           << "faces/clusters/a%2Fb/allPhotos";
    }
    void kinds()
    {
        QFETCH(QString, type);
        QFETCH(QString, id);
        QFETCH(bool, fullText);
        QFETCH(QString, readable);
        QFETCH(QString, path);
        const RkSearchSuggestionItem suggestion = item(type, id);
        QCOMPARE(suggestion.isFullTextSearch(), fullText);
        QCOMPARE(suggestion.humanReadableType(), readable);
        QCOMPARE(suggestion.externalResourceUrlSubPath(), path);
    }

    void encodedIdStaysOneSegment()
    {
        QUrl url(QStringLiteral("https://photos.example.org/api/v1/"));
        url = url.resolved(QUrl(item(QStringLiteral("album"), QStringLiteral("../x?y")).externalResourceUrlSubPath()));
        QCOMPARE(url.path(QUrl::FullyEncoded), QStringLiteral("/api/v1/photoAlbums/..%2Fx%3Fy/allPhotos"));
        QVERIFY(!url.hasQuery());
    }

    void prefixes()
    {
        QCOMPARE(RkSearchSuggestionItem::mapTypeToAPIUrlPrefix(QStringLiteral("album")),
                 QStringLiteral("photoAlbums"));
        QCOMPARE(RkSearchSuggestionItem::mapTypeToAPIUrlPrefix(QStringLiteral("faces")), QStringLiteral("faces"));
        QCOMPARE(RkSearchSuggestionItem::mapTypeToAPIUrlPrefix(QStringLiteral("tags")), QStringLiteral("tags"));
        QCOMPARE(RkSearchSuggestionItem::mapTypeToAPIUrlPrefix(QStringLiteral("x")), QStringLiteral("x"));
    }

    void equalityAndPreview()
    {
        RkSearchSuggestionItem a = item(QStringLiteral("album"), QStringLiteral("1"));
        RkSearchSuggestionItem b = item(QStringLiteral("album"), QStringLiteral("1"));
        QImage red(2, 2, QImage::Format_RGB32);
        red.fill(Qt::red);
        b.setPreview(red);
        QVERIFY(a == b);
        QCOMPARE(b.preview(), red);
        QVERIFY(a.preview().isNull());
        QVERIFY(a != item(QStringLiteral("event"), QStringLiteral("1")));
        QVERIFY(a != item(QStringLiteral("album"), QStringLiteral("2")));

        int calls = 0;
        QImage blue(3, 3, QImage::Format_RGB32);
        blue.fill(Qt::blue);
        a.setPreview(red);
        a.setImageAcquierer([&] {
            ++calls;
            return blue;
        });
        QCOMPARE(a.preview(), blue); // the acquirer wins over the stored preview
        QCOMPARE(calls, 1);
        const RkSearchSuggestionItem copy = a; // copying asks the acquirer once
        QCOMPARE(calls, 2);
        QCOMPARE(copy.preview(), blue); // and the copy keeps the acquirer
        QCOMPARE(calls, 3);
        RkSearchSuggestionItem assigned;
        assigned = a;
        QCOMPARE(calls, 4);
        QVERIFY(assigned == a);

        const QVariant variant = QVariant::fromValue(b);
        QCOMPARE(variant.metaType().name(), "RkSearchSuggestionItem");
        QCOMPARE(variant.value<RkSearchSuggestionItem>(), b);
    }
};

RK_REGISTER_TEST(TestRkSearchSuggestionItem)
#include "TestRkSearchSuggestionItem.moc"
