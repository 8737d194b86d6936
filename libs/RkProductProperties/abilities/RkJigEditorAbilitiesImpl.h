#pragma once

#include <QHash>
#include <QSharedData>
#include <QStringList>

// The abilities of one kind of design element; never changed after reading.
class RkJigEditorAbilitiesImpl : public QSharedData
{
public:
    bool myEnabled = true;
    bool myAlignable = true;
    bool myRotatable = false;
    bool myFullOnEachPage = true;
    bool myExactArticle = false;
    // Single page-type bit -> allowed category names.
    QHash<int, QStringList> myCategories;
};
