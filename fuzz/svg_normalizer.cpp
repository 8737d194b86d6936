// SVG templates from the resource folder and downloads: read, normalised into
// the renderer's form, and prepared with a logo. The first half of the input is
// the template, the rest the logo.
#include <QDomDocument>
#include <QFileInfo>

#include "RkFuzzSupport.h"
#include "RkSVGNormalizer.h"
#include "RkXMLLoader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    RkFuzzSupport::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = RkFuzzSupport::bytesOf(data, size);
    const qsizetype cut = bytes.indexOf("\n--logo--\n");
    const QByteArray templateBytes = cut < 0 ? bytes : bytes.left(cut);
    const QByteArray logoBytes = cut < 0 ? QByteArray() : bytes.mid(cut + 10);
    const QDomDocument source = RkXMLLoader::parse(QStringLiteral("fuzz.svg"), templateBytes);
    if (source.isNull() || source.documentElement().isNull())
        return 0;
    RkSVGNormalizer::normalize(source);
    const QDomDocument logo = RkXMLLoader::parse(QStringLiteral("logo.svg"), logoBytes);
    const QFileInfo templateFile(RkFuzzSupport::scratchFolder().filePath(QStringLiteral("template.svg")));
    RkSVGNormalizer::prepareDomDocument(source, templateFile, logo);
    return 0;
}
