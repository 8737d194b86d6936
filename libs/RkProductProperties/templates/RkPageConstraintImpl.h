#pragma once

#include <QSharedData>

#include "RkEmptyMeansAllSet.h"
#include "RkPageAlignment.h"
#include "RkPageType.h"

// The page types and intended alignments of a page constraint; every member is
// a single flag, and an empty set stands for every value.
class RkPageConstraintImpl : public QSharedData
{
public:
    virtual ~RkPageConstraintImpl() = default;

    bool matchesPageType(const RkPageConstraintImpl& other) const;
    bool matchesAlignment(const RkPageConstraintImpl& other) const;

    RkEmptyMeansAllSet<RkPageType> myPageTypes;
    RkEmptyMeansAllSet<RkPageAlignment> myAlignments;
};
