#include "RkXMLBuilder.h"

#include <QBuffer>
#include <QDir>
#include <QDomNamedNodeMap>
#include <QRegularExpression>
#include <QUuid>
#include <QtDebug>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "RkCanonicalXMLWriter.h"
#include "RkErrorEvent.h"
#include "RkErrorHistory.h"
#include "RkMonolithFile.h"

namespace {
QDomDocument ownerOf(const QDomNode& parent)
{
    return parent.isDocument() ? parent.toDocument() : parent.ownerDocument();
}

QDomElement appendNewElement(const QDomNode& parent, const QString& tag)
{
    QDomElement element = ownerOf(parent).createElement(tag);
    QDomNode node = parent;
    node.appendChild(element);
    return element;
}

QString yesNo(bool value)
{
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

QString general6(double value)
{
    return QString::number(value, 'g', 6);
}

// Serialises the document into memory; false when a character could not be written.
bool canonicalBytes(const QDomDocument& document, int indent, QByteArray* bytes)
{
    RkCanonicalXMLWriter writer(indent);
    writer.writeDocument(document);
    *bytes = writer.takeBytes();
    if (writer.hasError()) {
        qWarning() << "Fail to write Canonical XML.";
        return false;
    }
    return true;
}

// The completeness check of isProbablyXML on content already in memory.
bool looksLikeCompleteXML(const QByteArray& all)
{
    const QByteArray head = all.left(100);
    const QByteArray tail = all.right(50).trimmed();

    QByteArray name;
    bool nameEnded = false;
    qsizetype nameStart = -1;
    for (qsizetype i = 0; i + 1 < head.size(); ++i) {
        const char c = head.at(i);
        if (c == '<' && head.at(i + 1) != '?' && head.at(i + 1) != '!') {
            nameStart = i + 1;
            continue;
        }
        if (nameStart >= 0 && i >= nameStart && (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '>')) {
            name = head.mid(nameStart, i - nameStart);
            nameEnded = true;
            break;
        }
    }
    if (!nameEnded)
        return false;
    if (tail.contains("/" + name))
        return true;
    return tail.contains("/>");
}

// The temporary files of one target carry a mark of the target's name in the first
// group of their UUID, so that a later save can tell its own leftovers from others.
// A stable hash (FNV-1a), not qHash: the mark must be the same in every process.
quint32 targetMark(const QFileInfo& target)
{
    quint32 hash = 2166136261u;
    for (const char c : target.fileName().toUtf8()) {
        hash ^= quint8(c);
        hash *= 16777619u;
    }
    return hash;
}

// A save holds an exclusive lock on its temporary file for as long as it runs; a file
// that can be locked belongs to no running save.
class TemporaryFileLock
{
public:
    explicit TemporaryFileLock(const QString& path)
    {
        const QByteArray name = QFile::encodeName(path);
        // The file may be swept away between its creation and the lock: then again.
        for (int attempt = 0; attempt < 3 && myHandle < 0; ++attempt) {
            const int handle = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
            if (handle < 0)
                return;
            struct stat opened, named;
            if (::flock(handle, LOCK_EX) == 0 && ::fstat(handle, &opened) == 0
                && ::stat(name.constData(), &named) == 0 && opened.st_ino == named.st_ino
                && opened.st_dev == named.st_dev)
                myHandle = handle;
            else
                ::close(handle);
        }
    }
    ~TemporaryFileLock()
    {
        if (myHandle >= 0)
            ::close(myHandle);
    }
    TemporaryFileLock(const TemporaryFileLock&) = delete;
    TemporaryFileLock& operator=(const TemporaryFileLock&) = delete;

private:
    int myHandle = -1;
};

// Removes what earlier saves of the target left behind when they were cut short (a
// killed process): hidden temporary files with the target's mark that no running
// save holds.
void removeLeftoversOf(const QFileInfo& target)
{
    const QString mark = QStringLiteral("%1").arg(targetMark(target), 8, 16, QLatin1Char('0'));
    static const QRegularExpression theTemporaryName(QStringLiteral(
        "^\\.\\{([0-9a-f]{8})-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$"));
    const QDir folder(target.absolutePath());
    const QStringList names = folder.entryList(QStringList{QStringLiteral(".{") + mark + QStringLiteral("-*}")},
                                               QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const QRegularExpressionMatch match = theTemporaryName.match(name);
        if (!match.hasMatch() || match.captured(1) != mark)
            continue;
        const QByteArray path = QFile::encodeName(folder.filePath(name));
        const int handle = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (handle < 0)
            continue;
        struct stat status;
        if (::fstat(handle, &status) == 0 && S_ISREG(status.st_mode) && ::flock(handle, LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.constData());
        ::close(handle);
    }
}

// A renamed file only stays renamed after a crash once its folder is on disk too.
bool syncFolder(const QString& folderPath)
{
    const int handle = ::open(QFile::encodeName(folderPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return false;
    const bool synced = ::fsync(handle) == 0;
    ::close(handle);
    return synced;
}
} // namespace

// ---- element builders

QDomElement RkXMLBuilder::buildRootElement(QDomDocument& document, const QString& tag)
{
    QDomElement element = document.createElement(tag);
    document.appendChild(element);
    return element;
}

QDomElement RkXMLBuilder::buildDomElement(const QDomNode& parent, const QString& tag)
{
    return appendNewElement(parent, tag);
}

QDomElement RkXMLBuilder::buildDomElement(const QDomNode& parent, const QString& tag, const QString& text)
{
    QDomElement element = appendNewElement(parent, tag);
    element.appendChild(ownerOf(parent).createTextNode(text));
    return element;
}

QDomElement RkXMLBuilder::buildDomElement(const QDomNode& parent, const QString& tag, const QString& attributeName,
                                          const QString& attributeValue)
{
    QDomElement element = appendNewElement(parent, tag);
    element.setAttribute(attributeName, attributeValue);
    return element;
}

QDomElement RkXMLBuilder::buildDomElement(const QDomNode& parent, const QString& tag, const QString& attributeName,
                                          const char* attributeValue)
{
    return buildDomElement(parent, tag, attributeName, QString::fromUtf8(attributeValue));
}

QDomElement RkXMLBuilder::buildDomElement(const QDomNode& parent, const QString& tag, const QString& attributeName,
                                          bool attributeValue)
{
    QDomElement element = appendNewElement(parent, tag);
    addAttribute(element, attributeName, attributeValue);
    return element;
}

QDomElement RkXMLBuilder::buildDomElement(const QDomNode& parent, const QString& tag, int number)
{
    return buildDomElement(parent, tag, QString::number(number));
}

QDomElement RkXMLBuilder::buildDomElement(const QDomNode& parent, const QString& tag, const QImage& image)
{
    QDomElement element = appendNewElement(parent, tag);
    if (image.isNull())
        return element;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    element.appendChild(ownerOf(parent).createTextNode(QString::fromLatin1(png.toBase64())));
    element.setAttribute(QStringLiteral("format"), QString::number(int(image.format())));
    return element;
}

QDomElement RkXMLBuilder::buildDomElementCData(const QDomNode& parent, const QString& tag, const QString& text)
{
    QDomElement element = appendNewElement(parent, tag);
    element.appendChild(ownerOf(parent).createCDATASection(text));
    return element;
}

void RkXMLBuilder::buildUTF8ProcessingInstructions(QDomDocument& document)
{
    document.appendChild(document.createProcessingInstruction(QStringLiteral("xml"),
                                                              QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
}

// ---- attribute writers

void RkXMLBuilder::addAttribute(QDomElement& element, const QString& name, const QString& value)
{
    element.setAttribute(name, value);
}

void RkXMLBuilder::addAttribute(QDomElement& element, const QString& name, const char* value)
{
    element.setAttribute(name, QString::fromUtf8(value));
}

void RkXMLBuilder::addAttribute(QDomElement& element, const QString& name, int value)
{
    element.setAttribute(name, QString::number(value));
}

void RkXMLBuilder::addAttribute(QDomElement& element, const QString& name, bool value)
{
    element.setAttribute(name, yesNo(value));
}

void RkXMLBuilder::addAttribute(QDomElement& element, const QString& name, const QColor& color)
{
    element.setAttribute(name, color.name(color.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb));
}

void RkXMLBuilder::addColorAttributeEx(QDomElement& element, const QString& name, const QColor& color)
{
    QString text = color.name(QColor::HexRgb);
    if (color.alphaF() < 1.0)
        text += QLatin1Char(',') + QString::number(color.alpha(), 16).toUpper();
    element.setAttribute(name, text);
}

void RkXMLBuilder::addAttribute(QDomElement& element, const QString& name, const RkDistance& distance,
                                const RkDistanceUnit& unit)
{
    element.setAttribute(name, general6(distance.value(unit)));
}

void RkXMLBuilder::addRotation(QDomElement& element, const RkAngle& angle, const QString& name)
{
    element.setAttribute(name, QString::number(angle.degrees()));
}

void RkXMLBuilder::addRect(QDomElement& element, const QRectF& rect)
{
    const QRectF r = rect.normalized();
    element.setAttribute(QStringLiteral("left"), general6(r.x()));
    element.setAttribute(QStringLiteral("top"), general6(r.y()));
    element.setAttribute(QStringLiteral("width"), general6(r.width()));
    element.setAttribute(QStringLiteral("height"), general6(r.height()));
}

void RkXMLBuilder::addAttribute(QDomElement& element, const QFont& font)
{
    element.setAttribute(QStringLiteral("bold"), yesNo(font.weight() > 500));
    element.setAttribute(QStringLiteral("face"), font.family());
    element.setAttribute(QStringLiteral("italic"), yesNo(font.style() != QFont::StyleNormal));
    element.setAttribute(QStringLiteral("size"), QString::number(font.pointSize()));
}

// ---- text

QString RkXMLBuilder::saveLeft(const QString& text, int maximum)
{
    if (maximum < 0)
        return QString();
    qint64 cost = 0;
    qsizetype kept = 0;
    for (; kept < text.size(); ++kept) {
        const QChar c = text.at(kept);
        int charCost = 1;
        if (c == QLatin1Char('"'))
            charCost = 7;
        else if (c == QLatin1Char('&'))
            charCost = 5;
        else if (c == QLatin1Char('<'))
            charCost = 4;
        else if (c == QLatin1Char('>') && kept >= 2 && text.at(kept - 1) == QLatin1Char(']')
                 && text.at(kept - 2) == QLatin1Char(']'))
            charCost = 4;
        if (cost + charCost > maximum)
            break;
        cost += charCost;
    }
    return text.left(kept);
}

// ---- canonical serialisation

void RkXMLBuilder::saveNodeCanonically(QXmlStreamWriter& writer, const QDomNode& node)
{
    // Depth first with a list of open elements instead of recursion: a deeply nested
    // document must not exhaust the stack.
    struct OpenElement {
        QDomNode nextChild;
    };
    QList<OpenElement> open;
    QDomNode current = node;
    while (true) {
        if (!current.isNull() && !writer.hasError()) {
            if (current.isElement()) {
                const QDomElement element = current.toElement();
                writer.writeStartElement(element.tagName());
                const QDomNamedNodeMap attributes = element.attributes();
                QList<QPair<QString, QString>> sorted;
                sorted.reserve(attributes.count());
                for (int i = 0; i < attributes.count(); ++i) {
                    const QDomNode attribute = attributes.item(i);
                    sorted.append({attribute.nodeName(), attribute.nodeValue()});
                }
                std::sort(sorted.begin(), sorted.end(),
                          [](const auto& a, const auto& b) { return a.first < b.first; });
                for (const auto& attribute : std::as_const(sorted))
                    writer.writeAttribute(attribute.first, attribute.second);
                open.append({current.firstChild()});
            } else if (current.isComment()) {
                writer.writeComment(current.nodeValue());
            } else if (current.isCDATASection()) {
                writer.writeCDATA(current.nodeValue());
            } else if (current.isText()) {
                writer.writeCharacters(current.nodeValue());
            }
        }
        current = QDomNode();
        while (!open.isEmpty()) {
            OpenElement& innermost = open.last();
            if (!innermost.nextChild.isNull() && !writer.hasError()) {
                current = innermost.nextChild;
                innermost.nextChild = current.nextSibling();
                break;
            }
            writer.writeEndElement();
            open.removeLast();
        }
        if (current.isNull())
            return;
    }
}

bool RkXMLBuilder::saveCanonicalXML(const QDomDocument& document, QIODevice* device, int indent)
{
    QByteArray bytes;
    const bool serialised = canonicalBytes(document, indent, &bytes);
    // What was written before an error reaches the device too, as it always has.
    if (!device || device->write(bytes) != bytes.size()) {
        qWarning() << "Fail to write Canonical XML.";
        return false;
    }
    return serialised;
}

QString RkXMLBuilder::toString(const QDomDocument& document, int indent)
{
    QByteArray bytes;
    canonicalBytes(document, indent, &bytes);
    return QString::fromUtf8(bytes);
}

bool RkXMLBuilder::isProbablyXML(QFile& file)
{
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    return looksLikeCompleteXML(file.readAll());
}

// ---- saving

QString RkXMLBuilder::temporaryFileName(const QFileInfo& target)
{
    QUuid name = QUuid::createUuid();
    name.data1 = targetMark(target);
    return target.absolutePath() + QStringLiteral("/.") + name.toString(QUuid::WithBraces);
}

bool RkXMLBuilder::tryToSaveToTempFile(const QDomDocument& document, QFile& file, RkErrorHistory* history)
{
    QByteArray bytes;
    const bool serialised = canonicalBytes(document, 4, &bytes);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Truncate | QIODevice::Text)) {
        if (history)
            history->appendCouldNotOpenFileForReadWriteAccess(QFileInfo(file.fileName()));
        return false;
    }
    // A document that could not be serialised completely must never replace a file.
    bool written = serialised && file.write(bytes) == bytes.size() && file.flush();
    // Make the content durable before it may replace the previous file.
    if (written && file.handle() >= 0)
        written = ::fsync(file.handle()) == 0;
    file.close();
    if (!written) {
        if (history)
            history->append(RkErrorEvent(ERROR_TYPE_ERROR, QStringLiteral("saving failed"), -1));
        return false;
    }
    // Read back what reached the file: a short or altered file fails here, and so does
    // content that does not look like one complete document.
    bool same = false;
    if (file.open(QIODevice::ReadOnly)) {
        same = file.readAll() == bytes;
        file.close();
    }
    bool probablyXML = false;
    if (same && !bytes.contains('\r')) {
        probablyXML = looksLikeCompleteXML(bytes);
    } else {
        // Text mode reading drops carriage returns: the check reads the file itself.
        probablyXML = isProbablyXML(file);
        file.close();
    }
    if (!(same && probablyXML)) {
        if (history)
            history->append(RkErrorEvent(ERROR_TYPE_ERROR, QStringLiteral("saving failed"), -1));
        return false;
    }
    return true;
}

bool RkXMLBuilder::tryToCreateBackupFile(const QFileInfo& target, RkErrorHistory* history)
{
    QFileInfo current(target.absoluteFilePath());
    if (!current.exists() && !current.isSymLink())
        return true;
    const QString backupPath = current.absoluteFilePath() + (current.size() > 0 ? QStringLiteral("~") : QStringLiteral(".bak"));
    const QFileInfo backup(backupPath);
    if ((backup.exists() || backup.isSymLink()) && !QFile::remove(backupPath)) {
        if (history)
            history->appendCouldNotDeleteFile(backup);
        return false;
    }
    // The backup is a second name for the previous file (or, where the file system
    // has no such names or the target is a link, a copy): the target keeps its
    // previous content until the new content replaces it in one step, and the
    // backup keeps it afterwards without the data being copied.
    const bool linked = current.isFile() && !current.isSymLink()
                        && ::link(QFile::encodeName(current.absoluteFilePath()).constData(),
                                  QFile::encodeName(backupPath).constData())
                               == 0;
    if (!linked && !QFile::copy(current.absoluteFilePath(), backupPath)) {
        if (history)
            history->appendCouldNotRenameFile(current, backup);
        return false;
    }
    return true;
}

bool RkXMLBuilder::tryToCopyTempFileToRealFile(const QFileInfo& target, QFile& tempFile, RkErrorHistory* history)
{
    const QString targetPath = target.absoluteFilePath();
    // The replaced file keeps its permissions; a new file gets the process defaults.
    const QFileInfo previous(targetPath);
    if (previous.exists() && previous.isFile())
        tempFile.setPermissions(QFile::permissions(targetPath));
    // rename() replaces the target atomically: readers see the old or the new file, never none.
    const bool renamed = std::rename(QFile::encodeName(tempFile.fileName()).constData(),
                                     QFile::encodeName(targetPath).constData()) == 0;
    if (!renamed && history)
        history->appendCouldNotOpenFileForReadWriteAccess(QFileInfo(targetPath));
    return renamed;
}

bool RkXMLBuilder::saveUTF8(const QDomDocument& document, const QFileInfo& target, RkErrorHistory* history)
{
    if (RkMonolithFile::isMonolithPath(target.absoluteFilePath())) {
        // Entries of a project container are written through the container, which
        // replaces an entry as a whole.
        QFile entry(target.absoluteFilePath());
        return tryToSaveToTempFile(document, entry, history);
    }
    removeLeftoversOf(target);
    QFile tempFile(temporaryFileName(target));
    const TemporaryFileLock lock(tempFile.fileName());
    bool saved = tryToSaveToTempFile(document, tempFile, history) && tryToCreateBackupFile(target, history)
                 && tryToCopyTempFileToRealFile(target, tempFile, history);
    if (saved && !syncFolder(target.absolutePath())) {
        qWarning() << "-- could not sync the folder after saving" << target.absoluteFilePath();
        if (history)
            history->append(RkErrorEvent(ERROR_TYPE_ERROR, QStringLiteral("saving failed"), -1));
        saved = false;
    }
    if (!saved && tempFile.exists())
        tempFile.remove();
    return saved;
}
