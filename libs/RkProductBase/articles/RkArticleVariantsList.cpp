#include "RkArticleVariantsList.h"

bool RkArticleVariantsList::containsBoxStyle(const RkArticleVariants& boxStyle) const
{
    for (const RkArticleVariants& variants : *this)
        if (variants.contains(boxStyle))
            return true;
    return false;
}
