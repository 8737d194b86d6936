#include "RkPreview3DDescription.h"

#include <QCoreApplication>
#include <QUrlQuery>

#include "RkProductFileName.h"
#include "RkXMLParser.h"

namespace {
QVector3D readPoint(const QDomElement& element)
{
    return RkXMLParser::readVector3D(element.attributes(), QStringLiteral("x"), QStringLiteral("y"),
                                     QStringLiteral("z"), 0, 0, 0);
}

QString number(float value)
{
    return QString::number(double(value), 'g', 6);
}
} // namespace

RkPreview3DDescription::RkPreview3DDescription(const QDomElement& product)
{
    init(product);
}

void RkPreview3DDescription::init(const QDomElement& product)
{
    const QDomElement preview = product.firstChildElement(QStringLiteral("preview3D"));
    const QDomElement mesh = preview.firstChildElement(QStringLiteral("mesh"));
    if (!mesh.isNull()) {
        const QString file = mesh.attribute(QStringLiteral("file"));
        if (file.isEmpty() || RkProductFileName::isPlainFileName(file))
            myMesh = file;
        else
            qWarning() << "preview mesh refused:" << file;
        myFlipY = RkXMLParser::boolAttribute(mesh, QStringLiteral("flipY"), false);
        myFlipX = RkXMLParser::boolAttribute(mesh, QStringLiteral("flipX"), false);
    }
    for (QDomElement target = preview.firstChildElement(QStringLiteral("textureTarget")); !target.isNull();
         target = target.nextSiblingElement(QStringLiteral("textureTarget"))) {
        bool ok = false;
        const int page = target.attribute(QStringLiteral("page")).toInt(&ok, 10);
        myTextureTargets.append(RkTextureTarget{ok ? page : 0, target.attribute(QStringLiteral("name")),
                                                RkXMLParser::readRectF(target.attributes())});
    }
    if (myTextureTargets.isEmpty())
        myTextureTargets.append(RkTextureTarget());
    const QDomElement cupRing = preview.firstChildElement(QStringLiteral("cupRing"));
    if (!cupRing.isNull())
        myCupRingRect = RkXMLParser::readRectF(cupRing.attributes());
    const QDomElement camera = preview.firstChildElement(QStringLiteral("camera"));
    if (!camera.isNull()) {
        myCameraPosition = readPoint(camera.firstChildElement(QStringLiteral("position")));
        myCameraLookAt = readPoint(camera.firstChildElement(QStringLiteral("lookAt")));
        myBigCameraPosition = myCameraPosition;
        myBigCameraLookAt = myCameraLookAt;
    }
    const QDomElement bigCamera = preview.firstChildElement(QStringLiteral("cameraBig"));
    if (!bigCamera.isNull()) {
        myBigCameraPosition = readPoint(bigCamera.firstChildElement(QStringLiteral("position")));
        myBigCameraLookAt = readPoint(bigCamera.firstChildElement(QStringLiteral("lookAt")));
    }
    const QDomElement windowSize = preview.firstChildElement(QStringLiteral("windowSize"));
    if (!windowSize.isNull())
        myWindowSize = RkXMLParser::readSize(windowSize);
}

QUrl RkPreview3DDescription::url(bool big) const
{
    if (myMesh.isEmpty())
        return QUrl();
    QUrl url(QStringLiteral("zep://localhost/threejs/productpreview/index.html"), QUrl::TolerantMode);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("mesh"), myMesh);
    if (myFlipY)
        query.addQueryItem(QStringLiteral("flipY"), QStringLiteral("true"));
    if (myFlipX)
        query.addQueryItem(QStringLiteral("flipX"), QStringLiteral("true"));
    const QVector3D& position = big ? myBigCameraPosition : myCameraPosition;
    const QVector3D& lookAt = big ? myBigCameraLookAt : myCameraLookAt;
    query.addQueryItem(QStringLiteral("cx"), number(position.x()));
    query.addQueryItem(QStringLiteral("cy"), number(position.y()));
    query.addQueryItem(QStringLiteral("cz"), number(position.z()));
    query.addQueryItem(QStringLiteral("ax"), number(lookAt.x()));
    query.addQueryItem(QStringLiteral("ay"), number(lookAt.y()));
    query.addQueryItem(QStringLiteral("az"), number(lookAt.z()));
    query.addQueryItem(QStringLiteral("title"), QCoreApplication::translate("QObject", "Produktvorschau"));
    url.setQuery(query);
    return url;
}
