#pragma once

#include <QFileInfo>

#include "RkSVGImageAbstract.h"

// An SVG picture backed by a file (clip-art, mask, frame, background). The file
// is read and parsed on every document() call; the document cache keeps results.
class RKXML_EXPORT RkSVGImage : public RkSVGImageAbstract
{
public:
    RkSVGImage(const QFileInfo& file, const RkCssSheetTitleIdMap& cssSheets,
               const QMap<QString, QString>& inheritedAttributes, bool encodedClipart, bool defaultFill);
    RkSVGImage(const QDomElement& element, bool encodedClipart, bool defaultFill);
    ~RkSVGImage() override;

    QDomDocument document() const override;
    QString uniqueName() const override;
    size_t calcHashValue() const override;
    RkSVGImageType type() const override;
    QDomElement buildXML(QDomElement& parent) const override;
    bool isValid() const override;
    quint64 hashValue() const override;

    QString absoluteFilePath() const;
    QString fileName() const;
    QString id() const;

    // Keeps only references that lead to an existing file inside the folder or
    // below it (links resolved), written as absolute paths; fragment ("#...")
    // and inline "data:" references stay. Others are removed with a warning, so
    // a template cannot make the renderer read files from elsewhere.
    static void confineReferencesToFolder(QDomDocument& document, const QString& folder);

private:
    // A private copy of the file info for one call: images are asked from
    // several threads, and a shared QFileInfo fills its state lazily.
    QFileInfo file() const;

    QFileInfo myFile;
    bool myEncodedClipart;
    bool myDefaultFill;
};
