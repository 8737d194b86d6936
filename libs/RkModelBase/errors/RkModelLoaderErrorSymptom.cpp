#include "RkModelLoaderErrorSymptom.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>

QString expandNumbers(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("(\\d+)"));
    static const QRegularExpression tooLong(QStringLiteral("\\d*(\\d{10})"));
    QString result = text;
    result.replace(digits, QStringLiteral("000000000\\1"));
    result.replace(tooLong, QStringLiteral("\\1"));
    return result;
}

bool naturalSortCallback(const QString& a, const QString& b)
{
    return expandNumbers(a) < expandNumbers(b);
}

namespace {
QStringList naturallySorted(QStringList items)
{
    std::sort(items.begin(), items.end(), naturalSortCallback);
    return items;
}
} // namespace

RkModelLoaderErrorSymptom::RkModelLoaderErrorSymptom(const RkModelLoaderErrorSymptomType& type, const QString& page,
                                                     const QString& detail)
    : myType(type)
{
    if (!page.isEmpty())
        myAffectedPages.insert(page);
    if (!detail.isEmpty())
        myDetail.insert(detail);
}

RkModelLoaderErrorSymptom& RkModelLoaderErrorSymptom::operator+=(const RkModelLoaderErrorSymptom& other)
{
    myType = other.myType;
    myAffectedPages.unite(other.myAffectedPages);
    myDetail.unite(other.myDetail);
    return *this;
}

QString RkModelLoaderErrorSymptom::describe(int maximumPageCount) const
{
    QString result = myType.describeSymptom();
    QStringList items;
    if (maximumPageCount > 1 && !myAffectedPages.isEmpty())
        items << QCoreApplication::translate("RkModelLoaderErrorSymptom", "Betroffene Seiten: %1").arg(toCsv(myAffectedPages));
    items << QCoreApplication::translate("RkModelLoaderErrorSymptom", "Effekt: %1").arg(myType.describeSolution());
    if (!myDetail.isEmpty()) {
        const QString intro = myType.describeDetailIntro();
        if (intro.isEmpty())
            items << QStringLiteral("%1").arg(toCsv(myDetail));
        else
            items << QStringLiteral("%1: %2").arg(intro, toCsv(myDetail));
    }
    return result + toHtmlList(items, false);
}

QString RkModelLoaderErrorSymptom::toHtmlList(const QStringList& items, bool sort)
{
    const QStringList list = sort ? naturallySorted(items) : items;
    return QStringLiteral("<ul><li>%1</li></ul>").arg(list.join(QStringLiteral("</li><li>")));
}

QString RkModelLoaderErrorSymptom::toHtmlList(const QSet<QString>& items)
{
    return toHtmlList(QStringList(items.begin(), items.end()), true);
}

QString RkModelLoaderErrorSymptom::toCsv(const QStringList& items)
{
    QStringList escaped;
    for (const QString& item : naturallySorted(items))
        escaped << item.toHtmlEscaped();
    return escaped.join(QStringLiteral(", "));
}

QString RkModelLoaderErrorSymptom::toCsv(const QSet<QString>& items)
{
    return toCsv(QStringList(items.begin(), items.end()));
}
