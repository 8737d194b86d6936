#pragma once

#include <QImage>
#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <functional>

#include "RkCoreExport.h"

// One suggestion of a search field: its text, the identifier and kind of the
// suggested thing at its source, and a preview that may be produced on demand.
class RKCORE_EXPORT RkSearchSuggestionItem
{
public:
    using ImageAcquirer = std::function<QImage()>;

    RkSearchSuggestionItem();
    // The string values of "suggest", "id" and "type"; anything else reads as empty.
    explicit RkSearchSuggestionItem(const QJsonObject& json);
    virtual ~RkSearchSuggestionItem();
    // A copy stores the source's preview(), so copying calls an image acquirer once.
    RkSearchSuggestionItem(const RkSearchSuggestionItem& other);
    RkSearchSuggestionItem& operator=(const RkSearchSuggestionItem& other);

    QString suggestion() const { return mySuggestion; }
    void setSuggestion(const QString& suggestion) { mySuggestion = suggestion; }
    QString id() const { return myId; }
    void setId(const QString& id) { myId = id; }
    QString type() const { return myType; }
    void setType(const QString& type) { myType = type; }
    void setPreview(const QImage& preview) { myPreview = preview; }
    void setImageAcquierer(const ImageAcquirer& acquirer) { myImageAcquirer = acquirer; }

    // The acquirer's image when one is set, else the stored preview.
    QImage preview() const;

    // Text, id and type; the preview is not compared.
    bool operator==(const RkSearchSuggestionItem& other) const;
    bool operator!=(const RkSearchSuggestionItem& other) const { return !(*this == other); }

    bool isFullTextSearch() const;
    QString humanReadableType() const;
    static QString mapTypeToAPIUrlPrefix(const QString& type);
    // The path of the cloud photo service's request that lists the suggestion's photos.
    QString externalResourceUrlSubPath() const;

private:
    QString mySuggestion;
    QString myId;
    QString myType;
    ImageAcquirer myImageAcquirer;
    QImage myPreview;
};

Q_DECLARE_METATYPE(RkSearchSuggestionItem)
