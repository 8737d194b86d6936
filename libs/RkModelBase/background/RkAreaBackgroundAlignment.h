#pragma once

#include <QDomElement>
#include <QString>

#include "RkEnumWrapper.h"
#include "RkModelBaseExport.h"

class RkPageContext;

enum RkAreaBackgroundAlignmentEnum : int {
    AreaBackgroundAlignmentNotFixed = 0,
    AreaBackgroundAlignmentLeft = 1,
    AreaBackgroundAlignmentCentered = 2,
    AreaBackgroundAlignmentRight = 3,
    AreaBackgroundAlignmentFull = 4,
};

// The alignment of a page's background template. Plain numbers, not flags.
class RKMODELBASE_EXPORT RkAreaBackgroundAlignment : public RkEnumWrapper<RkAreaBackgroundAlignmentEnum>
{
public:
    RkAreaBackgroundAlignment(RkAreaBackgroundAlignmentEnum value = AreaBackgroundAlignmentCentered);
    explicit RkAreaBackgroundAlignment(const QString& text);

    // The one-letter code of the order text and the order-server request.
    char toOrderTxtChar() const;
    void toLqf(QDomElement& element) const;
    static RkAreaBackgroundAlignment fromLqf(const QDomElement& element, const RkPageContext& context,
                                             bool fullBackgroundOnEachPage);

    void fillTable(Table* table) const override;
};
