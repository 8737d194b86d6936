#include "RkSVGImage.h"

#include <QDebug>
#include <QDir>
#include <QList>
#include <QUrl>

#include "RkFileEncoder.h"
#include "RkFileHandler.h"
#include "RkSVGNormalizer.h"
#include "RkXMLLoader.h"

namespace {
const QString FILE_NAME = QStringLiteral("fileName");
const QString VURERODE = QStringLiteral("/vurerode/");
const QStringList REFERENCE_ATTRIBUTES = {QStringLiteral("xlink:href"), QStringLiteral("href")};

// The checked absolute form of one reference; empty when it must go.
QString confinedReference(const QString& reference, const QString& canonicalFolder)
{
    QString path = reference.trimmed();
    QString fragment;
    const int hash = path.indexOf(QLatin1Char('#'));
    if (hash > 0) {
        fragment = path.mid(hash);
        path.truncate(hash);
    }
    if (path.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        path = QUrl(path).toLocalFile();
    if (path.isEmpty())
        return QString();
    const QString canonical = QFileInfo(QDir(canonicalFolder).absoluteFilePath(path)).canonicalFilePath();
    if (canonical == canonicalFolder || !RkFileHandler::isPathInFolder(canonical, canonicalFolder))
        return QString();
    return canonical + fragment;
}
} // namespace

RkSVGImage::RkSVGImage(const QFileInfo& file, const RkCssSheetTitleIdMap& cssSheets,
                       const QMap<QString, QString>& inheritedAttributes, bool encodedClipart, bool defaultFill)
    : RkSVGImageAbstract(cssSheets, inheritedAttributes),
      myFile(file),
      myEncodedClipart(encodedClipart),
      myDefaultFill(defaultFill)
{
    myFile.setCaching(false);
}

RkSVGImage::RkSVGImage(const QDomElement& element, bool encodedClipart, bool defaultFill)
    : RkSVGImageAbstract(element),
      myFile(element.attribute(FILE_NAME)),
      myEncodedClipart(encodedClipart),
      myDefaultFill(defaultFill)
{
    myFile.setCaching(false);
}

RkSVGImage::~RkSVGImage() = default;

QFileInfo RkSVGImage::file() const
{
    QFileInfo copy(myFile);
    copy.setCaching(false);
    return copy;
}

QDomDocument RkSVGImage::document() const
{
    const QFileInfo theFile = file();
    const QByteArray bytes =
        myEncodedClipart ? RkFileEncoder::encodeAndCopyCLP(theFile) : RkFileHandler::readBinaryFile(theFile);
    QString message;
    if (!RkXMLLoader::checkNesting(bytes, &message)) {
        qWarning().noquote() << QStringLiteral("-- SVG refused: %1: %2").arg(theFile.absoluteFilePath(), message);
        return QDomDocument();
    }
    QDomDocument document;
    if (!document.setContent(bytes, false))
        return QDomDocument();
    confineReferencesToFolder(document, theFile.absolutePath());
    if (myDefaultFill) {
        QDomNode node = document;
        RkSVGNormalizer::setDefaultFillAttribute(node);
    }
    return document;
}

void RkSVGImage::confineReferencesToFolder(QDomDocument& document, const QString& folder)
{
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    QList<QDomElement> queue;
    if (!document.documentElement().isNull())
        queue.append(document.documentElement());
    while (!queue.isEmpty()) {
        QDomElement element = queue.takeFirst();
        for (const QString& name : REFERENCE_ATTRIBUTES) {
            if (!element.hasAttribute(name))
                continue;
            const QString reference = element.attribute(name);
            const QString trimmed = reference.trimmed();
            if (trimmed.startsWith(QLatin1Char('#')) || trimmed.startsWith(QLatin1String("data:"), Qt::CaseInsensitive))
                continue;
            const QString confined = canonicalFolder.isEmpty() ? QString() : confinedReference(trimmed, canonicalFolder);
            if (confined.isEmpty()) {
                qWarning() << "reference outside the template folder removed:" << reference;
                element.removeAttribute(name);
            } else {
                element.setAttribute(name, confined);
            }
        }
        for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
            queue.append(child);
    }
}

QString RkSVGImage::uniqueName() const
{
    return absoluteFilePath();
}

size_t RkSVGImage::calcHashValue() const
{
    return hashValue();
}

RkSVGImageType RkSVGImage::type() const
{
    return RkSVGImageType(SVG_IMAGE);
}

QDomElement RkSVGImage::buildXML(QDomElement& parent) const
{
    QDomElement element = RkSVGImageAbstract::buildXML(parent);
    element.setAttribute(FILE_NAME, RkFileHandler::makeRelativeResourceReference(absoluteFilePath()));
    return element;
}

bool RkSVGImage::isValid() const
{
    return file().exists();
}

quint64 RkSVGImage::hashValue() const
{
    const size_t hash = qHash(absoluteFilePath(), size_t(0));
    return hash == 0 ? 1 : hash;
}

QString RkSVGImage::absoluteFilePath() const
{
    return file().absoluteFilePath();
}

QString RkSVGImage::fileName() const
{
    return file().fileName();
}

QString RkSVGImage::id() const
{
    const QString path = absoluteFilePath();
    const int at = path.lastIndexOf(VURERODE);
    if (at < 0)
        return path;
    return path.mid(at + VURERODE.size());
}
