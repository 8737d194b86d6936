#include "RkKeyValuePairList.h"

#include <QDomNamedNodeMap>
#include <QStringList>
#include <algorithm>

RkKeyValuePairList::~RkKeyValuePairList() = default;

QString RkKeyValuePairList::value(const QString& key) const
{
    for (const RkKeyValuePair& pair : *this) {
        if (pair.key() == key)
            return pair.value();
    }
    return QString();
}

void RkKeyValuePairList::setValue(const QString& key, const QString& text)
{
    for (RkKeyValuePair& pair : *this) {
        if (pair.key() == key) {
            pair.setValue(text);
            return;
        }
    }
    append(RkKeyValuePair(key, text));
}

void RkKeyValuePairList::setValue(const QString& key, int number)
{
    setValue(key, QString::number(number));
}

void RkKeyValuePairList::setValue(const QString& key, unsigned int number)
{
    setValue(key, QString::number(number));
}

void RkKeyValuePairList::setValue(const QString& key, double number)
{
    setValue(key, QString::number(number, 'g', 6));
}

void RkKeyValuePairList::setValue(const QString& key, const RkAngle& angle)
{
    setValue(key, angle.degrees());
}

void RkKeyValuePairList::setValue(const QString& key, const QColor& color)
{
    setValue(key, static_cast<unsigned int>(color.rgba()));
}

int RkKeyValuePairList::intValue(const QString& key) const
{
    bool ok = false;
    const int number = value(key).toInt(&ok, 10);
    return ok ? number : 0;
}

unsigned int RkKeyValuePairList::uintValue(const QString& key) const
{
    bool ok = false;
    const unsigned int number = value(key).toUInt(&ok, 10);
    return ok ? number : 0;
}

double RkKeyValuePairList::realValue(const QString& key) const
{
    bool ok = false;
    const double number = value(key).toDouble(&ok);
    return ok ? number : 0.0;
}

RkAngle RkKeyValuePairList::angleValue(const QString& key) const
{
    return RkAngle(intValue(key));
}

QColor RkKeyValuePairList::colorValue(const QString& key) const
{
    return QColor::fromRgb(QRgb(uintValue(key)));
}

void RkKeyValuePairList::sort()
{
    std::sort(begin(), end());
}

QString RkKeyValuePairList::serializeCSV() const
{
    QStringList parts;
    parts.reserve(size());
    for (const RkKeyValuePair& pair : *this)
        parts.append(pair.serializeCSV());
    return parts.join(QLatin1Char(','));
}

RkKeyValuePairList RkKeyValuePairList::deserialize(const QString& text)
{
    RkKeyValuePairList list;
    if (text.isEmpty())
        return list;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('\\')) {
            ++i;
            continue;
        }
        if (text.at(i) == QLatin1Char(',')) {
            list.append(RkKeyValuePair::deserializeCSV(text.mid(start, i - start)));
            start = i + 1;
        }
    }
    list.append(RkKeyValuePair::deserializeCSV(text.mid(start)));
    return list;
}

namespace {
// The name characters of XML 1.0 (fifth edition).
bool isNameStartChar(char32_t c)
{
    return c == U':' || (c >= U'A' && c <= U'Z') || c == U'_' || (c >= U'a' && c <= U'z')
           || (c >= 0xC0 && c <= 0xD6) || (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF)
           || (c >= 0x370 && c <= 0x37D) || (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D)
           || (c >= 0x2070 && c <= 0x218F) || (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF)
           || (c >= 0xF900 && c <= 0xFDCF) || (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
}

bool isNameChar(char32_t c)
{
    return isNameStartChar(c) || c == U'-' || c == U'.' || (c >= U'0' && c <= U'9') || c == 0xB7
           || (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}
} // namespace

bool RkKeyValuePairList::isXmlName(const QString& text)
{
    const QList<uint> codePoints = text.toUcs4();
    if (codePoints.isEmpty() || !isNameStartChar(codePoints.first()))
        return false;
    return std::all_of(codePoints.cbegin() + 1, codePoints.cend(), [](uint c) { return isNameChar(c); });
}

void RkKeyValuePairList::toXml(QDomElement& element) const
{
    for (const RkKeyValuePair& pair : *this) {
        if (!isXmlName(pair.key())) {
            qWarning() << "key is no XML name, not written:" << pair.key();
            continue;
        }
        element.setAttribute(pair.key(), pair.value());
    }
}

RkKeyValuePairList RkKeyValuePairList::fromXML(const QDomElement& element)
{
    RkKeyValuePairList list;
    const QDomNamedNodeMap attributes = element.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomNode attribute = attributes.item(i);
        list.append(RkKeyValuePair(attribute.nodeName(), attribute.nodeValue()));
    }
    return list;
}

QDebug operator<<(QDebug debug, const RkKeyValuePairList& list)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << list.serializeCSV();
    return debug;
}
