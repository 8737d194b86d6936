#pragma once

#include <QString>

#include "RkEnumWrapper.h"
#include "RkModelBaseExport.h"

enum RkModelLoadModeEnum : int {
    ModelLoadModeNone = 0,
    ModelLoadModeNormal = 1,
    ModelLoadModeAutoRestore = 2,
    ModelLoadModeAsNew = 4,
    ModelLoadModeAsTemplate = 8,
    ModelLoadModeGeneratePreview = 16,
};

// How a project is loaded; travels with every load request.
class RKMODELBASE_EXPORT RkModelLoadMode : public RkEnumWrapper<RkModelLoadModeEnum>
{
public:
    RkModelLoadMode(RkModelLoadModeEnum value = ModelLoadModeNormal);
    explicit RkModelLoadMode(const QString& text);

    // Loading as a template makes a style of the file.
    bool createStyle() const { return matches(ModelLoadModeAsTemplate); }

    void fillTable(Table* table) const override;
};
