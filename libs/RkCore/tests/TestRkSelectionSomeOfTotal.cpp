#include <QTest>
#include <QTranslator>

#include "RkSelectionSomeOfTotal.h"
#include "RkTestRegistry.h"

namespace {
// Answers only for the expected context, so the test sees which one is used.
class ContextTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (QByteArray(context) == "RkSelectionSomeOfTotal" && QByteArray(sourceText) == "%1 von %2")
            return QStringLiteral("%1 of %2");
        return QString();
    }
    bool isEmpty() const override { return false; }
};
} // namespace

class TestRkSelectionSomeOfTotal : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void describe_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing") << 0 << 0 << "";
        QTest::newRow("all") << 4 << 4 << "4";
        QTest::newRow("some") << 1 << 4 << "1 von 4";
        QTest::newRow("none of some") << 0 << 3 << "0 von 3";
        QTest::newRow("selected without total") << 2 << 0 << "";
    }
    void describe()
    {
        QFETCH(int, selected);
        QFETCH(int, total);
        QFETCH(QString, text);
        QCOMPARE(RkSelectionSomeOfTotal(selected, total).describe(), text);
    }

    void describeIsTranslated()
    {
        ContextTranslator translator;
        QVERIFY(QCoreApplication::installTranslator(&translator));
        const QString text = RkSelectionSomeOfTotal(2, 5).describe();
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(text, QString("2 of 5"));
    }

    void counts()
    {
        RkSelectionSomeOfTotal s;
        QCOMPARE(s.selected(), 0);
        QCOMPARE(s.total(), 0);
        QVERIFY(s.allSelected());
        s.setTotal(5);
        s.setSelected(4);
        QCOMPARE(s.unselected(), 1);
        QVERIFY(s.is1Unselected());
        QVERIFY(!s.is1Selected());
        QVERIFY(!s.allSelected());
        s.setSelected(1);
        QVERIFY(s.is1Selected());
        RkSelectionSomeOfTotal copy(s);
        QCOMPARE(copy.selected(), 1);
        RkSelectionSomeOfTotal moved(std::move(copy));
        QCOMPARE(moved.total(), 5);
    }
};

RK_REGISTER_TEST(TestRkSelectionSomeOfTotal)
#include "TestRkSelectionSomeOfTotal.moc"
