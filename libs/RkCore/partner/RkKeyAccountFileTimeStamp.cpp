#include "RkKeyAccountFileTimeStamp.h"

#include "RkResourceFile.h"
#include "RkXMLLoader.h"

RkKeyAccountFileTimeStamp::RkKeyAccountFileTimeStamp(const RkKeyAccountDataType& theDataType)
    : myDataType(theDataType)
{
    load();
}

void RkKeyAccountFileTimeStamp::load()
{
    myTimeStamp = readTimeStampFromFile();
}

QDateTime RkKeyAccountFileTimeStamp::readTimeStampFromFile() const
{
    const QFileInfo file = RkResourceFile(myDataType).fileInfo(false, QString());
    const QDomElement root = RkXMLLoader::loadDocumentElement(file);
    if (root.isNull())
        return QDateTime();
    return QDateTime::fromString(root.attribute(QStringLiteral("timestamp")), Qt::ISODate);
}

QDateTime RkKeyAccountFileTimeStamp::currentTimeStamp() const
{
    return myTimeStamp;
}

RkKeyAccountDataType RkKeyAccountFileTimeStamp::dataType() const
{
    return myDataType;
}
