// Key-value lists as they are stored in project files: the comma-separated text
// form and the XML attribute form, each read, read as numbers, colours and
// angles, and written back.
#include <QDomDocument>

#include "RkFuzzSupport.h"
#include "RkKeyValuePairList.h"
#include "RkXMLLoader.h"

namespace {
void readEveryValue(const RkKeyValuePairList& list)
{
    for (const RkKeyValuePair& pair : list) {
        list.intValue(pair.key());
        list.uintValue(pair.key());
        list.realValue(pair.key());
        list.angleValue(pair.key());
        list.colorValue(pair.key());
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    RkFuzzSupport::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = RkFuzzSupport::bytesOf(data, size);
    RkKeyValuePairList fromText = RkKeyValuePairList::deserialize(QString::fromUtf8(bytes));
    readEveryValue(fromText);
    fromText.sort();
    RkKeyValuePairList::deserialize(fromText.serializeCSV());

    const QDomDocument document = RkXMLLoader::parse(QStringLiteral("fuzz.xml"), bytes);
    const RkKeyValuePairList fromXml = RkKeyValuePairList::fromXML(document.documentElement());
    readEveryValue(fromXml);
    QDomDocument written;
    QDomElement element = written.createElement(QStringLiteral("values"));
    written.appendChild(element);
    fromXml.toXml(element);
    fromText.toXml(element);
    return 0;
}
