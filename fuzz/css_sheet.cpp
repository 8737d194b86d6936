// Style-sheet references in documents: the processing instructions of a
// parsed document, and the instruction and include texts as such.
#include <QDomDocument>
#include <QFileInfo>

#include "RkCssSheetParser.h"
#include "RkCssSheetTitleIdMap.h"
#include "RkFuzzSupport.h"
#include "RkXMLLoader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    RkFuzzSupport::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = RkFuzzSupport::bytesOf(data, size);
    const QFileInfo file(RkFuzzSupport::scratchFolder().filePath(QStringLiteral("design.svg")));
    RkCssSheetParser parser;
    const QDomDocument document = RkXMLLoader::parse(file.filePath(), bytes);
    parser.findStyleSheets(document, file);
    const QString text = QString::fromUtf8(bytes);
    RkCssSheetTitleIdMap map;
    parser.evaluateStyleSheet(text, file, map);
    parser.evaluateStylesInclude(text, file, map);
    return 0;
}
