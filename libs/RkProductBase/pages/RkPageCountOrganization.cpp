#include "RkPageCountOrganization.h"

#include <cmath>

#include "RkXMLParser.h"

RkPageCountOrganization::RkPageCountOrganization(const RkIntRange& range, int pageIncrement)
    : myRange(range), myPageIncrement(pageIncrement)
{
}

RkPageCountOrganization RkPageCountOrganization::createFromProductsXML(const QDomElement& element)
{
    const int pieces = RkXMLParser::intAttribute(element, QStringLiteral("pieces"), 1);
    const int pages = RkXMLParser::intAttribute(element, QStringLiteral("pages"), 1);
    const int maxPages = RkXMLParser::intAttribute(element, QStringLiteral("max_pages"), pages);
    const int pageStep = RkXMLParser::intAttribute(element, QStringLiteral("page_step"), 0);
    return RkPageCountOrganization(RkIntRange(pages, maxPages).stretched(pieces), pageStep);
}

RkPageCountOrganization RkPageCountOrganization::createFromProductsXMLForPictureBox(const QDomElement& element)
{
    const int pages = RkXMLParser::intAttribute(element, QStringLiteral("pages"), 1);
    const int maxPages = RkXMLParser::intAttribute(element, QStringLiteral("max_pages"), pages + 29);
    const int pageStep = RkXMLParser::intAttribute(element, QStringLiteral("page_step"), 1);
    return RkPageCountOrganization(RkIntRange(pages, maxPages), pageStep);
}

RkPageCountOrganization RkPageCountOrganization::createForAdventCalendarWithDoorBackPrint()
{
    return RkPageCountOrganization(RkIntRange(25, 25), 0);
}

RkPageCountOrganization RkPageCountOrganization::createForCardWithInsertedFoto()
{
    return RkPageCountOrganization(RkIntRange(3, 3), 0);
}

bool RkPageCountOrganization::operator==(const RkPageCountOrganization& other) const
{
    return minPages() == other.minPages() && maxPages() == other.maxPages()
        && myPageIncrement == other.myPageIncrement;
}

bool RkPageCountOrganization::isValid() const
{
    if (minPages() < maxPages())
        return myPageIncrement > 0;
    if (minPages() == maxPages())
        return minPages() != 0;
    return false;
}

bool RkPageCountOrganization::inRange(int count) const
{
    return minPages() <= count && count <= maxPages();
}

bool RkPageCountOrganization::isValidPageCount(int count) const
{
    if (!inRange(count))
        return false;
    return myPageIncrement == 0 || (count - minPages()) % myPageIncrement == 0;
}

bool RkPageCountOrganization::isConsistent() const
{
    return isValid() && isValidPageCount(maxPages());
}

int RkPageCountOrganization::pagesWithNExtraPackages(int packages) const
{
    return minPages() + packages * myPageIncrement;
}

int RkPageCountOrganization::countPackages(int count) const
{
    if (myPageIncrement == 0 || count <= minPages())
        return 0;
    return (count - minPages()) / myPageIncrement;
}

int RkPageCountOrganization::numberOfPackages() const
{
    if (myPageIncrement == 0)
        return 1;
    return (maxPages() - minPages()) / myPageIncrement + 1;
}

int RkPageCountOrganization::minPagesWithPano() const
{
    return minPages() + 2 * myPageIncrement;
}

bool RkPageCountOrganization::isOnePageProduct() const
{
    return minPages() <= 1;
}

int RkPageCountOrganization::constrain(int wanted) const
{
    if (wanted > maxPages())
        return maxPages();
    if (wanted < minPages())
        return minPages();
    if (myPageIncrement == 0)
        return minPages();
    const double steps = std::ceil(double(wanted - minPages()) / double(myPageIncrement));
    const int result = minPages() + myPageIncrement * int(steps);
    // Rounding up must not leave the rule: where the maximum itself is no valid
    // count, the largest valid count below it is taken.
    if (result > maxPages() && myPageIncrement > 0)
        return minPages() + myPageIncrement * ((maxPages() - minPages()) / myPageIncrement);
    return result;
}

RkPageCountOrganization RkPageCountOrganization::adaptedTo(int count) const
{
    if (count > minPages())
        return RkPageCountOrganization(RkIntRange(constrain(count), maxPages()), myPageIncrement);
    return *this;
}

RkPageCountOrganization RkPageCountOrganization::clone(bool fixToMinimum) const
{
    return RkPageCountOrganization(RkIntRange(minPages(), fixToMinimum ? minPages() : maxPages()), myPageIncrement);
}

RkPageCountOrganization RkPageCountOrganization::operator-=(int pages)
{
    if (minPages() - pages >= 1)
        myRange = myRange.shifted(-pages);
    return *this;
}

QString RkPageCountOrganization::dump() const
{
    return QStringLiteral("min: %1; max: %2; increment: %3").arg(minPages()).arg(maxPages()).arg(myPageIncrement);
}

QDebug operator<<(QDebug debug, const RkPageCountOrganization& organization)
{
    debug << organization.dump();
    return debug;
}
