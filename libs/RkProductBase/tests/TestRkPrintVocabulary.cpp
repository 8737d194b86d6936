#include <QDomDocument>
#include <QTest>

#include "RkArticleClass.h"
#include "RkCoverType.h"
#include "RkFotoPaperType.h"
#include "RkMaterialType.h"
#include "RkPageBinding.h"
#include "RkPaperType.h"
#include "RkFixedTranslator.h"
#include "RkTestRegistry.h"

class TestRkPrintVocabulary : public QObject
{
    Q_OBJECT
    RkFixedTranslator myTranslator;

private Q_SLOTS:
    // Before any table of display names is built: they are translated once.
    void initTestCase()
    {
        myTranslator.add("RkBinding", QStringLiteral("Kalender einseitig"), QStringLiteral("Calendrier côté unique"));
        QCoreApplication::installTranslator(&myTranslator);
    }
    void cleanupTestCase() { QCoreApplication::removeTranslator(&myTranslator); }

    void coverNames_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("name");
        QTest::newRow("linen") << qint64(0x4) << "Leinen";
        QTest::newRow("wire-o") << qint64(0x80000000LL) << "Kunststoff-Spiralbindung";
        QTest::newRow("canvas") << qint64(0x1000) << "";
        QTest::newRow("ceramics") << qint64(0x2000000) << "unbekannter Bindungstyp";
        QTest::newRow("combination") << qint64(0x3) << "unbekannter Bindungstyp";
        QTest::newRow("booklet") << qint64(0x10) << "Heft";
    }
    void coverNames()
    {
        QFETCH(qint64, value);
        QFETCH(QString, name);
        QCOMPARE(RkCoverType(RkCoverTypeEnum(value)).humanReadableName(), name);
    }

    void coverFromDisplayName_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("value");
        QTest::newRow("Heft") << "Heft" << qint64(0x10);
        QTest::newRow("Hardcover") << "Hardcover" << qint64(0x1);
        QTest::newRow("trailing blank") << "Leinen " << qint64(0);
        QTest::newRow("unknown text") << "unbekannter Bindungstyp" << qint64(0);
        // An empty text is no display name, although many kinds show none.
        QTest::newRow("empty") << "" << qint64(0);
    }
    void coverFromDisplayName()
    {
        QFETCH(QString, text);
        QFETCH(qint64, value);
        QCOMPARE(qint64(RkCoverType::createFromHumanReadable(text).value()), value);
    }

    // Display names with letters outside ASCII are found again: the text is
    // taken as UTF-8, as source texts are.
    void coverFromNonAsciiDisplayName()
    {
        const QString name = RkCoverType(CoverTypeCalendarSimplex).humanReadableName();
        QCOMPARE(name, QStringLiteral("Calendrier côté unique"));
        QCOMPARE(qint64(RkCoverType::createFromHumanReadable(name).value()), qint64(CoverTypeCalendarSimplex));
        QCOMPARE(RkPaperType::createFromHumanReadable(QStringLiteral("Fotopapier Glänzend")).value(),
                 PaperTypeFotopaperGlossy);
    }

    void coverPredicates()
    {
        QVERIFY(RkCoverType(CoverTypeCalendarAnnualDuplex).isSimplex());
        QVERIFY(RkCoverType(CoverTypeGift).isSimplex());
        QVERIFY(!RkCoverType(CoverTypeCalendarDuplex).isSimplex());
        QVERIFY(!RkCoverType(CoverTypeHardcover).isSimplex());
        QVERIFY(RkCoverType(CoverTypeBooklet).isFullCover());
        QVERIFY(!RkCoverType(CoverTypeCromolinen).isFullCover());
        QVERIFY(!RkCoverType(CoverTypeNone).isRegularCover());
        QVERIFY(!RkCoverType(CoverTypeWireO).isRegularCover());
        QVERIFY(RkCoverType(RkCoverTypeEnum(0x80000001LL)).isRegularCover());
        QVERIFY(RkCoverType(CoverTypeGift).isRegularCover());
    }

    void coverToolTips()
    {
        QCOMPARE(RkCoverType(CoverTypeLeather).toolTip(),
                 QStringLiteral("Der hochwertige Leder-Einband ist in verschiedenen Farben erhältlich.\n"
                                "Das Cover kann nur mit veredelten Elementen gestaltet werden."));
        QCOMPARE(RkCoverType(CoverTypeAgenda).toolTip(), QStringLiteral("unbekannter Bindungstyp"));
    }

    void pageBinding()
    {
        QCOMPARE(int(RkPageBinding(QStringLiteral("glue, spiral")).value()), 9);
        QCOMPARE(RkPageBinding(PageBindingUnknown).encodeCSV(), QString());
        QCOMPARE(RkPageBinding(PageBindingLayFlat).humanReadableName(), QStringLiteral("Lay-Flat-Bindung"));
        QCOMPARE(RkPageBinding(PageBindingSpiral).humanReadableName(), QString());
        for (int value : {1, 2, 4, 8, 9, 0}) {
            QDomDocument document;
            QDomElement parent = document.createElement("template");
            document.appendChild(parent);
            RkPageBinding(RkPageBindingEnum(value)).toTemplates2Format(parent);
            const QDomElement written = parent.firstChildElement("pageBinding");
            QCOMPARE(!written.isNull(), value == 8);
            if (value == 8)
                QCOMPARE(written.text(), QStringLiteral("spiral"));
        }
    }

    void papers()
    {
        QCOMPARE(RkPaperType(PaperTypeIndigoGlossy).humanReadableName(), QStringLiteral("Digitaldruck Hochglanz"));
        QCOMPARE(RkPaperType(PaperTypeUnknown).humanReadableName(), QStringLiteral("unbekannter Papiertyp"));
        QCOMPARE(RkPaperType::createFromHumanReadable(QStringLiteral("kein Papier")).value(), PaperTypeIndigo);
        QCOMPARE(RkPaperType::translatedPaperTypes().size(), 8);
        QCOMPARE(RkFotoPaperType(FotoPaperTypeNone).humanReadableName(), QStringLiteral("Unbekanntes Fotopapier"));
        QVERIFY(RkFotoPaperType(RkFotoPaperTypeEnum(3)).humanReadableName().isNull());
        QVERIFY(RkFotoPaperType(FotoPaperTypeNone).encodeForProduction().isNull());
        QCOMPARE(RkFotoPaperType(FotoPaperTypeMatt).encodeForProduction(), QStringLiteral("2"));
    }

    void fotoPaperFromOrderServer_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("values");
        QTest::newRow("0") << "0" << QList<int>{1, 2};
        QTest::newRow("1") << "1" << QList<int>{1};
        QTest::newRow("2") << "2" << QList<int>{2};
        QTest::newRow("7") << "7" << QList<int>{};
        QTest::newRow("word") << "glossy" << QList<int>{};
    }
    void fotoPaperFromOrderServer()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, values);
        QList<int> read;
        for (const RkFotoPaperType& type : RkFotoPaperType::createFromDravo(text))
            read.append(int(type.value()));
        QCOMPARE(read, values);
    }

    void fotoPaperDefaults()
    {
        QCOMPARE(RkFotoPaperType::defaultFor(RkArticleClass(ArticleClassPremiumFoto)).value(), FotoPaperTypeGlossy);
        QCOMPARE(RkFotoPaperType::defaultFor(RkArticleClass(ArticleClassPhoto)).value(), FotoPaperTypeNone);
        QCOMPARE(RkFotoPaperType::defaultFor(RkArticleClass(ArticleClassBook)).value(), FotoPaperTypeNone);
    }

    void materials()
    {
        QCOMPARE(qint64(RkMaterialType(QStringLiteral("retro_print,deco_print")).value()), qint64(24));
        QCOMPARE(qint64(RkMaterialType(QStringLiteral("indigo")).value()), qint64(0));
        QCOMPARE(RkMaterialType(MaterialTypeNone).encode(), QString());
    }
};

RK_REGISTER_TEST(TestRkPrintVocabulary)
#include "TestRkPrintVocabulary.moc"
