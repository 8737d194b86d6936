#include "RkPageNumberConfig.h"

#include <QCoreApplication>

#include "RkFontCreator.h"
#include "RkXMLBuilder.h"
#include "RkXMLParser.h"

namespace {
QString stringDefault()
{
    return QCoreApplication::translate("RkPageNumberConfig", "%");
}
const QColor Color_DEF = QColor(Qt::black);
const QColor BGColor_DEF = QColor(Qt::transparent);

RkOutlineConfig outlineDefault()
{
    return RkOutlineConfig(QColor(Qt::transparent), RkDistance(0, UNIT_PIXEL));
}
} // namespace

const QList<QPair<QString, int>> RkPageNumberConfig::ROMAN_LITERALS = {
    {QStringLiteral("M"), 1000}, {QStringLiteral("IM"), 999}, {QStringLiteral("XM"), 990},
    {QStringLiteral("CM"), 900}, {QStringLiteral("D"), 500},  {QStringLiteral("ID"), 499},
    {QStringLiteral("XD"), 490}, {QStringLiteral("CD"), 400}, {QStringLiteral("C"), 100},
    {QStringLiteral("IC"), 99},  {QStringLiteral("XC"), 90},  {QStringLiteral("L"), 50},
    {QStringLiteral("IL"), 49},  {QStringLiteral("XL"), 40},  {QStringLiteral("X"), 10},
    {QStringLiteral("IX"), 9},   {QStringLiteral("V"), 5},    {QStringLiteral("IV"), 4},
    {QStringLiteral("I"), 1}};

RkPageNumberConfig::RkPageNumberConfig()
    : myTemplate(stringDefault()),
      myTextFormat(RkFontCreator::instance()->createFont(RkFontCreator::instance()->defaultFontFamily(), 24),
                   Color_DEF, BGColor_DEF, Qt::AlignLeft, QSizeF(50, 50), outlineDefault())
{
}

RkPageNumberConfig::RkPageNumberConfig(const QDomElement& element, bool convertFontSize)
{
    myPosition = RkXMLParser::intAttribute(element, QStringLiteral("position"), 0);
    myFormat = RkXMLParser::intAttribute(element, QStringLiteral("format"), 0);
    myTemplate = RkXMLParser::attribute(element, QStringLiteral("textstring"), stringDefault(), true);
    myTextFormat.setIndentMargin(
        RkXMLParser::readDistance(element, QStringLiteral("margin"), 100, RkDistanceUnit(UNIT_PIXEL)));
    myTextFormat.setVerticalIndentMargin(
        RkXMLParser::readDistance(element, QStringLiteral("verticalMargin"), 100, RkDistanceUnit(UNIT_PIXEL)));
    myTextFormat.setFontFamily(RkXMLParser::attribute(element, QStringLiteral("fontfamily"),
                                                      RkFontCreator::instance()->defaultFontFamily(), true));
    int size = RkXMLParser::intAttribute(element, QStringLiteral("fontsize"), 24);
    if (convertFontSize)
        size = int(size * 0.3779527559055118);
    myTextFormat.setFontPointSize(size);
    myTextFormat.setFontBold(RkXMLParser::boolAttribute(element, QStringLiteral("fontbold"), false));
    myTextFormat.setFontItalic(RkXMLParser::boolAttribute(element, QStringLiteral("fontitalics"), false));
    myTextFormat.setFGColor(RkXMLParser::colorAttribute(element, QStringLiteral("textcolor"), Color_DEF));
    myTextFormat.setBGColor(RkXMLParser::colorAttribute(element, QStringLiteral("bgcolor"), BGColor_DEF));
    myTextFormat.setOutlineConfig(RkOutlineConfig(element));
}

QDomElement RkPageNumberConfig::buildXML(QDomElement& parent) const
{
    QDomElement element = RkXMLBuilder::buildDomElement(parent, QStringLiteral("pagenumbering"));
    const QFont font = myTextFormat.font();
    element.setAttribute(QStringLiteral("position"), myPosition);
    element.setAttribute(QStringLiteral("format"), myFormat);
    element.setAttribute(QStringLiteral("margin"), myTextFormat.indentMargin().value(UNIT_PIXEL));
    element.setAttribute(QStringLiteral("verticalMargin"), myTextFormat.verticalIndentMargin().value(UNIT_PIXEL));
    element.setAttribute(QStringLiteral("fontfamily"), font.family());
    element.setAttribute(QStringLiteral("fontsize"), font.pointSize());
    element.setAttribute(QStringLiteral("fontbold"), font.weight() > 500 ? 1 : 0);
    element.setAttribute(QStringLiteral("fontitalics"), font.style() != QFont::StyleNormal ? 1 : 0);
    element.setAttribute(QStringLiteral("textstring"), myTemplate);
    element.setAttribute(QStringLiteral("textcolor"), myTextFormat.fgColor().name(QColor::HexArgb));
    element.setAttribute(QStringLiteral("bgcolor"), myTextFormat.bgColor().name(QColor::HexArgb));
    myTextFormat.outlineConfig().buildXML(element);
    return element;
}

bool RkPageNumberConfig::operator==(const RkPageNumberConfig& other) const
{
    return myPosition == other.myPosition && myFormat == other.myFormat && myTextFormat == other.myTextFormat
        && myTemplate == other.myTemplate;
}

Qt::Alignment RkPageNumberConfig::textAlignment(bool rightHandPage) const
{
    if (myPosition == 1 || myPosition == 4)
        return rightHandPage ? Qt::AlignRight : Qt::AlignLeft;
    return Qt::AlignCenter;
}

QString RkPageNumberConfig::createNumber(int n) const
{
    switch (myFormat) {
    case 1:
        return romanNumber(n).toLower();
    case 2:
        return romanNumber(n);
    case 3:
        return letterNumber(n).toLower();
    case 4:
        return letterNumber(n);
    case 5:
        return QString::number(n, 2);
    case 6:
        return hexNumber(n);
    default:
        return QString::number(n);
    }
}

QString RkPageNumberConfig::createVisiblePageNumber(int n) const
{
    QString text = myTemplate;
    return text.replace(QLatin1Char('%'), createNumber(n), Qt::CaseSensitive);
}

QString RkPageNumberConfig::romanNumber(int n)
{
    QString text;
    for (const auto& literal : ROMAN_LITERALS) {
        while (n >= literal.second) {
            text += literal.first;
            n -= literal.second;
        }
    }
    return text;
}

QString RkPageNumberConfig::letterNumber(int n)
{
    QString text;
    while (n > 0) {
        text.prepend(QChar(u'A' + (n - 1) % 26));
        n = (n - 1) / 26;
    }
    return text;
}

QString RkPageNumberConfig::hexNumber(int n)
{
    QString text = QString::number(n, 16).toUpper();
    if (text.size() == 1)
        text.prepend(QLatin1Char('0'));
    return text;
}

QString RkPageNumberConfig::exampleText(int format)
{
    switch (format) {
    case 0:
        return QCoreApplication::translate("RkPageNumberConfig", "1, 2, 3, \u2026",
                                           "Beispieltext für Seitenzahlnummerierung mit arabischen Zahlen");
    case 1:
        return QCoreApplication::translate(
            "RkPageNumberConfig", "i, ii, iii, iv, \u2026",
            "Beispieltext für Seitenzahlnummerierung mit römischen Zahlen als Kleinbuchstaben");
    case 2:
        return QCoreApplication::translate("RkPageNumberConfig", "I, II, III, IV, \u2026",
                                           "Beispieltext für Seitenzahlnummerierung mit römischen Zahlen");
    case 3:
        return QCoreApplication::translate("RkPageNumberConfig", "a, b, c, \u2026",
                                           "Beispieltext für Seitenzahlnummerierung mit Kleinbuchstaben");
    case 4:
        return QCoreApplication::translate("RkPageNumberConfig", "A, B, C, \u2026",
                                           "Beispieltext für Seitenzahlnummerierung mit Großbuchstaben");
    case 5:
        return QCoreApplication::translate("RkPageNumberConfig", "Binär", "Seitenzahlnummerierung mit binären Zahlen");
    case 6:
        return QCoreApplication::translate("RkPageNumberConfig", "Hexadezimal",
                                           "Seitenzahlnummerierung mit hexadezimalen Zahlen");
    default:
        qWarning() << "Unbekanntes Format";
        return QCoreApplication::translate("RkPageNumberConfig", "Unbekannt");
    }
}
