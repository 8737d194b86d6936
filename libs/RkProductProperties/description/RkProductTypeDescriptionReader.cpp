#include "RkProductTypeDescriptionReader.h"

#include <QDebug>

#include "RkProductTypeDescription.h"
#include "RkXMLLoader.h"

RkProductTypeDescriptionReader::RkProductTypeDescriptionReader(const QDir& folder) : myFolder(folder) {}

QStringList RkProductTypeDescriptionReader::fileFilter()
{
    return {QStringLiteral("*.xml")};
}

QHash<RkProductType, RkProductTypeDescription*> RkProductTypeDescriptionReader::readDir() const
{
    QHash<RkProductType, RkProductTypeDescription*> descriptions;
    const QFileInfoList files = myFolder.entryInfoList(fileFilter(), QDir::Files, QDir::Unsorted);
    for (const QFileInfo& file : files) {
        RkProductTypeDescription* description = readFile(file);
        if (!description)
            continue;
        RkProductTypeDescription*& slot = descriptions[description->productType()];
        delete slot;
        slot = description;
    }
    return descriptions;
}

RkProductTypeDescription* RkProductTypeDescriptionReader::readFile(const QFileInfo& file)
{
    const QDomElement root = RkXMLLoader::loadDocumentElement(file);
    if (root.isNull()) {
        qWarning() << "could not open" << file.absoluteFilePath();
        return nullptr;
    }
    return new RkProductTypeDescription(root.firstChildElement(QStringLiteral("product")));
}
