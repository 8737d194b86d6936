#include "RkClusterId.h"

namespace {
// Registers the type by its name before anything asks for it in a variant, so
// that variants of it compare and print.
const int theClusterIdType = qRegisterMetaType<RkClusterId>("RkClusterId");
} // namespace

QVariant RkClusterId::toVariant() const
{
    return QVariant::fromValue(*this);
}
