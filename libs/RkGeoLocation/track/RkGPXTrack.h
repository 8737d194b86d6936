#pragma once

#include <QDir>
#include <QDomElement>
#include <QFileInfo>
#include <QSharedDataPointer>

#include "RkGPXTrackElement.h"
#include "RkGPXTrackPoint.h"
#include "RkGPXTrackSegment.h"
#include "RkGPXTrackShape.h"

class RkGPXTrackImpl;

// A named GPS track: segments of points, the shape it is drawn in, and the
// tracks lying inside it (the holes of an outlined region).
class RKGEOLOCATION_EXPORT RkGPXTrack : public RkGPXTrackElement
{
public:
    // Include files larger than this are not read: a project file could name
    // any file of the folder.
    static constexpr qint64 MAXIMUM_INCLUDE_SIZE = 128LL * 1024 * 1024;

    RkGPXTrack();
    explicit RkGPXTrack(const RkGPXTrackPoint& point);
    RkGPXTrack(const QString& name, const QString& description, const QList<RkGPXTrackSegment>& segments,
               const RkGPXTrackShape& shape);
    RkGPXTrack(const QDomElement& element, const QDir& dir);
    ~RkGPXTrack() override;
    RkGPXTrack(const RkGPXTrack& other);
    RkGPXTrack(RkGPXTrack&& other) noexcept;
    RkGPXTrack& operator=(const RkGPXTrack& other);
    RkGPXTrack& operator=(RkGPXTrack&& other) noexcept;

    QString name() const;
    QString description() const;
    QList<RkGPXTrackSegment> segments() const;
    QList<RkGPXTrack> enclaves() const;
    RkGPXTrackShape shape() const;
    RkGPXTrackShape naturalShape() const;
    bool hasShape(const RkGPXTrackShape& shape) const { return this->shape() == shape; }
    bool isValid() const;
    int countPoints() const;
    bool isEnclave(const RkGPXTrack& other) const;

    void setName(const QString& name);
    void setShape(const RkGPXTrackShape& shape);
    void setEnclaves(const QList<RkGPXTrack>& enclaves);
    void addEnclave(const RkGPXTrack& enclave);

    bool operator==(const RkGPXTrack& other) const;
    bool operator!=(const RkGPXTrack& other) const { return !(*this == other); }
    bool operator<(const RkGPXTrack& other) const;
    bool operator>(const RkGPXTrack& other) const;

    RkGeoPositionList allPoints() const override;
    QList<RkGeoPositionList> chunkedPoints() const override;
    bool isSinglePoint() const override;
    RkGeoPosition firstPoint() const override;
    RkGeoPosition lastPoint() const override;
    QList<QDateTime> allTimeStamps() const override;

    static RkGPXTrackShape autoDetectShape(const QList<RkGPXTrackSegment>& segments);

    // dir is the project folder; the default QDir() reads and writes inline only.
    void fromXml(const QDomElement& element, const QDir& dir);
    void toXml(QDomElement& parent, const QDir& dir) const;
    static QDomElement buildTrackElement(QDomElement& parent);
    void buildXmlBody(QDomElement& trackElement) const;
    bool saveAsGpxFile(const QFileInfo& file) const;
    static RkGPXTrack decodeKml(const QString& name, const QString& description, const QString& coordinates,
                                const RkGPXTrackShape& shape);

    // The file an include element may name: a plain name of a regular file
    // inside the project folder, not larger than MAXIMUM_INCLUDE_SIZE. Null otherwise.
    static QFileInfo includeFile(const QDir& dir, const QString& name);

private:
    RkGeoPosition firstPosition() const;
    QSharedDataPointer<RkGPXTrackImpl> d;
};

