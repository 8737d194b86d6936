#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>

#include "RkDocumentTextFormatImpl.h"
#include "RkTestRegistry.h"
#include "RkTextFormat.h"

namespace {
RkDistance units(double value)
{
    return RkDistance(value, UNIT_PIXEL);
}
} // namespace

class TestRkDocumentTextFormat : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void attachingPushesFieldsIntoDocument()
    {
        QTextDocument document;
        RkTextFormat plain;
        plain.setFontPointSize(19);
        plain.setIndentMargin(units(12.5));
        plain.setLetterSpacing(units(6));
        plain.setOutlineConfig(RkOutlineConfig(Qt::red, units(2)));
        const RkTextFormat bound(&document, plain);
        QCOMPARE(document.defaultFont().pointSize(), 19);
        QCOMPARE(document.rootFrame()->frameFormat().margin(), 13.0);
        QCOMPARE(bound.indentMargin(), units(13));
        QCOMPARE(bound.letterSpacing(), units(6));
        QCOMPARE(bound.outlineConfig(), RkOutlineConfig(Qt::red, units(2)));
    }

    void colourFollowsEmptyDocument()
    {
        QTextDocument document;
        RkTextFormat bound(&document, RkTextFormat());
        QVERIFY(bound.setFGColor(Qt::red));
        QCOMPARE(bound.fgColor(), QColor(Qt::red));
        QCOMPARE(document.firstBlock().blockFormat().foreground().color(), QColor(Qt::red));

        QTextCursor(&document).insertText(QStringLiteral("Hallo"));
        RkTextFormat copy = bound;
        copy.setFGColor(Qt::blue); // the copy clones the binding; the field answers now
        QCOMPARE(copy.fgColor(), QColor(Qt::blue));
    }

    void fontLosesUnderline()
    {
        QTextDocument document;
        RkTextFormat bound(&document, RkTextFormat());
        QFont font = bound.font();
        font.setUnderline(true);
        QVERIFY(bound.setFont(font));
        QVERIFY(!document.defaultFont().underline());
        QVERIFY(bound.setFont(font)); // the document's font never equals an underlined one
    }

    void marginsRoundHalfAway_data()
    {
        QTest::addColumn<double>("margin");
        QTest::addColumn<double>("frame");
        QTest::newRow("12.5") << 12.5 << 13.0;
        QTest::newRow("-12.5") << -12.5 << -13.0;
        QTest::newRow("12.4") << 12.4 << 12.0;
    }

    void marginsRoundHalfAway()
    {
        QFETCH(double, margin);
        QTextDocument document;
        RkTextFormat bound(&document, RkTextFormat());
        bound.setIndentMargin(units(margin));
        QTEST(document.rootFrame()->frameFormat().margin(), "frame");
    }

    void withoutDocument()
    {
        RkDocumentTextFormatImpl impl;
        QCOMPARE(impl.indentMargin(), units(0));
        QVERIFY(!impl.setIndentMargin(units(4)));
        impl.attachToDocument(); // nothing to push into
        QCOMPARE(impl.outlineConfig(), RkOutlineConfig());
    }

    void zeroWidthPenGivesField()
    {
        QTextDocument document;
        document.setPlainText(QStringLiteral("abc"));
        RkTextFormat plain;
        plain.setOutlineConfig(RkOutlineConfig(Qt::transparent, units(10)));
        const RkTextFormat bound(&document, plain);
        // An invisible outline goes to the document as an empty pen.
        QCOMPARE(bound.outlineConfig(), RkOutlineConfig(Qt::transparent, units(10)));
    }

    void detaching()
    {
        QTextDocument document;
        document.setPlainText(QStringLiteral("abc"));
        RkTextFormat plain;
        plain.setFGColor(Qt::green);
        RkTextFormat bound(&document, plain);
        QFont font = document.defaultFont();
        font.setPointSize(33);
        document.setDefaultFont(font);
        QTextFrameFormat frame = document.rootFrame()->frameFormat();
        frame.setMargin(21);
        document.rootFrame()->setFrameFormat(frame);

        const RkTextFormat detached = bound.detachedFromDocument();
        document.setDefaultFont(QFont());
        QCOMPARE(detached.font().pointSize(), 33);
        QCOMPARE(detached.indentMargin(), units(21));
        QCOMPARE(detached.fgColor(), QColor(Qt::green));
        QCOMPARE(bound.font().pointSize(), QFont().pointSize());
    }
};

RK_REGISTER_TEST(TestRkDocumentTextFormat)
#include "TestRkDocumentTextFormat.moc"
