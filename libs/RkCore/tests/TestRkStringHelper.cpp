#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QtConcurrent>

#include "RkStringHelper.h"
#include "RkTestRegistry.h"

class TestRkStringHelper : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void numberAwareLessThan_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("less");
        QTest::newRow("2 before 10") << "Page 2" << "Page 10" << true;
        QTest::newRow("10 after 2") << "Page 10" << "Page 2" << false;
        QTest::newRow("02 before 2") << "x02" << "x2" << true;
        QTest::newRow("2 not before 02") << "x2" << "x02" << false;
        QTest::newRow("007 before 7") << "007" << "7" << true;
        // Whole non-digit runs compare first: "a" is a prefix of "ab", so a5 sorts before ab.
        QTest::newRow("a5 before ab") << "a5" << "ab" << true;
        QTest::newRow("ab not before a5") << "ab" << "a5" << false;
        // Where one text has a letter and the other a number, the empty digit run counts as 0.
        QTest::newRow("letter before number") << "b" << "5" << true;
        QTest::newRow("number not before letter") << "5" << "b" << false;
        QTest::newRow("letter before 0 by run length") << "x" << "0" << true;
        QTest::newRow("a before a1") << "a" << "a1" << true;
        QTest::newRow("prefix first") << "Album" << "Album x" << true;
        QTest::newRow("empty first") << "" << "a" << true;
        QTest::newRow("nothing before empty") << "a" << "" << false;
        QTest::newRow("equal") << "Page 7" << "Page 7" << false;
        QTest::newRow("case sensitive") << "B" << "a" << true;
        QTest::newRow("later run decides") << "v1.10" << "v1.9" << false;
        QTest::newRow("beyond signed range") << "n3000000000" << "n4000000000" << true;
        QTest::newRow("beyond signed range reversed") << "n4000000000" << "n3000000000" << false;
        QTest::newRow("beyond unsigned counts 0") << "n99999999999" << "n1" << true;
        QTest::newRow("other digits") << QString::fromUtf8("p\u0663") << QString::fromUtf8("p\u0664") << false;
    }
    void numberAwareLessThan()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, less);
        QCOMPARE(RkStringHelper::numberAwareLessThan(a, b), less);
    }

    void digitRuns()
    {
        QCOMPARE(RkStringHelper::digitsAtFront(QString("123abc4")), QString("123"));
        QCOMPARE(RkStringHelper::digitsAtFront(QString("abc")), QString());
        QCOMPARE(RkStringHelper::nonDigitsAtFront(QString("abc4")), QString("abc"));
        // Decimal digits of other scripts count as digits.
        QCOMPARE(RkStringHelper::digitsAtFront(QString::fromUtf8("\u0661\u0662x")), QString::fromUtf8("\u0661\u0662"));
        QCOMPARE(RkStringHelper::nonDigitsAtFront(QString::fromUtf8("x\u0661")), QString("x"));
    }

    void productNames_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("less");
        QTest::newRow("9 cm before 10 cm") << "9 cm" << "10 cm" << true;
        QTest::newRow("10 cm after 9 cm") << "10 cm" << "9 cm" << false;
        QTest::newRow("9 cm before 9 dm") << "9 cm" << "9 dm" << true;
        QTest::newRow("equal rests") << "9 cm" << "9 cm" << false;
        QTest::newRow("same prefix by number") << "Wall 40x20" << "Wall 300x20" << true;
        QTest::newRow("same prefix numbers only") << "Wall 30x99" << "Wall 30x20" << false;
        QTest::newRow("different prefixes whole text") << "Wall 30" << "Desk 10" << false;
        QTest::newRow("number against none") << "10 Poster" << "Album" << true;
        QTest::newRow("none against number") << "Album" << "10 Poster" << false;
        QTest::newRow("rest ends at the line") << "5 a\nz" << "5 a\nb" << false;
    }
    void productNames()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, less);
        QCOMPARE(RkStringHelper::numberAwareProductNameLessThan(a, b), less);
    }

    void sortingListsNaturally()
    {
        QStringList pages{"Page 10", "Page 2", "Page 1", "Page 02"};
        std::sort(pages.begin(), pages.end(), RkStringHelper::numberAwareLessThan);
        QCOMPARE(pages, QStringList({"Page 1", "Page 02", "Page 2", "Page 10"}));
        QStringList again{"Page 10", "Page 2", "Page 1", "Page 02"};
        RkStringHelper::numberAwareSort(again);
        QCOMPARE(again, pages);
    }

    // The sorts that take each text apart once give the order of the comparisons.
    void sortsAgreeWithTheComparisons()
    {
        QStringList texts{"Page 2", "Page 10", "x02", "x2", "007", "7", "a5", "ab", "b", "5", "x", "0", "a", "a1",
                          "Album", "Album x", "", "Page 7", "B", "v1.10", "v1.9", "n3000000000", "n4000000000",
                          "n99999999999", "n1", QString::fromUtf8("p\u0663"), QString::fromUtf8("p\u0664"),
                          "9 cm", "10 cm", "9 dm", "Wall 40x20", "Wall 300x20", "Wall 30x99", "Wall 30x20",
                          "Wall 30", "Desk 10", "10 Poster", "5 a\nz", "5 a\nb", "10 cm 5", "Poster 12x7 cm Seite 3"};
        for (int i = 0; i < 300; ++i)
            texts.append(QStringLiteral("Poster %1x%2 cm Seite %3").arg(10 + (i * 7) % 90).arg(20 + i % 13).arg(i));

        QStringList expected = texts;
        std::stable_sort(expected.begin(), expected.end(), RkStringHelper::numberAwareLessThan);
        QStringList sorted = texts;
        RkStringHelper::numberAwareSort(sorted);
        QCOMPARE(sorted, expected);

        expected = texts;
        std::stable_sort(expected.begin(), expected.end(), RkStringHelper::numberAwareProductNameLessThan);
        sorted = texts;
        RkStringHelper::numberAwareProductNameSort(sorted);
        QCOMPARE(sorted, expected);

        QStringList empty;
        RkStringHelper::numberAwareSort(empty);
        QVERIFY(empty.isEmpty());
    }

    void hidePasswords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("masked");
        QTest::newRow("json") << "{\"user\": \"u\", \"password\": \"geheim\"}" << "{\"user\": \"u\", \"password\": \" XXX \"}";
        QTest::newRow("several") << "\"password\": \"a\", \"password\": \"b\", \"newPassword\": \"c\""
                                 << "\"password\": \" XXX \", \"password\": \" XXX \", \"newPassword\": \" XXX \"";
        QTest::newRow("compact json") << "{\"password\":\"geheim\",\"newPassword\":\"neu\"}"
                                      << "{\"password\": \" XXX \",\"newPassword\": \" XXX \"}";
        QTest::newRow("other case") << "{\"Password\": \"geheim\", \"NEWPASSWORD\": \"x\"}"
                                    << "{\"Password\": \" XXX \", \"NEWPASSWORD\": \" XXX \"}";
        QTest::newRow("escaped quote") << "{\"password\": \"ge\\\"heim\"}" << "{\"password\": \" XXX \"}";
        QTest::newRow("xml element") << "<a><pwd>geheim</pwd></a>" << "<a><pwd> XXX </pwd></a>";
        QTest::newRow("xml element upper") << "<PWD>geheim</PWD>" << "<PWD> XXX </PWD>";
        QTest::newRow("xml attribute") << "<login user=\"u\" password=\"geheim\"/>"
                                       << "<login user=\"u\" password=\" XXX \"/>";
        QTest::newRow("xml attribute spaced") << "<login Password = 'geheim'/>" << "<login Password=\" XXX \"/>";
        QTest::newRow("nothing to hide") << "{\"user\": \"u\", \"passwd_hint\": \"x\"}" << "{\"user\": \"u\", \"passwd_hint\": \"x\"}";
        QTest::newRow("empty") << "" << "";
    }
    void hidePasswords()
    {
        QFETCH(QString, text);
        QFETCH(QString, masked);
        QCOMPARE(RkStringHelper::hidePasswords(text), masked);
    }

    void hidePasswordsFromManyThreads()
    {
        const QString request = "{\"password\":\"geheim\"} <pwd>x</pwd>";
        QList<int> runs(64);
        const QList<QString> results = QtConcurrent::blockingMapped(
            runs, [&](int) { return RkStringHelper::hidePasswords(request); });
        for (const QString& result : results)
            QCOMPARE(result, QString("{\"password\": \" XXX \"} <pwd> XXX </pwd>"));
    }

    void hideSensitiveText()
    {
        QCOMPARE(RkStringHelper::hideSensitiveText("<defaulting_user>1</defaulting_user><risky_user>0</risky_user>"),
                 QString("<default>1</default><attribute_0>0</attribute_0>"));
        QCOMPARE(RkStringHelper::hideSensitiveText("<Risky_user>"), QString("<Risky_user>"));
    }

    void removeNonXMLCharacters()
    {
        QTest::ignoreMessage(QtWarningMsg, "removing character \"U+0009\"");
        QTest::ignoreMessage(QtWarningMsg, "removing character \"U+000a\"");
        QTest::ignoreMessage(QtWarningMsg, "removing character \"U+000d\"");
        QTest::ignoreMessage(QtWarningMsg, "removing character \"U+001f\"");
        QCOMPARE(RkStringHelper::removeNonXMLCharacters(QString("a\tb\nc\rd") + QChar(0x1f) + QString::fromUtf8("\u00e4 ")),
                 QString::fromUtf8("abcd\u00e4 "));
        QCOMPARE(RkStringHelper::removeNonXMLCharacters(QString()), QString());
    }

    void removeDates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("iso date") << "2023-05-12 Garda" << "Garda";
        QTest::newRow("german date") << "12.05.2023 Birthday" << "Birthday";
        QTest::newRow("day and month") << "Wedding 24.12." << "Wedding";
        QTest::newRow("time") << "10:30 Meeting" << "Meeting";
        QTest::newRow("serial number") << "IMG 12345" << "IMG";
        QTest::newRow("leading number") << "100 Days" << "Days";
        QTest::newRow("ordinal stays") << "1. Birthday" << "1. Birthday";
        QTest::newRow("year stays") << "Summer 2019" << "Summer 2019";
        QTest::newRow("apostrophe year") << "Party 12/'19" << "Party";
        QTest::newRow("only a date") << "2019_07_04" << "";
        QTest::newRow("blanks collapse") << "Trip  2019-07-04   to   Rome" << "Trip to Rome";
    }
    void removeDates()
    {
        QFETCH(QString, text);
        QFETCH(QString, title);
        QCOMPARE(RkStringHelper::removeDates(text), title);
    }

    void insertLineBreaks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("wrapped");
        QTest::newRow("two lines") << "aaa bbb ccc" << 10 << "aaa bbb\nccc";
        QTest::newRow("exactly width") << "aaa bbbbb" << 10 << "aaa bbbbb";
        QTest::newRow("long word alone") << "a verylongword b" << 5 << "a\nverylongword\nb";
        QTest::newRow("rewrapped") << "aaa\nbbb\t ccc" << 20 << "aaa bbb ccc";
        QTest::newRow("width 0") << "a b c" << 0 << "a\nb\nc";
        QTest::newRow("negative width") << "a b" << -3 << "a\nb";
        QTest::newRow("no words") << " \n " << 10 << "";
    }
    void insertLineBreaks()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QString, wrapped);
        QCOMPARE(RkStringHelper::insertLineBreaks(text, width), wrapped);
    }

    void smallConversions()
    {
        QCOMPARE(RkStringHelper::boolToString(true), QString("yes"));
        QCOMPARE(RkStringHelper::boolToString(false), QString("no"));
        QCOMPARE(RkStringHelper::intToSuperScript(1), QString(QChar(0x00B9)));
        QCOMPARE(RkStringHelper::intToSuperScript(3), QString(QChar(0x00B3)));
        QCOMPARE(RkStringHelper::intToSuperScript(4), QString(QChar(0x2074)));
        QCOMPARE(RkStringHelper::intToSuperScript(9), QString(QChar(0x2079)));
        QCOMPARE(RkStringHelper::intToSuperScript(0), QString("0"));
        QCOMPARE(RkStringHelper::intToSuperScript(10), QString("10"));
        QCOMPARE(RkStringHelper::intToSuperScript(-2), QString("-2"));
        const QList<QPair<int, QString>> letters{{0, "A"}, {25, "Z"}, {26, "BA"}, {27, "BB"}, {675, "ZZ"}, {676, "BAA"}};
        for (const auto& [number, text] : letters)
            QCOMPARE(RkStringHelper::intToString(number), text);
        QCOMPARE(RkStringHelper::intToString(-1), QString());
    }

    void removing()
    {
        QCOMPARE(RkStringHelper::removeFirstOccurrence("a-b-c", "-"), QString("ab-c"));
        QCOMPARE(RkStringHelper::removeLastOccurrence("a-b-c", "-"), QString("a-bc"));
        QCOMPARE(RkStringHelper::removeFirstOccurrence("abc", "B"), QString("abc"));
        QCOMPARE(RkStringHelper::removeLastOccurrence("abc", "x"), QString("abc"));
        QCOMPARE(RkStringHelper::removeUntil("abc:def", ":"), QString("def"));
        QCOMPARE(RkStringHelper::removeUntil("abc:def:g", ":"), QString("def:g"));
        QCOMPARE(RkStringHelper::removeUntil("abc", ":"), QString());
        // Only the separator's first character goes.
        QCOMPARE(RkStringHelper::removeUntil("ab--cd", "--"), QString("-cd"));
    }

    void htmlList()
    {
        QCOMPARE(RkStringHelper::toHtmlList({"eins", "zwei"}), QString("<ul><li>eins</li><li>zwei</li></ul>"));
        QCOMPARE(RkStringHelper::toHtmlList({}), QString("<ul></ul>"));
        QCOMPARE(RkStringHelper::toHtmlList({"<b>A & B</b>"}), QString("<ul><li>&lt;b&gt;A &amp; B&lt;/b&gt;</li></ul>"));
        // A placeholder inside an item is not filled by the next one.
        QCOMPARE(RkStringHelper::toHtmlList({"%1", "x"}), QString("<ul><li>%1</li><li>x</li></ul>"));
    }

    void lists()
    {
        QCOMPARE(RkStringHelper::convertToStringList(QList<int>{1, -2}), QStringList({"1", "-2"}));
        QCOMPARE(RkStringHelper::convertToIntList(QString("1,,x,3")), QList<int>({1, 3}));
        QCOMPARE(RkStringHelper::convertToIntList(QString("")), QList<int>());
        QCOMPARE(RkStringHelper::convertToIntList(QStringList{"7", "99999999999", "-4", "0x10"}), QList<int>({7, -4}));
        QCOMPARE(RkStringHelper::stringListToIntList(QStringList{"5", "a"}), QList<int>({5}));
        QCOMPARE(RkStringHelper::simplified({"  a   b ", "", " \t", "c"}), QStringList({"a b", "c"}));
        QCOMPARE(RkStringHelper::uniqueSorted({"b", "a", "B", "b"}), QStringList({"B", "a", "b"}));
        const QStringList models = RkStringHelper::uniqueAndCaseInsensitveSorted({"nikon", "Canon", "b", "nikon"});
        QCOMPARE(models, QStringList({"b", "Canon", "nikon"}));
        QVERIFY(caseInsensitiveLessThan("a", "B"));
        QVERIFY(!caseInsensitiveLessThan("B", "a"));

        const QList<QUrl> urls{QUrl::fromLocalFile("/tmp/a b.jpg"), QUrl("https://x.example/p?q=1")};
        QCOMPARE(RkStringHelper::convertToStringList(urls, true), QStringList({"/tmp/a b.jpg", QString()}));
        QCOMPARE(RkStringHelper::convertToStringList(urls, false),
                 QStringList({"file:///tmp/a b.jpg", "https://x.example/p?q=1"}));
        const QFileInfoList files{QFileInfo("/tmp/x"), QFileInfo("/y/z")};
        QCOMPARE(RkStringHelper::convertToStringList(files), QStringList({"/tmp/x", "/y/z"}));
    }

    void operators()
    {
        const QStringList list{"a", "b"};
        QCOMPARE(list + QString("!"), QString("a\nb!"));
        QCOMPARE(QString("!") + list, QString("!a\nb"));
        const QFileInfoList files{QFileInfo("/p/1"), QFileInfo("/p/2")};
        QCOMPARE(QString("Dateien:") + files, QString("Dateien:\n/p/1\n/p/2"));
        QCOMPARE(files + QString("."), QString("/p/1\n/p/2."));
        const QList<QUrl> urls{QUrl("http://a.example/"), QUrl("http://b.example/")};
        QCOMPARE(QString("URLs:") + urls, QString("URLs:\nhttp://a.example/\nhttp://b.example/"));
        QCOMPARE(urls + QString("."), QString("http://a.example/\nhttp://b.example/."));

        QString out;
        QDebug(&out) << files;
        QCOMPARE(out, QString("\"/p/1\" \n \"/p/2\" \n "));
    }

    void writeUTF8File()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("order.txt");
        const QString text = QString::fromUtf8("Größe: 20×30\n");
        QVERIFY(RkStringHelper::writeUTF8File(path, text));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
        QCOMPARE(QString::fromUtf8(bytes), text);
        file.close();
        // Truncates what was there.
        QVERIFY(RkStringHelper::writeUTF8File(path, "x"));
        QCOMPARE(QFileInfo(path).size(), qint64(1));

        // A folder where the file must go cannot be opened.
        QVERIFY(QDir(dir.path()).mkdir("folder"));
        QVERIFY(!RkStringHelper::writeUTF8File(dir.filePath("folder"), text));
    }

    void writeUTF8FileReportsAFailedWrite()
    {
        if (!QFileInfo::exists("/dev/full"))
            QSKIP("needs /dev/full");
        // Opening succeeds; writing fails as on a full disk.
        QVERIFY(!RkStringHelper::writeUTF8File("/dev/full", QString(100000, QChar('x'))));
        QVERIFY(!RkStringHelper::writeUTF8File("/dev/full", "short"));
    }
};

RK_REGISTER_TEST(TestRkStringHelper)
#include "TestRkStringHelper.moc"
