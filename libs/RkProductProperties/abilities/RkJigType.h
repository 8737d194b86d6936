#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QString>

#include "RkDlpType.h"
#include "RkEnumWrapper.h"
#include "RkProductPropertiesExport.h"

enum RkJigTypeEnum : int {
    JigTypeUnknown = 0,
    JigTypeBackground = 1,
    JigTypeClipart = 2,
    JigTypeContent = 4,
    JigTypeLayout = 8,
    JigTypePassepartout = 16,
    JigTypeFrame = 128,
    JigTypeFramePassepartout = 256,
    JigTypeFrameGlas = 512,
    JigTypeWallholder = 1024,
    JigTypeStylesV2 = 2048,
    JigTypeStorybook = 4096,
    JigTypeVariantTemplate = 8192,
    JigTypeStyleCoverPage = 16384,
    JigTypeStyleInnerPage = 32768,
};

// The kinds of design element that the editor places on pages.
class RKPRODUCTPROPERTIES_EXPORT RkJigType : public RkEnumWrapper<RkJigTypeEnum>
{
    Q_DECLARE_TR_FUNCTIONS(RkJigType)

public:
    RkJigType(RkJigTypeEnum value = JigTypeUnknown);
    explicit RkJigType(const QString& text);

    QString describe() const;
    static const QHash<RkJigTypeEnum, RkDlpTypeEnum>& jigToDlpEnumHash();
    RkDlpType dlpType() const;
    static RkJigType createFromDlpType(const RkDlpType& dlpType);
    bool isDownloadable() const;

    void fillTable(Table* table) const override;
};
