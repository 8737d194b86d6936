#include "RkProductEditorAbilitiesImpl.h"

namespace {
const RkJigEditorAbilities defaultAbilites;
} // namespace

const RkJigEditorAbilities& RkProductEditorAbilitiesImpl::jigAbilities(int jigType) const
{
    const auto it = myJigAbilities.constFind(jigType);
    return it != myJigAbilities.constEnd() ? it.value() : defaultAbilites;
}
