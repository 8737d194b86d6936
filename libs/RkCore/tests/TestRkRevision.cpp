#include <QTest>

#include "RkRevision.h"
#include "RkTestRegistry.h"

class TestRkRevision : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void countsAndCompares()
    {
        RkRevision a;
        RkRevision b;
        QCOMPARE(a.value(), qint64(0));
        QVERIFY(a == b);
        a.increment();
        a.increment();
        QCOMPARE(a.value(), qint64(2));
        QVERIFY(a != b);
        const RkRevision seen = a;
        a.increment();
        QVERIFY(seen != a);
        b.increment();
        b.increment();
        QVERIFY(seen == b);
    }

    void debugOutput()
    {
        RkRevision revision;
        for (int i = 0; i < 12; ++i)
            revision.increment();
        QString text;
        QDebug(&text).noquote() << revision;
        QCOMPARE(text.trimmed(), QStringLiteral("12"));
    }
};

RK_REGISTER_TEST(TestRkRevision)
#include "TestRkRevision.moc"
