#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <atomic>

#include "RkRenderingRule.h"
#include "RkRenderingRuleModem.h"
#include "RkTestRegistry.h"

namespace {
const char* const FATAL_CHILD = "RK_RENDERING_RULE_FATAL_CHILD";

int numberOf(const QPainter& painter)
{
    return RkRenderingRuleModem::hint2Int(painter.renderHints());
}
} // namespace

class TestRkRenderingRule : public QObject
{
    Q_OBJECT

    QImage myImage{8, 8, QImage::Format_ARGB32_Premultiplied};

private Q_SLOTS:
    // First, so that it sees the numbers of a fresh modem.
    void numbersInOrderOfFirstUse()
    {
        QCOMPARE(RkRenderingRuleModem::instance()->findInEncodingTable(RkRenderingRule()), 0);
        const RkRenderingRule first(RENDER_THUMBNAIL);
        QCOMPARE(RkRenderingRuleModem::instance()->findInEncodingTable(first), 1);
        const RkRenderingRule sameValue("render_thumbnail");
        QCOMPARE(RkRenderingRuleModem::instance()->findInEncodingTable(sameValue), 1);
        QCOMPARE(RkRenderingRuleModem::instance()->findInEncodingTable(RkRenderingRule(RENDER_WARNINGS)), 2);
        QCOMPARE(sameValue.createRenderHints().toInt(), 1 << 10);
    }

    void keywordTable()
    {
        QCOMPARE(RkRenderingRule(RENDER_GRID).toInt(), Q_INT64_C(8589934592));
        QCOMPARE(RkRenderingRule(RENDER_EMPTY_PLACEHOLDERS).toInt(), Q_INT64_C(1024));
        QCOMPARE(RkRenderingRule(RENDER_GRID).encode(), QString("RENDER_GRID"));
        QCOMPARE(RkRenderingRule(RENDER_NONE).encode(), QString("RENDER_NONE"));
        const RkRenderingRule read(" render_grid, RENDER_forceOutlineText ,RENDER_TextAntialiasing");
        QCOMPARE(read.toInt(), qint64(RENDER_GRID | RENDER_ForceOutlineText | RENDER_TextAntialiasing));
        // Bits ascending: the direct rules come first although they are last in the table.
        QCOMPARE(read.encodeCSV(), QString("RENDER_TextAntialiasing, RENDER_ForceOutlineText, RENDER_GRID"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^undecodable:.*"));
        QCOMPARE(RkRenderingRule(RkRenderingRule().decodeOneElement("RENDER_NOTHING")).toInt(), qint64(0));
        QCOMPARE(RkRenderingRule(QString("RENDER_NOTHING")).toInt(), qint64(0));
        QCOMPARE(RkRenderingRule().allKnownKeywords().size(), 28);
    }

    void freshPainterDecodesAsNone()
    {
        const QPainter idle;
        QCOMPARE(RkRenderingRule::decodeFrom(idle), RkRenderingRule(RENDER_NONE));
        QPainter painter(&myImage);
        QCOMPARE(RkRenderingRule::decodeFrom(painter), RkRenderingRule(RENDER_NONE));
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform
                               | QPainter::LosslessImageRendering);
        QCOMPARE(RkRenderingRule::decodeFrom(&painter), RkRenderingRule(RENDER_NONE));
        QCOMPARE(RkRenderingRule::decodeFrom(static_cast<QPainter*>(nullptr)), RkRenderingRule(RENDER_NONE));
    }

    void encodeKeepsThePaintersOwnHints()
    {
        QPainter painter(&myImage);
        painter.setRenderHint(QPainter::Antialiasing);
        const int before = painter.renderHints().toInt();
        const RkRenderingRule rule(RENDER_HELP_RECTS);
        rule.encodeIn(painter);
        QCOMPARE(RkRenderingRule::decodeFrom(painter), rule);
        QVERIFY(numberOf(painter) >= 1);
        QCOMPARE(painter.renderHints().toInt() & 0x3FF, before);
    }

    void directRulesReachThePainterAsHintBits()
    {
        const RkRenderingRule rule(qint64(RENDER_AREAS | RENDER_ForceOutlineText));
        QCOMPARE(rule.directQPainterRenderHints().toInt(), 0x200);
        QCOMPARE(rule.onlyQPainterRenderHints().toInt(), 0x200);
        const RkRenderingRule all(
            qint64(RENDER_TextAntialiasing | RENDER_NoSpellCheckUnderline | RENDER_ForceOutlineText | RENDER_GRID));
        QCOMPARE(all.directQPainterRenderHints().toInt(), 0x302);
        QCOMPARE(RkRenderingRule(RENDER_GRID).directQPainterRenderHints().toInt(), 0);

        QPainter painter(&myImage);
        painter.setRenderHints(QPainter::RenderHints(), false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        RkRenderingRuleModem::instance()->encodeIn(painter, rule);
        QVERIFY(painter.renderHints().toInt() & 0x200);
        QCOMPARE(painter.renderHints().toInt() & 0x100, 0);
        QCOMPARE(RkRenderingRule::decodeFrom(painter), rule);
    }

    void wideRulesComeBackWhole_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::newRow("grid") << qint64(RENDER_GRID);
        QTest::newRow("grid and subtitles") << qint64(RENDER_GRID | RENDER_SUBTITLES | RENDER_SMART_GUIDES);
        QTest::newRow("everything") << qint64(0x3FFFFFC00LL | 0x302);
    }
    void wideRulesComeBackWhole()
    {
        QFETCH(qint64, value);
        QPainter painter(&myImage);
        RkRenderingRule(value).encodeIn(&painter);
        QCOMPARE(RkRenderingRule::decodeFrom(painter).toInt(), value);
    }

    void highNumbersSurviveTheUnsignedWord()
    {
        const QPainter::RenderHints hints = RkRenderingRuleModem::int2Hint(4194303);
        QCOMPARE(quint32(hints.toInt()), quint32(0xFFFFFC00));
        QCOMPARE(RkRenderingRuleModem::hint2Int(hints | QPainter::Antialiasing), 4194303);
    }

    void concurrentEncodingGivesOneNumberPerRule()
    {
        std::atomic<bool> failed{false};
        QList<QThread*> threads;
        for (int t = 0; t < 8; ++t) {
            threads.append(QThread::create([&failed] {
                QImage image(4, 4, QImage::Format_ARGB32_Premultiplied);
                for (int i = 0; i < 200; ++i) {
                    const RkRenderingRule rule(qint64(i % 40) << 40 | RENDER_AREAS);
                    QPainter painter(&image);
                    rule.encodeIn(painter);
                    if (RkRenderingRule::decodeFrom(painter) != rule)
                        failed = true;
                }
            }));
            threads.last()->start();
        }
        for (QThread* thread : threads) {
            QVERIFY(thread->wait(30000));
            delete thread;
        }
        QVERIFY(!failed);
        QSet<int> numbers;
        for (int i = 0; i < 40; ++i)
            numbers.insert(RkRenderingRuleModem::instance()->findInEncodingTable(
                RkRenderingRule(qint64(i) << 40 | RENDER_AREAS)));
        QCOMPARE(numbers.size(), 40);
    }

    void debugOutputIsTheKeywordText()
    {
        QString text;
        QDebug(&text) << RkRenderingRule(qint64(RENDER_HELP_RECTS | RENDER_AREAS));
        QCOMPARE(text.trimmed(), QString("\"RENDER_HELP_RECTS, RENDER_AREAS\""));
    }

    void decodingAnUnissuedNumberIsFatal()
    {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(FATAL_CHILD, "1");
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {"TestRkRenderingRule", "fatalChild"});
        QVERIFY(child.waitForFinished(30000));
        QVERIFY(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0);
        const QString output = QString::fromLocal8Bit(child.readAllStandardError() + child.readAllStandardOutput());
        QVERIFY2(output.contains("must have been written before") && output.contains("4000"), qPrintable(output));
    }

    // Only as the child process of decodingAnUnissuedNumberIsFatal.
    void fatalChild()
    {
        if (qEnvironmentVariableIsEmpty(FATAL_CHILD))
            QSKIP("runs only as a child process");
        RkRenderingRuleModem::instance()->fromRenderHints(RkRenderingRuleModem::int2Hint(4000));
    }
};

RK_REGISTER_TEST(TestRkRenderingRule)
#include "TestRkRenderingRule.moc"
