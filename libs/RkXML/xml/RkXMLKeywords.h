#pragma once

#include <QString>
#include <Qt>

#include "RkEnumWordTable.h"
#include "RkSingleton.h"
#include "RkXMLExport.h"

// The alignment keywords of text formats and calendar cells, read and written as
// comma-separated lists ("ALIGNHCENTER,ALIGNVCENTER"). Filled once on creation and only
// read afterwards, so it may be used from any thread.
class RKXML_EXPORT RkXMLKeywords : public RkSingleton<RkXMLKeywords>
{
    friend class RkSingleton<RkXMLKeywords>;

public:
    Qt::Alignment alignment(const QString& text) const;
    QString alignmentString(Qt::Alignment alignment) const;

private:
    RkXMLKeywords();
    void initAlignments();

    RkEnumWordTable<Qt::Alignment> myAlignments;
};
