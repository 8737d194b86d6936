#include "RkFrameMaterialConfig.h"

#include <QDir>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QMutexLocker>
#include <algorithm>
#include <cmath>

#include "RkXMLParser.h"

namespace {

QSize imageReaderSize(const QString& path)
{
    if (path.isEmpty())
        return QSize();
    return QImageReader(path).size();
}

QMutex& preferredSizeMutex()
{
    static QMutex mutex;
    return mutex;
}

RkFrameMaterialConfig::PreferredSizeFunction& preferredSizeFunction()
{
    static RkFrameMaterialConfig::PreferredSizeFunction function = imageReaderSize;
    return function;
}

// Sample images are asked for by the renderers of several threads; the cache
// is read and filled under this lock only.
QMutex& cacheMutex()
{
    static QMutex mutex;
    return mutex;
}

QHash<qint64, QImage>& myCache()
{
    static QHash<qint64, QImage>* cache = new QHash<qint64, QImage>;
    return *cache;
}

} // namespace

RkFrameMaterialConfig::RkFrameMaterialConfig() : myMaterial(FRAME_MATERIAL_REMOVE), mySampleSize(-1, -1) {}

RkFrameMaterialConfig::RkFrameMaterialConfig(const QDomElement& element, const QFileInfo& file)
    : myMaterial(RkXMLParser::attribute(element, QStringLiteral("type"), QString(), true)),
      myWidth(readFrameWidth(element)),
      myPadding(readPadding(element)),
      mySampleSize(-1, -1)
{
    const QString name = RkXMLParser::attribute(element.firstChildElement(QStringLiteral("sample"))
                                                    .firstChildElement(QStringLiteral("image")),
                                                QStringLiteral("name"), QString(), true);
    if (!name.isEmpty())
        mySamplePath = file.absoluteDir().absolutePath() + QLatin1Char('/') + name;
    mySampleSize = calculateSampleSize();
}

RkFrameMaterialConfig::~RkFrameMaterialConfig() = default;

bool RkFrameMaterialConfig::hasValidSample() const
{
    if (mySamplePath.isEmpty() || !QFileInfo(mySamplePath).isFile())
        return false;
    return QImageReader(mySamplePath).canRead();
}

bool RkFrameMaterialConfig::hasShadowGap() const
{
    return myPadding.left() > 0 && myPadding.top() > 0 && myPadding.right() > 0 && myPadding.bottom() > 0;
}

QSize RkFrameMaterialConfig::calculateSampleSize() const
{
    const int widest = std::max({myWidth.left(), myWidth.top(), myWidth.right(), myWidth.bottom()});
    const QSize sample = preferredSize(mySamplePath);
    // A sample without a size (missing, unreadable, zero height) has no
    // aspect ratio to keep.
    if (!sample.isValid() || sample.height() <= 0)
        return QSize();
    const double width = double(widest) * double(sample.width()) / double(sample.height());
    return QSize(int(std::lround(width)), widest);
}

QImage RkFrameMaterialConfig::createImage() const
{
    if (hasValidSample())
        return QImage(mySamplePath);
    if (!mySampleSize.isValid())
        return QImage();
    QImage image(mySampleSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage RkFrameMaterialConfig::sampleImage() const
{
    const qint64 key = qint64(myMaterial.value());
    // Held while a missing image is made, so that each is made once.
    QMutexLocker lock(&cacheMutex());
    auto it = myCache().constFind(key);
    if (it != myCache().constEnd())
        return it.value();
    const QImage image = createImage();
    myCache().insert(key, image);
    return image;
}

QMargins RkFrameMaterialConfig::readFrameWidth(const QDomElement& element)
{
    return readMargins(element, QStringLiteral("width"));
}

QMargins RkFrameMaterialConfig::readPadding(const QDomElement& element)
{
    return readMargins(element, QStringLiteral("padding"));
}

QMargins RkFrameMaterialConfig::readMargins(const QDomElement& element, const QString& tag)
{
    const QDomElement sides = element.firstChildElement(tag);
    if (sides.isNull())
        return QMargins();
    const int vertical = RkXMLParser::intAttribute(sides, QStringLiteral("vertical"), 0);
    const int horizontal = RkXMLParser::intAttribute(sides, QStringLiteral("horizontal"), 0);
    return QMargins(RkXMLParser::intAttribute(sides, QStringLiteral("left"), horizontal),
                    RkXMLParser::intAttribute(sides, QStringLiteral("top"), vertical),
                    RkXMLParser::intAttribute(sides, QStringLiteral("right"), horizontal),
                    RkXMLParser::intAttribute(sides, QStringLiteral("bottom"), vertical));
}

void RkFrameMaterialConfig::setPreferredSizeFunction(PreferredSizeFunction function)
{
    QMutexLocker lock(&preferredSizeMutex());
    preferredSizeFunction() = function ? std::move(function) : PreferredSizeFunction(imageReaderSize);
}

QSize RkFrameMaterialConfig::preferredSize(const QString& path)
{
    PreferredSizeFunction function;
    {
        QMutexLocker lock(&preferredSizeMutex());
        function = preferredSizeFunction();
    }
    return function(path);
}
