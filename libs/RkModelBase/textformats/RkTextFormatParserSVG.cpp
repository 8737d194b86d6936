#include "RkTextFormatParserSVG.h"

#include "RkMath.h"

RkTextFormatParserSVG::RkTextFormatParserSVG()
{
    myHAlignments.insert(QStringLiteral("left"), Qt::AlignLeft);
    myHAlignments.insert(QStringLiteral("right"), Qt::AlignRight);
    myHAlignments.insert(QStringLiteral("center"), Qt::AlignHCenter);
    myHAlignments.insert(QStringLiteral("justify"), Qt::AlignJustify);
    myHAlignments.insert(QStringLiteral("start"), Qt::AlignLeft);
    myHAlignments.insert(QStringLiteral("middle"), Qt::AlignHCenter);
    myHAlignments.insert(QStringLiteral("end"), Qt::AlignRight);
    myVAlignments.insert(QStringLiteral("top"), Qt::AlignTop);
    myVAlignments.insert(QStringLiteral("middle"), Qt::AlignVCenter);
    myVAlignments.insert(QStringLiteral("bottom"), Qt::AlignBottom);
}

RkTextFormatChange RkTextFormatParserSVG::parse(const QDomElement& element, double dpi) const
{
    return parseTextStyle(element.attribute(QStringLiteral("style")), dpi);
}

RkTextFormatChange RkTextFormatParserSVG::parseCSS(const QString& css, const QString& selector, double dpi) const
{
    return parseTextStyle(cropCSSString(css, selector), dpi);
}

QHash<QString, QString> RkTextFormatParserSVG::decodeItems(const QString& style)
{
    QHash<QString, QString> items;
    for (const QString& piece : style.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList parts = piece.split(QLatin1Char(':'), Qt::KeepEmptyParts);
        if (parts.size() != 2)
            continue;
        QString value = parts.at(1);
        value.remove(QLatin1Char('\''));
        value.remove(QLatin1Char('"'));
        items.insert(parts.at(0).trimmed(), value.trimmed());
    }
    return items;
}

QString RkTextFormatParserSVG::cropCSSString(const QString& css, const QString& selector)
{
    QString result;
    bool inRule = false;
    for (const QString& line : css.split(QLatin1Char('\n'))) {
        if (line.contains(selector)) {
            inRule = true;
            continue;
        }
        if (!inRule)
            continue;
        if (line.contains(QLatin1Char('}')))
            break;
        result += line;
    }
    return result;
}

bool RkTextFormatParserSVG::decodeBoldness(const QString& value)
{
    bool ok = false;
    const int weight = value.toInt(&ok, 10);
    if (ok)
        return weight > 299;
    return value == QLatin1String("bold");
}

Qt::Alignment RkTextFormatParserSVG::decodeHAlignment(const QString& value) const
{
    return myHAlignments.value(value, Qt::AlignLeft);
}

Qt::Alignment RkTextFormatParserSVG::decodeVAlignment(const QString& value) const
{
    return myVAlignments.value(value, Qt::AlignTop);
}

double RkTextFormatParserSVG::decodeFontSize(const QString& value, double dpi)
{
    QString number = value;
    if (value.endsWith(QLatin1String("px"), Qt::CaseInsensitive)) {
        number.remove(QLatin1String("px"), Qt::CaseInsensitive);
        return RkMath::pixelToPoint(double(number.trimmed().toFloat()), dpi);
    }
    number.remove(QLatin1String("pt"), Qt::CaseInsensitive);
    return double(number.trimmed().toFloat());
}

QColor RkTextFormatParserSVG::decodeColor(const QString& value)
{
    const QColor color = QColor::fromString(value);
    if (color.isValid())
        return color;
    return parseCssColor(value);
}

QColor RkTextFormatParserSVG::parseCssColor(const QString& value)
{
    const int open = value.indexOf(QLatin1Char('('));
    const int close = value.indexOf(QLatin1Char(')'));
    const QString inner = (open >= 0 && close > open) ? value.mid(open + 1, close - open - 1) : QString();
    int parts[4] = {0, 0, 0, 255};
    const QStringList components = inner.split(QLatin1Char(','), Qt::KeepEmptyParts);
    for (int n = 0; n < components.size() && n < 4; ++n) {
        const QString component = components.at(n).trimmed();
        if (component.endsWith(QLatin1Char('%'))) {
            parts[n] = component.chopped(1).toInt() * 255 / 100;
        } else if (n == 3 && component.contains(QLatin1Char('.'))) {
            parts[n] = int(component.toDouble() * 255);
        } else {
            parts[n] = component.toInt();
        }
    }
    QColor color;
    if (value.startsWith(QLatin1String("rgb")))
        color.setRgb(parts[0], parts[1], parts[2], parts[3]);
    else if (value.startsWith(QLatin1String("hsl")))
        color.setHsl(parts[0], parts[1], parts[2], parts[3]);
    return color;
}

RkTextFormatChange RkTextFormatParserSVG::parseTextStyle(const QString& style, double dpi) const
{
    const QHash<QString, QString> items = decodeItems(style);
    RkTextFormat format;
    int mask = 0;
    auto present = [&](const QString& name) { return !items.value(name).isEmpty(); };

    if (present(QStringLiteral("font-style"))) {
        mask |= TEXT_FORMAT_CHANGE_ITALIC;
        format.setFontItalic(items.value(QStringLiteral("font-style")).contains(QLatin1String("italic")));
    }
    if (present(QStringLiteral("font-weight"))) {
        mask |= TEXT_FORMAT_CHANGE_BOLD;
        format.setFontBold(decodeBoldness(items.value(QStringLiteral("font-weight"))));
    }
    if (present(QStringLiteral("font-family"))) {
        mask |= TEXT_FORMAT_CHANGE_FONT_FAMILY;
        format.setFontFamily(items.value(QStringLiteral("font-family")));
    }
    if (present(QStringLiteral("fill"))) {
        mask |= TEXT_FORMAT_CHANGE_FOREGROUND_COLOR;
        format.setFGColor(decodeColor(items.value(QStringLiteral("fill"))));
    }
    if (present(QStringLiteral("font-size"))) {
        mask |= TEXT_FORMAT_CHANGE_FONT_POINT_SIZE;
        format.setFontPointSize(int(decodeFontSize(items.value(QStringLiteral("font-size")), dpi)));
    }
    const QString hAlign = present(QStringLiteral("text-align")) ? items.value(QStringLiteral("text-align"))
                                                                   : items.value(QStringLiteral("text-anchor"));
    if (!hAlign.isEmpty()) {
        mask |= TEXT_FORMAT_CHANGE_HORIZONTAL_ALIGNMENT;
        format.setAlignment(decodeHAlignment(hAlign));
    }
    if (present(QStringLiteral("vertical-align"))) {
        mask |= TEXT_FORMAT_CHANGE_VERTICAL_ALIGNMENT;
        format.setAlignment(decodeVAlignment(items.value(QStringLiteral("vertical-align"))) | format.alignment());
    }
    if (present(QStringLiteral("letter-spacing"))) {
        mask |= TEXT_FORMAT_CHANGE_LETTER_SPACING;
        const double points = decodeFontSize(items.value(QStringLiteral("letter-spacing")), dpi);
        format.setLetterSpacing(RkDistance(points * 254.0 / 72.0, UNIT_PIXEL));
    }
    mask |= TEXT_FORMAT_CHANGE_H_INDENT;
    format.setIndentMargin(RkDistance(0, UNIT_PIXEL));
    return RkTextFormatChange(format, RkTextFormatMask(mask));
}
