#include "RkTextFormatImpl.h"

#include <cmath>

#include "RkFontCreator.h"
#include "RkTextFormat.h"

RkTextFormatImpl::RkTextFormatImpl() : myFont(RkFontCreator::instance()->createDefaultFont()) {}

RkTextFormatImpl::RkTextFormatImpl(const RkTextFormatImpl& other)
    : QSharedData(),
      myFont(other.myFont),
      myAlternativFonts(other.myAlternativFonts),
      myFGColor(other.myFGColor),
      myBGColor(other.myBGColor),
      myLineHeight(other.myLineHeight),
      myLetterSpacing(other.myLetterSpacing),
      myAlignment(other.myAlignment),
      myIndentMargin(other.myIndentMargin),
      myVerticalIndentMargin(other.myVerticalIndentMargin),
      myOutlineConfig(other.myOutlineConfig),
      myValid(other.myValid),
      myFontFamilyDefined(other.myFontFamilyDefined),
      myFontSizeDefined(other.myFontSizeDefined),
      myHyphenationEnabled(other.myHyphenationEnabled)
{
}

RkTextFormatImpl::~RkTextFormatImpl() = default;

RkTextFormatImpl* RkTextFormatImpl::clone() const
{
    return new RkTextFormatImpl(*this);
}

RkTextFormatImpl* RkTextFormatImpl::detachedFromDocument()
{
    return this;
}

bool RkTextFormatImpl::setFGColor(const QColor& color)
{
    const QColor stored = color.isValid() ? color : QColor(Qt::transparent);
    if (stored == myFGColor)
        return false;
    myFGColor = stored;
    return true;
}

bool RkTextFormatImpl::setBGColor(const QColor& color)
{
    const QColor stored = color.isValid() ? color : QColor(Qt::transparent);
    if (stored == myBGColor)
        return false;
    myBGColor = stored;
    return true;
}

bool RkTextFormatImpl::setLineHeight(int lineHeight)
{
    if (lineHeight == myLineHeight)
        return false;
    myLineHeight = lineHeight;
    return true;
}

bool RkTextFormatImpl::setIndentMargin(const RkDistance& margin)
{
    if (!(margin != myIndentMargin))
        return false;
    myIndentMargin = margin;
    return true;
}

bool RkTextFormatImpl::setOutlineConfig(const RkOutlineConfig& outline)
{
    if (outline == myOutlineConfig)
        return false;
    myOutlineConfig = outline;
    return true;
}

bool RkTextFormatImpl::setFont(const QFont& font)
{
    if (!(font != myFont))
        return false;
    myFont = font;
    return true;
}

bool RkTextFormatImpl::setLetterSpacing(const RkDistance& spacing)
{
    myLetterSpacing = spacing;
    const double qtSpacing = RkTextFormat::toBrokenQtPoints(spacing);
    const double current = myFont.letterSpacing();
    if (!std::isnan(qtSpacing) && !std::isnan(current) && qtSpacing == current)
        return false;
    myFont.setLetterSpacing(QFont::AbsoluteSpacing, qtSpacing);
    return true;
}
