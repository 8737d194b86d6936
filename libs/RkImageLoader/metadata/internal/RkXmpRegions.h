#pragma once

#include "RkImageLoaderExport.h"
#include <QDomDocument>
#include <QFileInfo>
#include <QHash>
#include <QSize>
#include <string>

#include "RkFacePositions.h"

class RkExiv2XmpData;
namespace Exiv2 {
class XmpData;
}

// The face regions of a photo in its XMP packet, after the MWG Regions schema
// with two vendor fields (cluster and cover-image time). Works on the packet
// text through a DOM document; one instance serves one operation.
class RKIMAGELOADER_EXPORT RkXmpRegions
{
public:
    static const QString TagNameRdfDescription;

    RkXmpRegions();

    bool parseXmpData(const std::string& packet);
    bool parseXmpData(const RkExiv2XmpData* block);
    bool containsXmpData(const Exiv2::XmpData& data);
    void stripRegions(Exiv2::XmpData& data);
    int numberOfRegions(const RkExiv2XmpData* block);
    QSize appliedToImageSize(const RkExiv2XmpData* block);
    RkFacePositions facePositionsByXMP(const RkExiv2XmpData* block);
    bool expandFaces(RkExiv2XmpData* block, const QSize& imageSize, const RkFacePositions& facePositions);
    int removeFaceRegions(RkExiv2XmpData* block);
    void writeXmpData(const RkExiv2XmpData* block, const QFileInfo& file);

private:
    void setupNamespacesHash();
    void updateNamespaces(QDomElement& element) const;
    bool registerMissingNamespaces();
    bool createInitialXmpDataIfNeccessary();
    bool createInitialXmpDataFromScratch();
    bool createInitialDescriptionNode(bool removeExisting);
    QDomElement regionsNode() const;
    QDomElement regionsBagNode() const;
    void createBagElementIfNotExists();
    static QDomElement areaNode(const QDomElement& region);
    static QDomElement extensionsNode(const QDomElement& region);
    static QString valueByLiOrDescription(const QDomElement& region, const QString& name);
    static QString valueByElementOrAttribute(const QDomElement& element, const QString& name);
    static bool isFaceRegion(const QDomElement& region);
    static QRectF readArea(const QDomElement& area);
    static bool isRectNormalized(const QRectF& rect);
    static RkClusterId readClusterId(const QDomElement& extensions);
    static qint64 readCoverImageEpoch(const QDomElement& extensions);
    static RkFacePosition facePosition(const QDomElement& region, int regionIndex);
    static RkFaceDetectionEngineType detectionEngineType(const RkClusterId& clusterId);
    static QString faceName(const RkFacePosition& position);
    QDomElement createFaceRegion(const RkFacePosition& position);
    QDomElement createFaceArea(const QRectF& rect);
    QDomElement createFaceName(const RkFacePosition& position);
    QDomElement createFaceType();
    QDomElement createExtensions(const RkFacePosition& position);
    void createExtensionsContent(QDomElement& extensions, const RkFacePosition& position);
    QDomElement createClusterId(const RkClusterId& clusterId);
    QDomElement createCoverImageEpoch(qint64 epoch);
    QDomElement createAppliedToDimensionsElement();
    void updateAppliedToImageSize(const QSize& imageSize);
    void appendFaces(const QList<RkFacePosition>& positions);
    void expandFaces(const RkFacePositions& positions);
    int removeFaceRegions();
    void updateClusterAndEpoch(QDomElement& extensions, const RkFacePosition& position);
    void setElementOrAttributeValue(QDomElement& element, const QString& name, int value);
    void setElementOrAttributeValue(QDomElement& element, const QString& name, qint64 value);
    void setElementOrAttributeValue(QDomElement& element, const QString& name, double value);
    void appendTextNode(QDomElement& element, const QString& name, int value);
    void appendTextNode(QDomElement& element, const QString& name, qint64 value);
    void appendTextNode(QDomElement& element, const QString& name, double value);
    void appendTextNode(QDomElement& element, const QString& name, const QString& text);
    static void removeTextNodeIfExists(QDomElement& element);
    QDomText textNode(const QString& text);
    std::string serialized() const;

    QDomDocument myDocument;
    QHash<QString, QString> myNamespaces;
};
