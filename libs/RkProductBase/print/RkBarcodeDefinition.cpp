#include "RkBarcodeDefinition.h"

#include <QDir>
#include <QFileInfo>

#include "RkDirectoryConfig.h"
#include "RkFileHandler.h"
#include "RkXMLParser.h"

const QString RkBarcodeDefinition::DEFAULT_IMAGE_NAME = QStringLiteral("dummy-barcode.png");

namespace {
const QString PLACEHOLDER_FOLDER = QStringLiteral("icons/vurerode/");

bool isPlainFileName(const QString& name)
{
    return !name.isEmpty() && name != QStringLiteral(".") && name != QStringLiteral("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}
} // namespace

RkBarcodeDefinition::RkBarcodeDefinition(const QRect& rect, int pageNr, const QString& imageName)
    : myRect(rect), myPageNr(pageNr), myImageName(imageName)
{
}

RkBarcodeDefinition RkBarcodeDefinition::createFromProductsXML(const QDomElement& element, const RkDistanceUnit& unit)
{
    const double x = unit.units2Pixels(RkXMLParser::doubleAttribute(element, QStringLiteral("position_x"), 1.0));
    const double y = unit.units2Pixels(RkXMLParser::doubleAttribute(element, QStringLiteral("position_y"), 1.0));
    const double width = unit.units2Pixels(RkXMLParser::doubleAttribute(element, QStringLiteral("width"), 1.0));
    const double height = unit.units2Pixels(RkXMLParser::doubleAttribute(element, QStringLiteral("height"), 1.0));
    const QRect rect(int(x), int(y - height), int(width), int(height));
    const QString imageName = RkXMLParser::attribute(element, QStringLiteral("image"), DEFAULT_IMAGE_NAME, true);
    const int pageNr = RkXMLParser::intAttribute(element, QStringLiteral("pageNr"), 0);
    return RkBarcodeDefinition(rect, pageNr, imageName);
}

bool RkBarcodeDefinition::isValid() const
{
    return myRect.isValid() && !myImageName.isEmpty();
}

bool RkBarcodeDefinition::operator==(const RkBarcodeDefinition& other) const
{
    return myRect == other.myRect && myPageNr == other.myPageNr && myImageName == other.myImageName;
}

QImage RkBarcodeDefinition::image() const
{
    if (!myImage.isNull())
        return myImage;
    if (!isPlainFileName(myImageName)) {
        qWarning() << "barcode placeholder is no plain file name:" << myImageName;
        return QImage();
    }
    const QString path = QDir::cleanPath(RkDirectoryConfig::instance()->resource(PLACEHOLDER_FOLDER + myImageName));
    const QString folder = QDir::cleanPath(RkDirectoryConfig::instance()->resource(PLACEHOLDER_FOLDER));
    if (!RkFileHandler::isPathInFolder(QFileInfo(path).absoluteFilePath(), QFileInfo(folder).absoluteFilePath()))
        return QImage();
    myImage.load(path);
    return myImage;
}
