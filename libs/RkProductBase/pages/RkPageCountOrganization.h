#pragma once

#include <QDebug>
#include <QDomElement>
#include <QString>

#include "RkIntRange.h"
#include "RkProductBaseExport.h"

// The page-count rule of a product: a minimum, a maximum and the increment in
// which pages (or photos) are added above the minimum.
class RKPRODUCTBASE_EXPORT RkPageCountOrganization
{
public:
    RkPageCountOrganization() = default;
    RkPageCountOrganization(const RkIntRange& range, int pageIncrement);
    virtual ~RkPageCountOrganization() = default;
    RkPageCountOrganization(const RkPageCountOrganization&) = default;
    RkPageCountOrganization& operator=(const RkPageCountOrganization&) = default;

    static RkPageCountOrganization createFromProductsXML(const QDomElement& element);
    static RkPageCountOrganization createFromProductsXMLForPictureBox(const QDomElement& element);
    static RkPageCountOrganization createForAdventCalendarWithDoorBackPrint();
    static RkPageCountOrganization createForCardWithInsertedFoto();

    RkIntRange range() const { return myRange; }
    int minPages() const { return myRange.minimum(); }
    int maxPages() const { return myRange.maximum(); }
    int pageIncrement() const { return myPageIncrement; }

    bool operator==(const RkPageCountOrganization& other) const;
    bool operator!=(const RkPageCountOrganization& other) const { return !(*this == other); }

    bool isValid() const;
    bool inRange(int count) const;
    bool isValidPageCount(int count) const;
    bool isConsistent() const;
    int pagesWithNExtraPackages(int packages) const;
    int countPackages(int count) const;
    int numberOfPackages() const;
    int minPagesWithPano() const;
    bool isOnePageProduct() const;
    // A valid count near the wanted one, never above the maximum.
    int constrain(int wanted) const;
    RkPageCountOrganization adaptedTo(int count) const;
    RkPageCountOrganization clone(bool fixToMinimum) const;
    RkPageCountOrganization operator-=(int pages);
    QString dump() const;

private:
    RkIntRange myRange{0, 0};
    int myPageIncrement = 0;
};

RKPRODUCTBASE_EXPORT QDebug operator<<(QDebug debug, const RkPageCountOrganization& organization);
