#include "layout/composition/data/Modifier.h"

#include "util/Hashing.h"

namespace tessel::layout::composition::modifier {

Modifier::~Modifier() = default;

bool sameModifiers(const ModifierList& a, const ModifierList& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && !(a[i] && b[i] && a[i]->equals(*b[i])))
            return false;
    return true;
}

int32_t hashModifiers(const ModifierList& list)
{
    int32_t h = 1;
    for (const auto& m : list)
        h = util::internal::combine(h, m ? m->hashCode() : 0);
    return h;
}

std::string modifiersText(const ModifierList& list)
{
    std::string text = "[";
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0)
            text += ", ";
        text += list[i] ? list[i]->toString() : "null";
    }
    return text + "]";
}

} // namespace tessel::layout::composition::modifier
