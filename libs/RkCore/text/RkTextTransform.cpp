#include "RkTextTransform.h"

#include "RkRegularExpression.h"

namespace {
const QString theAttribute = QStringLiteral("vebo:text-transform");
const int theOpenEnd = 100000000;

QString createParser()
{
    // keyword, optionally followed by "(begin)" or "(begin,end)"
    return QStringLiteral("%1(\\(%2(,%3)?\\))?")
        .arg(QStringLiteral("(\\w+)"), QStringLiteral("(\\-?\\d+)"), QStringLiteral("(\\-?\\d+)"));
}

const RkRegularExpression ourParser(createParser());

int capturedNumber(const QRegularExpressionMatch& match, int group, int fallback)
{
    bool ok = false;
    const int number = match.captured(group).toInt(&ok);
    return ok ? number : fallback;
}
} // namespace

RkTextTransform::RkTextTransform(RkTextTransformEnum value)
    : RkEnumWrapper(value)
    , mySubStringRange(0, 0)
{
}

RkTextTransform RkTextTransform::parse(const QString& text)
{
    RkTextTransform result;
    if (text.isEmpty())
        return result;
    const Table* table = result.enumToStringTable();
    for (const QString& item : text.split(QLatin1Char(' '), Qt::KeepEmptyParts)) {
        const QRegularExpressionMatch match = ourParser.match(item);
        if (!match.hasMatch())
            continue;
        const RkTextTransformEnum value = table->decode(match.captured(1), TEXT_TRANSFORM_NONE);
        result.expandTo(value);
        if (value == TEXT_TRANSFORM_SUBSTRING)
            result.mySubStringRange = parseRange(match, 3, 5);
        else if (value == TEXT_TRANSFORM_DIGITS)
            result.myMinimumLength = capturedNumber(match, 3, 0);
    }
    return result;
}

RkTextTransform RkTextTransform::parse(const QDomElement& element)
{
    if (!element.hasAttribute(theAttribute))
        return RkTextTransform();
    return parse(element.attribute(theAttribute));
}

RkIntRange RkTextTransform::parseRange(const QRegularExpressionMatch& match, int beginGroup, int endGroup)
{
    return RkIntRange(capturedNumber(match, beginGroup, 0), capturedNumber(match, endGroup, theOpenEnd));
}

QString RkTextTransform::apply(const QString& text) const
{
    if (isNull())
        return text;
    QString result = text;
    if (matches(TEXT_TRANSFORM_DIGITS) && !result.isEmpty() && result.size() < myMinimumLength)
        result = result.rightJustified(myMinimumLength, QLatin1Char('0'));
    if (matches(TEXT_TRANSFORM_SUBSTRING))
        result = applySubString(result);
    if (matches(TEXT_TRANSFORM_LOWERCASE))
        result = result.toLower();
    if (matches(TEXT_TRANSFORM_UPPERCASE))
        result = result.toUpper();
    return result;
}

QString RkTextTransform::applySubString(const QString& text) const
{
    // Wide arithmetic: begin and end come from template text and may be extreme.
    const qint64 begin = mySubStringRange.minimum();
    const qint64 end = mySubStringRange.maximum();
    if (end > 0)
        return text.mid(begin, end - begin);
    const qint64 last = text.size() + end;
    if (last > 0)
        return text.mid(begin, last - begin);
    return QString();
}

void RkTextTransform::fillTable(Table* table) const
{
    table->insert(QStringLiteral("substring"), TEXT_TRANSFORM_SUBSTRING);
    table->insert(QStringLiteral("digits"), TEXT_TRANSFORM_DIGITS);
    table->insert(QStringLiteral("lowercase"), TEXT_TRANSFORM_LOWERCASE);
    table->insert(QStringLiteral("uppercase"), TEXT_TRANSFORM_UPPERCASE);
}
