#pragma once

#include <QDomElement>
#include <QList>
#include <initializer_list>

#include "RkImageLoaderExport.h"
#include "RkVideoFrameIndex.h"

// Frames of one video in a chosen order; duplicates and invalid entries stay.
class RKIMAGELOADER_EXPORT RkVideoFrameIndexList : public QList<RkVideoFrameIndex>
{
public:
    RkVideoFrameIndexList() = default;
    RkVideoFrameIndexList(std::initializer_list<RkVideoFrameIndex> frames) : QList<RkVideoFrameIndex>(frames) {}
    RkVideoFrameIndexList(const RkVideoFrameIndex& frame) { append(frame); }
    virtual ~RkVideoFrameIndexList() = default;
    RkVideoFrameIndexList(const RkVideoFrameIndexList&) = default;
    RkVideoFrameIndexList(RkVideoFrameIndexList&&) = default;
    RkVideoFrameIndexList& operator=(const RkVideoFrameIndexList&) = default;
    RkVideoFrameIndexList& operator=(RkVideoFrameIndexList&&) = default;

    unsigned int hash() const;
    // "1,5,9"; an invalid entry is written -1.
    QString toCsv() const;
    static RkVideoFrameIndexList fromCsv(const QString& text);
    // The attribute "frameNumbers".
    void encode(QDomElement& element) const;
    static RkVideoFrameIndexList decode(const QDomElement& element);
};
