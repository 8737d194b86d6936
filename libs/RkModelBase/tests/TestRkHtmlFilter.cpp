#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "RkDirectoryConfig.h"
#include "RkFontCreator.h"
#include "RkFontTester.h"
#include "RkHtmlFilter.h"
#include "RkTestRegistry.h"

class TestRkHtmlFilter : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir myDir;

    static QString standard()
    {
        return QStringLiteral("font-family:'%1'").arg(RkFontCreator::instance()->defaultFontFamily());
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(myDir.isValid());
        QVERIFY(RkDirectoryConfig::instance()->setResourcePath(myDir.path()));
        QFile file(myDir.filePath(QStringLiteral("fonts-x11.xml")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<fonts><good><f>Good Family</f></good><bad><f>Bad Family</f><f>Bad+Font</f></bad></fonts>");
        file.close();
        RkFontTester::instance()->loadDetectedFonts();
    }

    void steps_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("expected");
        QTest::newRow("heading") << "<H2 class=\"x\">Title</H2>" << "<p class=\"x\">Title</p>";
        QTest::newRow("image") << "a<IMG SRC=\"x.png\">b" << "a&nbsp;b";
        QTest::newRow("pixels with semicolon") << "font-size:12px;" << "font-size:12pt;";
        QTest::newRow("pixels without semicolon") << "font-size:12px\"" << "font-size:12px\"";
        QTest::newRow("link") << "<a href=\"http://x\">text</A>" << "text";
        QTest::newRow("link after tab") << "<a\thref=\"http://x\">text</a>" << "text";
        QTest::newRow("anchor-like tag stays") << "<abbr>x</abbr>" << "<abbr>x</abbr>";
        QTest::newRow("bad font") << "<span style=\"font-family:'Bad Family'\">x</span>"
                                  << "<span style=\"\">x</span>";
        QTest::newRow("bad font with plus") << "<span style=\"font-family:'Bad+Font'\">x</span>"
                                            << "<span style=\"\">x</span>";
        QTest::newRow("good font stays") << "<span style=\"font-family:'Good Family'\">x</span>"
                                         << "<span style=\"font-family:'Good Family'\">x</span>";
        QTest::newRow("control characters")
            << QString::fromUtf8("a\tb\nc\x01\x0b\x1f" "d\U0001F600\xef\xb8\x8f" "e") << "a\tb\ncde";
    }

    void steps()
    {
        QFETCH(QString, html);
        QTEST(RkHtmlFilter::filterClipboardText(html), "expected");
    }

    void unknownFontsBecomeStandard()
    {
        const QString html = QStringLiteral("<span style=\"font-family:'Unknown One'\">a</span>"
                                            "<span style=\"font-family:'Good Family'\">b</span>"
                                            "<span style=\"font-family:'Unknown One'\">c</span>");
        QCOMPARE(RkHtmlFilter::unavailableFonts(html),
                 QStringList({QStringLiteral("Unknown One"), QStringLiteral("Unknown One")}));
        const QString filtered = RkHtmlFilter().filter(html);
        QCOMPARE(filtered.count(standard()), 2);
        QVERIFY(filtered.contains(QLatin1String("font-family:'Good Family'")));
    }

    // A family name is a name, never a pattern that reaches other fonts.
    void familyNamesAreLiteral()
    {
        const QString html = QStringLiteral("<span style=\"font-family:'Good Family'\">b</span>");
        QCOMPARE(RkHtmlFilter::replaceUnavailableFontsWithStandardFont(html, {QStringLiteral(".*")}), html);
        QCOMPARE(RkHtmlFilter::replaceUnavailableFontsWithStandardFont(html, {QStringLiteral("Good Family")}),
                 QStringLiteral("<span style=\"%1\">b</span>").arg(standard()));
    }

    void dialogFont()
    {
        QCOMPARE(RkHtmlFilter::filterClipboardText(QStringLiteral("font-family:'MS Shell Dlg 2'")), standard());
    }
};

RK_REGISTER_TEST(TestRkHtmlFilter)
#include "TestRkHtmlFilter.moc"
