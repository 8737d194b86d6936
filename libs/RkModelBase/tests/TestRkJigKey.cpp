#include <QDomDocument>
#include <QHash>
#include <QTest>

#include "RkEnumTableRows.h"
#include "RkJigKey.h"
#include "RkJigStatus.h"
#include "RkTestRegistry.h"

// Registries and the status file find design elements by these keys, and the
// status file stores them with these statuses.
class TestRkJigKey : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sourceTakesNoPartInEquality()
    {
        const RkJigKey first("a/one.xml", "Sea", RkJigType(JigTypeBackground), RkDesignElementID(4711));
        const RkJigKey second("b/two.xml", "Sea", RkJigType(JigTypeBackground), RkDesignElementID(4711));
        QVERIFY(first == second);
        QCOMPARE(first.hashValue(), size_t(4711));
        QCOMPARE(qHash(first, 17), qHash(second, 17));
        QHash<RkJigKey, int> table;
        table.insert(first, 1);
        table.insert(second, 2);
        QCOMPARE(table.size(), 1);
        QCOMPARE(table.value(first), 2);
    }

    void negativeIdsHashWithTheirSign()
    {
        const RkJigKey key("", "own style", RkJigType(JigTypeStylesV2), RkDesignElementID(-3));
        QCOMPARE(key.hashValue(), size_t(qint64(-3)));
    }

    void withoutIdTheNameHashes()
    {
        const RkJigKey first("x", "Leaves", RkJigType(JigTypeClipart), RkDesignElementID());
        const RkJigKey second("y", "Leaves", RkJigType(JigTypeClipart), RkDesignElementID());
        QVERIFY(first == second);
        QCOMPARE(first.hashValue(), size_t(qHash(QStringLiteral("Leaves"), 0)));
        QCOMPARE(first.hashValue(), second.hashValue());
    }

    void equalityNeedsIdKindAndName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("equal");
        QTest::newRow("same") << "Sea" << 1 << 5 << true;
        QTest::newRow("other name") << "sea" << 1 << 5 << false;
        QTest::newRow("other kind") << "Sea" << 2 << 5 << false;
        QTest::newRow("other id") << "Sea" << 1 << 6 << false;
    }
    void equalityNeedsIdKindAndName()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        QFETCH(int, id);
        QFETCH(bool, equal);
        const RkJigKey reference("src", "Sea", RkJigType(JigTypeBackground), RkDesignElementID(5));
        const RkJigKey other("src", name, RkJigType(RkJigTypeEnum(type)), RkDesignElementID(id));
        QCOMPARE(reference == other, equal);
        QCOMPARE(reference != other, !equal);
    }

    void validity_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("valid");
        QTest::newRow("all empty") << "" << "" << 0 << 0 << false;
        QTest::newRow("only a source") << "file.xml" << "" << 0 << 0 << false;
        QTest::newRow("a name") << "" << "n" << 0 << 0 << true;
        QTest::newRow("a kind") << "" << "" << 2 << 0 << true;
        QTest::newRow("an id") << "" << "" << 0 << 9 << true;
    }
    void validity()
    {
        QFETCH(QString, source);
        QFETCH(QString, name);
        QFETCH(int, type);
        QFETCH(int, id);
        QFETCH(bool, valid);
        QCOMPARE(RkJigKey(source, name, RkJigType(RkJigTypeEnum(type)), RkDesignElementID(id)).isValid(), valid);
    }

    void movedFromKeyIsTheNullKey()
    {
        RkJigKey key("s", "n", RkJigType(JigTypeLayout), RkDesignElementID(8));
        const RkJigKey taken(std::move(key));
        QCOMPARE(taken.id(), RkDesignElementID(8));
        QVERIFY(!key.isValid()); // NOLINT(bugprone-use-after-move): the moved-from state is defined
        QVERIFY(key == RkJigKey::NullJigKey());
        RkJigKey assigned;
        assigned = taken;
        QVERIFY(assigned == taken);
    }

    void xmlRoundTrip()
    {
        const RkJigKey key("templates/sea.xml", "Sea & Sand", RkJigType(JigTypeBackground), RkDesignElementID(-42));
        QDomDocument document;
        QDomElement element = document.createElement("key");
        key.toXML(element);
        QCOMPARE(element.attribute("sourceFile"), QStringLiteral("templates/sea.xml"));
        QCOMPARE(element.attribute("name"), QStringLiteral("Sea & Sand"));
        QCOMPARE(element.attribute("designElementType"), QStringLiteral("background"));
        QCOMPARE(element.attribute("designId"), QStringLiteral("-42"));
        const RkJigKey read(element);
        QVERIFY(read == key);
        QDomElement again = document.createElement("key");
        read.toXML(again);
        QCOMPARE(again.attribute("sourceFile"), QStringLiteral("templates/sea.xml"));
        QVERIFY(!RkJigKey(QDomElement()).isValid());
    }

    void text()
    {
        QCOMPARE(RkJigKey("", "", RkJigType(JigTypeBackground), RkDesignElementID(201)).toString(),
                 QStringLiteral("201 background"));
        QCOMPARE(RkJigKey::NullJigKey().toString(), QStringLiteral("0 "));
    }

    void statusKeys_data()
    {
        addEnumTableRows({
            {"none", 1, true},
            {"favourite", 2, true},
            {"recycle_bin", 4, true},
            {"deleted", 8, true},
            {"toBeDeleted", 16, true},
            {"hidden", 32, true},
            {"what", 1, false},
            {"", 1, false},
        });
    }
    void statusKeys() { checkEnumTableRow<RkJigStatus>(); }

    void statusAttribute_data()
    {
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<int>("value");
        QTest::newRow("capitals and blanks") << " FAVOURITE ,  Recycle_Bin " << 6;
        QTest::newRow("unknown keyword adds none") << "favourite,trash" << 3;
        QTest::newRow("empty") << "" << 1;
    }
    void statusAttribute()
    {
        QFETCH(QString, attribute);
        QFETCH(int, value);
        QDomDocument document;
        QDomElement element = document.createElement("value");
        element.setAttribute("status", attribute);
        QCOMPARE(int(RkJigStatus(element).value()), value);
        QCOMPARE(int(RkJigStatus(document.createElement("value")).value()), 1);
    }

    void statusWriting_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("readBack");
        QTest::newRow("two flags") << 6 << "favourite, recycle_bin" << 6;
        QTest::newRow("nothing") << 0 << "unknown" << 1;
        QTest::newRow("flag without keyword") << 66 << "favourite, unknown" << 3;
    }
    void statusWriting()
    {
        QFETCH(int, value);
        QFETCH(QString, text);
        QFETCH(int, readBack);
        QDomDocument document;
        QDomElement element = document.createElement("value");
        RkJigStatus(RkJigStatusEnum(value)).writeToXML(element);
        QCOMPARE(element.attribute("status"), text);
        QCOMPARE(int(RkJigStatus(element).value()), readBack);
    }

    void statusQuestions_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("favourite");
        QTest::addColumn<bool>("recycleBin");
        QTest::newRow("none") << 1 << true << false << false;
        QTest::newRow("favourite") << 2 << true << true << false;
        QTest::newRow("favourite and bin") << 6 << true << false << false;
        QTest::newRow("bin") << 4 << false << false << true;
        QTest::newRow("hidden") << 32 << false << false << false;
    }
    void statusQuestions()
    {
        QFETCH(int, value);
        QFETCH(bool, active);
        QFETCH(bool, favourite);
        QFETCH(bool, recycleBin);
        const RkJigStatus status{RkJigStatusEnum(value)};
        QCOMPARE(status.isActive(), active);
        QCOMPARE(status.isFavorite(), favourite);
        QCOMPARE(status.isRecycleBin(), recycleBin);
    }

    void hasStatusSharesAFlagOrIsEqual()
    {
        const RkJigStatus binOrPending(RkJigStatusEnum(JIG_STATUS_RECYCLE_BIN | JIG_STATUS_TO_BE_DELETED));
        QVERIFY(RkJigStatus(JIG_STATUS_TO_BE_DELETED).hasStatus(binOrPending));
        QVERIFY(!RkJigStatus(JIG_STATUS_HIDDEN).hasStatus(binOrPending));
        QVERIFY(RkJigStatus(JIG_STATUS_UNKNOWN).hasStatus(RkJigStatus(JIG_STATUS_UNKNOWN)));
    }
};

RK_REGISTER_TEST(TestRkJigKey)
#include "TestRkJigKey.moc"
