#include <QTest>
#include <QTranslator>

#include "RkKeyAccountDataType.h"
#include "RkTestRegistry.h"

namespace {
class PricesTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (QByteArray(context) == "RkKeyAccountDataType" && QByteArray(sourceText) == "Preise aktualisieren...")
            return QStringLiteral("Updating prices...");
        return QString();
    }
    bool isEmpty() const override { return false; }
};
} // namespace

class TestRkKeyAccountDataType : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void table_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("requestName");
        QTest::addColumn<QString>("message");
        QTest::newRow("1") << 1 << "OrderingDetails" << "" << "Stammdaten aktualisieren...";
        QTest::newRow("2") << 2 << "Products" << "products_request" << "Produkte aktualisieren...";
        QTest::newRow("4") << 4 << "Prices" << "prices_request" << "Preise aktualisieren...";
        QTest::newRow("8") << 8 << "DeliveryTimes" << "deliverytimes_request" << "Lieferzeiten aktualisieren...";
        QTest::newRow("16") << 16 << "Terms" << ""
                            << QString::fromUtf8("AGB und Datenschutzerklärung aktualisieren...");
        QTest::newRow("32") << 32 << "ReloadableResources" << "" << "Aktualisiere...";
        QTest::newRow("64") << 64 << "GenericKeyAccounts" << "" << "Liste der Handelspartner aktualisieren...";
        QTest::newRow("128") << 128 << "" << "" << "Liste der Handelspartner aktualisieren...";
        QTest::newRow("256") << 256 << "PnPArticles" << "shopcategories_request" << "Produkte aktualisieren...";
    }

    void table()
    {
        QFETCH(int, value);
        QFETCH(QString, keyword);
        QFETCH(QString, requestName);
        QFETCH(QString, message);
        const RkKeyAccountDataType type{RkKeyAccountDataTypeEnum(value)};
        QCOMPARE(type.encode(), keyword);
        if (!keyword.isEmpty())
            QCOMPARE(int(RkKeyAccountDataType(" " + keyword.toUpper() + " ").value()), value);
        if (requestName.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable("Data type '" + keyword + "' not handled"));
        QCOMPARE(type.dravoRequestName(), requestName);
        QCOMPARE(type.updateMessage(), message);
    }

    void unknownValuesHaveGeneralMessage()
    {
        QTest::ignoreMessage(QtWarningMsg, "Data type '' not handled");
        QCOMPARE(RkKeyAccountDataType().updateMessage(), QString("Daten aktualisieren..."));
        QTest::ignoreMessage(QtWarningMsg, "Data type '' not handled");
        QCOMPARE(RkKeyAccountDataType(RkKeyAccountDataTypeEnum(6)).updateMessage(), QString("Daten aktualisieren..."));
    }

    void messagesAreTranslated()
    {
        PricesTranslator translator;
        QCoreApplication::installTranslator(&translator);
        QCOMPARE(RkKeyAccountDataType(KEYACCOUNT_DATA_PRICES).updateMessage(), QString("Updating prices..."));
        QCoreApplication::removeTranslator(&translator);
    }
};

RK_REGISTER_TEST(TestRkKeyAccountDataType)
#include "TestRkKeyAccountDataType.moc"
