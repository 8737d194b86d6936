#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include "RkModelLoaderErrorSymptomType.h"

// One kind of load problem with the pages where it shows and the names of the
// resources it concerns.
class RKMODELBASE_EXPORT RkModelLoaderErrorSymptom
{
public:
    RkModelLoaderErrorSymptom() = default;
    RkModelLoaderErrorSymptom(const RkModelLoaderErrorSymptomType& type, const QString& page, const QString& detail);
    virtual ~RkModelLoaderErrorSymptom() = default;
    RkModelLoaderErrorSymptom(const RkModelLoaderErrorSymptom&) = default;
    RkModelLoaderErrorSymptom& operator=(const RkModelLoaderErrorSymptom&) = default;

    bool isValid() const { return myType.isValid(); }
    RkModelLoaderErrorSymptomType type() const { return myType; }
    QSet<QString> affectedPages() const { return myAffectedPages; }
    QSet<QString> detail() const { return myDetail; }
    RkModelLoaderErrorSymptom& operator+=(const RkModelLoaderErrorSymptom& other);

    // The HTML of this symptom for a product of at most `maximumPageCount`
    // pages; pages are named only when the product can have more than one.
    QString describe(int maximumPageCount) const;

    // The items are HTML already; they are only framed as a list.
    static QString toHtmlList(const QStringList& items, bool sort);
    static QString toHtmlList(const QSet<QString>& items);
    // Names in natural order, escaped for HTML, joined with ", ".
    static QString toCsv(const QStringList& items);
    static QString toCsv(const QSet<QString>& items);

private:
    RkModelLoaderErrorSymptomType myType;
    QSet<QString> myAffectedPages;
    QSet<QString> myDetail;
};

// Every run of digits made exactly ten digits long, for the natural order.
RKMODELBASE_EXPORT QString expandNumbers(const QString& text);
RKMODELBASE_EXPORT bool naturalSortCallback(const QString& a, const QString& b);
