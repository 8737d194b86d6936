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
    // The library's own element walk, which holds no depth of its own.
    int visited = 0;
    for (QDomElement element = document.documentElement(); !element.isNull() && visited++ < 10000;
         element = RkXMLParser::nextElement(element, QDomElement())) {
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
    return 0;
}
