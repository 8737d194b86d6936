#pragma once

#include <QString>
#include <Qt>

#include "RkCoreExport.h"
#include "RkEnumWrapper.h"

// The framework's alignment flags with the keywords under which templates and
// text formats store the horizontal and vertical alignment of texts.
class RKCORE_EXPORT RkAlignment : public RkEnumWrapper<Qt::Alignment>
{
public:
    RkAlignment(Qt::Alignment value = Qt::Alignment());
    // A keyword list such as "left, top"; unknown parts add nothing.
    explicit RkAlignment(const QString& text);

    void fillTable(Table* table) const override;
};
