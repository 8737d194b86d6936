#pragma once

#include <QDomElement>
#include <QHash>
#include <QStringList>

#include "RkAPMExport.h"

// The section head and the KEY=VALUE lines an article writes into "order.txt".
class RKAPM_EXPORT RkAPMOrderTxtContent
{
public:
    RkAPMOrderTxtContent() = default;
    explicit RkAPMOrderTxtContent(const QDomElement& article) { update(article); }
    virtual ~RkAPMOrderTxtContent() = default;

    void update(const QDomElement& article);
    QString head() const { return myHead; }
    QStringList lines() const { return myLines; }
    bool hasHead(const QString& head) const { return myHead == head; }
    QString orderTxtValue(const QString& key) const;

    bool operator==(const RkAPMOrderTxtContent& other) const
    {
        return myHead == other.myHead && myLines == other.myLines;
    }
    bool operator!=(const RkAPMOrderTxtContent& other) const { return !(*this == other); }
    bool isValid() const { return *this != RkAPMOrderTxtContent(); }

private:
    QString myHead;
    QStringList myLines;
};
