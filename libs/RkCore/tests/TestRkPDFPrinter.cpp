#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

#ifdef QT_PRINTSUPPORT_LIB
#include <QPrintEngine>
#include <QPrinter>
#endif

#include "RkPDFPrinter.h"
#include "RkTestRegistry.h"
#include "RkVersionConfig.h"

namespace {

// The texts of a PDF's document information as Qt writes them: UTF-16 in hexadecimal.
QByteArray pdfText(const QString& text)
{
    QByteArray bytes("\xFE\xFF", 2);
    for (const QChar c : text) {
        bytes.append(char(c.unicode() >> 8));
        bytes.append(char(c.unicode() & 0xFF));
    }
    return bytes;
}

} // namespace

class TestRkPDFPrinter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writerIsSetUp()
    {
        const QString creator = RkVersionConfig::instance()->creatorVersion();
        QVERIFY(!creator.isEmpty());

        QBuffer output;
        QVERIFY(output.open(QIODevice::WriteOnly));
        {
            QPdfWriter writer(&output);
            writer.setPageSize(QPageSize(QPageSize::A4));
            writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
            RkPDFPrinter::initWriter(&writer);
            QCOMPARE(writer.resolution(), 254);
            QCOMPARE(writer.pageLayout().mode(), QPageLayout::FullPageMode);
            // The whole sheet can be painted on, the margins set before notwithstanding:
            // 210 x 297 mm at 100 dots per millimetre.
            QCOMPARE(writer.pageLayout().paintRectPixels(254), writer.pageLayout().fullRectPixels(254));
            QVERIFY(qAbs(writer.width() - 2100) <= 1);
            QVERIFY(qAbs(writer.height() - 2970) <= 1);
            QPainter painter(&writer);
            painter.fillRect(QRect(0, 0, writer.width(), writer.height()), Qt::black);
        }
        const QByteArray pdf = output.data();
        QVERIFY(pdf.startsWith("%PDF-"));
        QVERIFY(pdf.contains("/Creator") || pdf.contains("/Producer"));
        QVERIFY2(pdf.contains(pdfText(creator)) || pdf.contains(creator.toUtf8()), pdf.left(2000).constData());
    }

    void nullWriterIsIgnored() { RkPDFPrinter::initWriter(nullptr); }

    void printerIsSetUp()
    {
#ifdef QT_PRINTSUPPORT_LIB
        RkPDFPrinter::instance()->initSoftwareID(QStringLiteral("Zepworks 1.0"));
        std::unique_ptr<QPrinter> printer(RkPDFPrinter::instance()->createPrinter());
        QCOMPARE(printer->outputFormat(), QPrinter::PdfFormat);
        QCOMPARE(printer->pageLayout().pageSize().id(), QPageSize::Executive);
        QVERIFY(!printer->fontEmbeddingEnabled());
        QCOMPARE(printer->resolution(), 254);
        QVERIFY(printer->fullPage());
        QCOMPARE(printer->creator(), QStringLiteral("Zepworks 1.0"));
#else
        QSKIP("built without Qt Print Support");
#endif
    }

    // A second user waits until the first releases the printer, and then gets a
    // new printer object.
    void oneUserAtATime()
    {
#ifdef QT_PRINTSUPPORT_LIB
        RkPDFPrinter* shared = RkPDFPrinter::instance();
        QPrinter* first = shared->acquirePrinter();
        QVERIFY(first);
        QCOMPARE(first->printEngine()->property(QPrintEngine::PPK_PrinterName).toString().size(), 5);
        first->setDocName(QStringLiteral("first user"));

        std::atomic<bool> acquired{false};
        QString secondName;
        std::unique_ptr<QThread> second(QThread::create([&] {
            QPrinter* printer = shared->acquirePrinter();
            acquired = true;
            secondName = printer->docName();
            shared->releasePrinter();
        }));
        second->start();
        QThread::msleep(300);
        QVERIFY(!acquired);
        shared->releasePrinter();
        QVERIFY(second->wait(10000));
        QVERIFY(acquired);
        QCOMPARE(secondName, QString());
#else
        QSKIP("built without Qt Print Support");
#endif
    }
};

RK_REGISTER_TEST(TestRkPDFPrinter)
#include "TestRkPDFPrinter.moc"
