#include <QStringRef>
#include <QTest>
#include <QtConcurrent>

#include <memory>
#include <vector>

#include "RkRegularExpression.h"
#include "RkTestRegistry.h"

class TestRkRegularExpression : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void matchFromOffsetInAllSubjectForms()
    {
        const RkRegularExpression expression("(\\d+)-(\\d+)");
        const QString subject = QStringLiteral("a 1-2 b 33-44");
        QRegularExpressionMatch m = expression.match(subject);
        QVERIFY(m.hasMatch());
        QCOMPARE(m.captured(0), QString("1-2"));
        m = expression.match(subject, 4);
        QCOMPARE(m.captured(2), QString("44"));

        const QStringRef ref(&subject, 6, 7); // "b 33-44"
        m = expression.match(ref);
        QCOMPARE(m.captured(1), QString("33"));
        m = expression.match(QStringView(subject).left(5));
        QCOMPARE(m.captured(0), QString("1-2"));

        // Anchored match type and options reach the framework.
        QVERIFY(!expression.match(subject, 0, QRegularExpression::NormalMatch,
                                  QRegularExpression::AnchorAtOffsetMatchOption)
                     .hasMatch());
        QVERIFY(expression.match(subject, 2, QRegularExpression::NormalMatch,
                                 QRegularExpression::AnchorAtOffsetMatchOption)
                    .hasMatch());
        QVERIFY(expression.match("x 12-", 0, QRegularExpression::PartialPreferCompleteMatch).hasPartialMatch());
    }

    void patternOptions()
    {
        const RkRegularExpression caseless("abc", QRegularExpression::CaseInsensitiveOption);
        QVERIFY(caseless.match("xABCx").hasMatch());
        QVERIFY(!RkRegularExpression("abc").match("xABCx").hasMatch());
    }

    void globalMatch()
    {
        const RkRegularExpression expression("\\d+");
        const QString subject = QStringLiteral("1 22 333");
        QStringList found;
        for (auto it = expression.globalMatch(subject); it.hasNext();)
            found << it.next().captured(0);
        QCOMPARE(found, QStringList({"1", "22", "333"}));
        found.clear();
        for (auto it = expression.globalMatch(QStringRef(&subject, 2, 6)); it.hasNext();)
            found << it.next().captured(0);
        QCOMPARE(found, QStringList({"22", "333"}));
        found.clear();
        for (auto it = expression.globalMatch(QStringView(subject), 3); it.hasNext();)
            found << it.next().captured(0);
        QCOMPARE(found, QStringList({"2", "333"}));
    }

    void removeAndReplace()
    {
        const RkRegularExpression digits("\\d");
        QString text = QStringLiteral("no figures");
        digits.removeFrom(text);
        QCOMPARE(text, QString("no figures"));
        text = QStringLiteral("a1b22c");
        digits.removeFrom(text);
        QCOMPARE(text, QString("abc"));

        const RkRegularExpression swap("(\\w+)=(\\w+)");
        text = QStringLiteral("key=value, a=b");
        swap.replaceIn(text, QStringLiteral("\\2:\\1"));
        QCOMPARE(text, QString("value:key, b:a"));
    }

    void sharedBetweenThreads()
    {
        static const RkRegularExpression expression("(\\w+)@(\\w+)\\.de");
        QList<QFuture<bool>> jobs;
        for (int t = 0; t < 8; ++t)
            jobs.append(QtConcurrent::run([t] {
                for (int i = 0; i < 2000; ++i) {
                    const QString name = QStringLiteral("u%1x%2").arg(t).arg(i);
                    QString text = name + QStringLiteral("@host.de");
                    if (expression.match(text).captured(1) != name)
                        return false;
                    expression.replaceIn(text, QStringLiteral("\\2"));
                    if (text != QLatin1String("host"))
                        return false;
                }
                return true;
            }));
        for (auto& job : jobs)
            QVERIFY(job.result());
    }

    // Each expression matches with its own pattern, however many one thread
    // uses in turn and however often an object's place is reused.
    void manyExpressionsInOneThread()
    {
        std::vector<std::unique_ptr<RkRegularExpression>> expressions;
        for (int n = 1; n <= 80; ++n)
            expressions.push_back(std::make_unique<RkRegularExpression>(QStringLiteral("^a{%1}$").arg(n)));
        for (int round = 0; round < 3; ++round) {
            for (int n = 1; n <= 80; ++n) {
                QVERIFY(expressions[n - 1]->match(QString(n, QLatin1Char('a'))).hasMatch());
                QVERIFY(!expressions[n - 1]->match(QString(n + 1, QLatin1Char('a'))).hasMatch());
            }
        }
        for (int n = 1; n <= 200; ++n) {
            // Made where the one before was, often at the same address.
            auto once = std::make_unique<RkRegularExpression>(QStringLiteral("^b{%1}$").arg(n));
            QVERIFY(once->match(QString(n, QLatin1Char('b'))).hasMatch());
            QVERIFY(!once->match(QString(n + 1, QLatin1Char('b'))).hasMatch());
        }
    }

    // A match made in one thread is read in another, after the expression's
    // copy in the first thread has been replaced.
    void matchOutlivesItsThreadsCopy()
    {
        const RkRegularExpression expression("(\\d+)-(\\d+)");
        const QRegularExpressionMatch match =
            QtConcurrent::run([&expression] {
                const QRegularExpressionMatch found = expression.match(QStringLiteral("x 12-34"));
                for (int n = 0; n < 40; ++n)
                    RkRegularExpression(QStringLiteral("c%1").arg(n)).match(QStringLiteral("c"));
                return found;
            }).result();
        QCOMPARE(match.captured(2), QString("34"));
        QCOMPARE(match.regularExpression().pattern(), QString("(\\d+)-(\\d+)"));
    }
};

RK_REGISTER_TEST(TestRkRegularExpression)
#include "TestRkRegularExpression.moc"
