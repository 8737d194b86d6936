// XML documents from files and downloads: the loader's nesting check and DOM
// parse, then the attribute readers over every element.
#include <QDomDocument>

#include "RkFuzzSupport.h"
#include "RkXMLLoader.h"
#include "RkXMLParser.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    RkFuzzSupport::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = RkFuzzSupport::bytesOf(data, size);
    const QDomDocument document = RkXMLLoader::parse(QStringLiteral("fuzz.xml"), bytes);
    // Walked without recursion, so that the walk itself holds no depth.
    QDomNode node = document.documentElement();
    int visited = 0;
    while (!node.isNull() && visited++ < 10000) {
        if (node.isElement()) {
            const QDomElement element = node.toElement();
            const QDomNamedNodeMap map = element.attributes();
            RkXMLParser::readRect(map);
            RkXMLParser::readRectF(map);
            RkXMLParser::readSize(map);
            RkXMLParser::readSizeF(map);
            RkXMLParser::readMargins(map);
            RkXMLParser::readFont(element);
            RkXMLParser::intRange(element, QStringLiteral("min"), QStringLiteral("max"), 0, 0).countElements();
            for (int i = 0; i < map.count(); ++i) {
                const QString value = map.item(i).nodeValue();
                RkXMLParser::readColor(value);
                RkXMLParser::safeDouble(value);
                RkXMLParser::fastDecodeInt(value);
            }
        }
        if (!node.firstChild().isNull()) {
            node = node.firstChild();
            continue;
        }
        while (!node.isNull() && node.nextSibling().isNull())
            node = node.parentNode();
        if (!node.isNull())
            node = node.nextSibling();
    }
    return 0;
}
