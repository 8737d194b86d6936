#pragma once

#include <QSet>

#include "RkFaceId.h"

// An unordered set of faces.
class RKIMAGELOADER_EXPORT RkFaceIds : public QSet<RkFaceId>
{
public:
    RkFaceIds() = default;
    RkFaceIds(const QSet<RkFaceId>& set) : QSet<RkFaceId>(set) {}

    // Ascending by number, joined with ", ".
    QString toString() const;
};
