#include "RkCustomCardColorConfig.h"

#include <QDomElement>
#include <QDomNodeList>
#include <QFileInfo>

#include "RkDirectoryConfig.h"
#include "RkXMLLoader.h"

RkCustomCardColorConfig::RkCustomCardColorConfig()
    : myColors(parseColors())
    , myCssSheets(colorsToCssSheets(myColors))
{
}

RkNamedColorList RkCustomCardColorConfig::parseColors() const
{
    RkNamedColorList colors;
    const QString path = RkDirectoryConfig::instance()->resource(QStringLiteral("colors.xml"), false);
    const QDomElement root = RkXMLLoader::loadDocumentElement(QFileInfo(path));
    if (root.isNull())
        return colors;
    const QDomNodeList elements = root.elementsByTagName(QStringLiteral("color"));
    for (int i = 0; i < elements.size(); ++i) {
        const QDomElement element = elements.at(i).toElement();
        colors.append(RkNamedColor(QColor(element.attribute(QStringLiteral("rgb"))),
                                   element.attribute(QStringLiteral("name"))));
    }
    return colors;
}

RkCssSheetTitleIdMap RkCustomCardColorConfig::colorsToCssSheets(const RkNamedColorList& colors) const
{
    RkCssSheetTitleIdMap sheets;
    for (const RkNamedColor& color : colors) {
        const QString title = QStringLiteral("customColor") + color.color().name(QColor::HexRgb);
        sheets.insert(title, title + QStringLiteral(".css"));
    }
    return sheets;
}
