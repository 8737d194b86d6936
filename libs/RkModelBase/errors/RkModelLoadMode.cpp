#include "RkModelLoadMode.h"

RkModelLoadMode::RkModelLoadMode(RkModelLoadModeEnum value) : RkEnumWrapper(value) {}

RkModelLoadMode::RkModelLoadMode(const QString& text) : RkEnumWrapper(ModelLoadModeNormal)
{
    // No text names no mode; only a text that names nothing known means "normal".
    myValue = text.trimmed().isEmpty() ? ModelLoadModeNone : decodeCSV(text);
}

void RkModelLoadMode::fillTable(Table* table) const
{
    table->insert(QStringLiteral("normal"), ModelLoadModeNormal);
    table->insert(QStringLiteral("auto_restore"), ModelLoadModeAutoRestore);
    table->insert(QStringLiteral("as_new"), ModelLoadModeAsNew);
    table->insert(QStringLiteral("as_template"), ModelLoadModeAsTemplate);
    table->insert(QStringLiteral("generatepreview"), ModelLoadModeGeneratePreview);
    table->myDefaultEnum = ModelLoadModeNormal;
}
