#include "RkPDFPrinter.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#ifdef QT_PRINTSUPPORT_LIB
#include <QPrintEngine>
#include <QPrinter>
#endif

#include "RkMath.h"
#include "RkVersionConfig.h"

namespace {
constexpr int pdfResolution = 254; // 100 dots per millimetre
} // namespace

RkPDFPrinter::~RkPDFPrinter()
{
#ifdef QT_PRINTSUPPORT_LIB
    delete myPrinter;
#endif
}

void RkPDFPrinter::initWriter(QPdfWriter* writer)
{
    if (!writer)
        return;
    QPageLayout layout = writer->pageLayout();
    layout.setMode(QPageLayout::FullPageMode);
    writer->setPageLayout(layout);
    writer->setResolution(pdfResolution);
    writer->setCreator(RkVersionConfig::instance()->creatorVersion());
}

void RkPDFPrinter::initSoftwareID(const QString& id)
{
    mySoftwareId = id;
}

#ifdef QT_PRINTSUPPORT_LIB
QPrinter* RkPDFPrinter::createPrinter() const
{
    auto* printer = new QPrinter(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setPageSize(QPageSize(QPageSize::Executive));
    printer->setFontEmbeddingEnabled(false);
    printer->setResolution(pdfResolution);
    printer->setFullPage(true);
    printer->setCreator(mySoftwareId);
    return printer;
}

QPrinter* RkPDFPrinter::preparePrinter()
{
    delete myPrinter;
    myPrinter = createPrinter();
    return myPrinter;
}

void RkPDFPrinter::initRandomPrefix()
{
    if (!myPrinter || !myPrinter->printEngine())
        return;
    RkMath::initRandom();
    myPrinter->printEngine()->setProperty(QPrintEngine::PPK_PrinterName, RkMath::randString(5, QString()));
}

QPrinter* RkPDFPrinter::acquirePrinter()
{
    myMutex.lock();
    preparePrinter();
    initRandomPrefix();
    return myPrinter;
}

void RkPDFPrinter::releasePrinter()
{
    myMutex.unlock();
}
#endif
