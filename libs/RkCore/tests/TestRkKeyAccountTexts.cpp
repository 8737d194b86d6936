#include <QTest>
#include <QTranslator>

#include "RkKeyAccountTexts.h"
#include "RkTestRegistry.h"

namespace {
// Translates the program name only, to show that the table is translated once.
class ProgramNameTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (QByteArray(context) == "RkKeyAccountTexts" && QByteArray(sourceText) == "vebo")
            return QStringLiteral("lumen");
        return QString();
    }
    bool isEmpty() const override { return false; }
};
} // namespace

class TestRkKeyAccountTexts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void untranslatedTexts()
    {
        const RkKeyAccountTexts* texts = RkKeyAccountTexts::instance();
        QCOMPARE(texts->text(ShopName), QString::fromUtf8("im Geschäft"));
        QCOMPARE(texts->text(ProgramName), QString("Meine VEBO LUMENHOF"));
        QCOMPARE(texts->defaultFilenameLoad(), QString("Meine VEBO LUMENHOF (*.lqf *.xlqf *.lqfx)"));
        QCOMPARE(texts->defaultFilenameSave(), QString("Meine VEBO LUMENHOF (*.lqf)"));
        QCOMPARE(texts->defaultFilenameISO(), QString("vebo.iso"));
    }

    void roleOutsideTableIsEmpty()
    {
        QVERIFY(RkKeyAccountTexts::instance()->text(KeyAccountTextRole(4)).isEmpty());
        QVERIFY(RkKeyAccountTexts::instance()->text(KeyAccountTextRole(-1)).isEmpty());
    }

    void translationsInstalledLaterAreNotFollowed()
    {
        ProgramNameTranslator translator;
        QVERIFY(QCoreApplication::installTranslator(&translator));
        QCOMPARE(QCoreApplication::translate("RkKeyAccountTexts", "vebo"), QString("lumen"));
        QCOMPARE(RkKeyAccountTexts::instance()->defaultFilenameISO(), QString("vebo.iso"));
        QCoreApplication::removeTranslator(&translator);
    }
};

RK_REGISTER_TEST(TestRkKeyAccountTexts)
#include "TestRkKeyAccountTexts.moc"
