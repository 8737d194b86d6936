#pragma once

#include <QString>

#include "RkCoreExport.h"

// The older form in which passwords were kept in the settings: every character
// masked with a pad number, pads and masked numbers written as decimal digits.
// It hides nothing from anyone who knows the form (the pads are stored beside
// the characters), so it only serves to read and write entries that exist in that
// form; new secrets are stored with RkCrypto.
class RKCORE_EXPORT RkEncoder
{
public:
    RkEncoder() = default;

    // Empty for texts longer than 999 characters: the form cannot count them.
    QString encodeString(const QString& text) const;
    // Empty when the form cannot be read.
    QString decodeString(const QString& scrambled) const;
};
