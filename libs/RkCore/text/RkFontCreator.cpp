#include "RkFontCreator.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QList>
#include <QStringList>

#include "RkProgramConfig.h"
#include "RkRegularExpression.h"

namespace {
// 10000 dots per metre: 254 dots per inch, the internal length unit.
const int theDotsPerMeter = 10000;

QString firstInstalled(const QStringList& candidates)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString& candidate : candidates)
        if (installed.contains(candidate))
            return candidate;
    return QString();
}
} // namespace

RkFontCreator::RkFontCreator() : myPaintDevice(1, 1, QImage::Format_RGB32)
{
    myPaintDevice.setDotsPerMeterX(theDotsPerMeter);
    myPaintDevice.setDotsPerMeterY(theDotsPerMeter);
    myDefaultUIFontFamily = computeDefaultUIFontFamily();
    updateDefaultFont();
}

const QImage& RkFontCreator::defaultPaintDevice() const
{
    return myPaintDevice;
}

QFont RkFontCreator::createFont(const QString& family, int pointSize) const
{
    QFont font(QFont(family), &myPaintDevice);
    if (pointSize > 0) {
        font.setPointSize(pointSize);
        font.setHintingPreference(QFont::PreferNoHinting);
    }
    return font;
}

QFont RkFontCreator::createFont(const QFont& font) const
{
    QFont result(font, &myPaintDevice);
    result.setHintingPreference(QFont::PreferNoHinting);
    return result;
}

QFont RkFontCreator::createDefaultFont() const
{
    return createFont(QFont(myDefaultFontFamily));
}

QString RkFontCreator::defaultFontFamily() const
{
    return myDefaultFontFamily;
}

QString RkFontCreator::defaultUIFontFamily() const
{
    return myDefaultUIFontFamily;
}

void RkFontCreator::updateDefaultFont()
{
    const QString configured = RkProgramConfig::instance()->defaultDocumentFont();
    myDefaultFontFamily = configured.isEmpty() ? computeDefaultFontFamily() : configured;
}

QString RkFontCreator::computeDefaultFontFamily() const
{
    const QString family = firstInstalled({QStringLiteral("Noto Sans"), QStringLiteral("Nimbus Sans L"),
                                           QStringLiteral("Nimbus Sans"), QStringLiteral("URW Chancery L"),
                                           QStringLiteral("Century Schoolbook L"), QStringLiteral("Arezzo")});
    return family.isEmpty() ? QStringLiteral("helvetica") : family;
}

QString RkFontCreator::computeDefaultUIFontFamily() const
{
    const QString family = firstInstalled({QStringLiteral("Lucida Grande"), QStringLiteral("Segoe UI"),
                                           QStringLiteral("Tahoma"), QGuiApplication::font().family()});
    return family.isEmpty() ? computeDefaultFontFamily() : family;
}

void RkFontCreator::setFontSize(QFont& font, double size)
{
    if (font.pixelSize() != -1)
        font.setPixelSize(static_cast<int>(size));
    else
        font.setPointSizeF(size);
}

double RkFontCreator::fontSize(const QFont& font)
{
    if (font.pixelSize() != -1)
        return font.pixelSize();
    return font.pointSizeF();
}

QString RkFontCreator::multiplyFontSizes(const QString& text, double factor)
{
    if (factor == 1.0)
        return text;
    // Shared by all threads; the expression serialises its own matching.
    static const RkRegularExpression theFontSize(QStringLiteral("font-size:\\s*([0-9]{1,3})pt"));

    struct Replacement
    {
        qsizetype start;
        qsizetype length;
        QString text;
    };
    QList<Replacement> replacements;
    QRegularExpressionMatchIterator it = theFontSize.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        bool ok = false;
        const int size = match.captured(1).toInt(&ok);
        if (!ok)
            continue;
        replacements.append({match.capturedStart(0), match.capturedLength(0),
                             QStringLiteral("font-size:%1pt").arg(static_cast<int>(size * factor))});
    }
    QString result = text;
    for (auto r = replacements.crbegin(); r != replacements.crend(); ++r)
        result.replace(r->start, r->length, r->text);
    return result;
}
