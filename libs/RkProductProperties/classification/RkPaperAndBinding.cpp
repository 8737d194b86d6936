#include "RkPaperAndBinding.h"

bool RkPaperAndBinding::isIndigoLayFlat() const
{
    const int indigoPapers = PaperTypeIndigo | PaperTypeIndigoGlossy | PaperTypePremiumMatt | PaperTypeRecycled;
    return (int(myPaperType.value()) & indigoPapers) != 0 && myBinding.matches(PageBindingLayFlat);
}

QString RkPaperAndBinding::describe() const
{
    const QString binding = myBinding.humanReadableName();
    if (binding.isEmpty())
        return myPaperType.humanReadableName();
    return QStringLiteral("%1 / %2").arg(myPaperType.humanReadableName(), binding);
}
