#include "RkHtmlFilter.h"

#include <QRegularExpression>

#include "RkFontCreator.h"
#include "RkFontTester.h"
#include "RkRegularExpression.h"

QString RkHtmlFilter::filter(const QString& html) const
{
    QString text = html;
    killImageTags(text);
    killHeadings(text);
    killSpecialChars(text);
    killBadFonts(text);
    text = replaceUnavailableFontsWithStandardFont(text);
    killHyperlinks(text);
    killMSShell(text);
    replacePixelsWithPoints(text);
    return text;
}

QString RkHtmlFilter::filterClipboardText(const QString& html)
{
    return RkHtmlFilter().filter(html);
}

void RkHtmlFilter::killImageTags(QString& html) const
{
    static const QRegularExpression pattern(QStringLiteral("<img[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    html.replace(pattern, QStringLiteral("&nbsp;"));
}

void RkHtmlFilter::killHeadings(QString& html) const
{
    static const QRegularExpression pattern(QStringLiteral("(<\\/?)h[1-6]([^>]*>)"),
                                            QRegularExpression::CaseInsensitiveOption);
    html.replace(pattern, QStringLiteral("\\1p\\2"));
}

void RkHtmlFilter::killHyperlinks(QString& html) const
{
    // Any white space may separate the tag name from its attributes.
    static const QRegularExpression opening(QStringLiteral("<a\\s[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression closing(QStringLiteral("</a>"), QRegularExpression::CaseInsensitiveOption);
    html.remove(opening);
    html.remove(closing);
}

void RkHtmlFilter::killMSShell(QString& html) const
{
    RkFontTester::instance()->replaceMSShell(html);
}

void RkHtmlFilter::killBadFonts(QString& html) const
{
    html.remove(RkFontTester::instance()->detectBadFonts());
}

void RkHtmlFilter::replacePixelsWithPoints(QString& html) const
{
    static const QRegularExpression pattern(QStringLiteral("(font-size[\\s*:]\\s*\\d+\\s*)px(\\s*;)"),
                                            QRegularExpression::CaseInsensitiveOption);
    html.replace(pattern, QStringLiteral("\\1pt\\2"));
}

void RkHtmlFilter::killSpecialChars(QString& html)
{
    static const RkRegularExpression pictographs(QStringLiteral("[\\x{1F000}-\\x{1FAFF}]"));
    html.removeIf([](QChar c) {
        const ushort code = c.unicode();
        return (code >= 1 && code <= 8) || code == 11 || (code >= 14 && code <= 31);
    });
    html.remove(QChar(0xFE0F));
    pictographs.removeFrom(html);
}

QStringList RkHtmlFilter::unavailableFonts(const QString& html)
{
    static const QRegularExpression pattern(QStringLiteral("font-family:'([^']+)'"));
    QStringList families;
    QRegularExpressionMatchIterator it = pattern.globalMatch(html);
    while (it.hasNext()) {
        const QString family = it.next().captured(1);
        if (RkFontTester::instance()->fontStatus(family) == 3)
            families.append(family);
    }
    return families;
}

QString RkHtmlFilter::replaceUnavailableFontsWithStandardFont(const QString& html, const QStringList& families)
{
    QString text = html;
    text.replace(RkFontTester::instance()->stringListToRegExp(families),
                 QStringLiteral("font-family:'%1'").arg(RkFontCreator::instance()->defaultFontFamily()));
    return text;
}

QString RkHtmlFilter::replaceUnavailableFontsWithStandardFont(const QString& html)
{
    return replaceUnavailableFontsWithStandardFont(html, unavailableFonts(html));
}
