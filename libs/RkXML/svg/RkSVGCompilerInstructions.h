#pragma once

#include <QList>
#include <QMultiHash>
#include <QString>

#include "RkSVGCompilerInstruction.h"
#include "RkXMLExport.h"

// The instructions for one SVG template, keyed by the value of one element attribute
// (for calendars "vebo:cal"). A key may hold several instructions; the compiler applies
// them newest first, so the one added first is the one that remains.
class RKXML_EXPORT RkSVGCompilerInstructions
{
public:
    RkSVGCompilerInstructions();
    explicit RkSVGCompilerInstructions(const QString& theAttributeName);
    virtual ~RkSVGCompilerInstructions();
    RkSVGCompilerInstructions(const RkSVGCompilerInstructions&) = default;
    RkSVGCompilerInstructions& operator=(const RkSVGCompilerInstructions&) = default;

    void addInstruction(const QString& key, const RkSVGCompilerInstruction& instruction);
    void addInstruction(const QString& key, const QString& value);
    void addInstruction(const QString& key, const QString& attribute, const QString& value);

    // The key's instructions, most recently added first.
    QList<RkSVGCompilerInstruction> replacements(const QString& key) const;
    QString attributeName() const { return myAttributeName; }
    QString description() const { return myDescription; }
    void setDescription(const QString& theDescription) { myDescription = theDescription; }
    bool isEmpty() const { return myInstructions.isEmpty(); }
    size_t hashValue() const;

    bool operator==(const RkSVGCompilerInstructions& other) const;
    bool operator!=(const RkSVGCompilerInstructions& other) const { return !(*this == other); }

private:
    QMultiHash<QString, RkSVGCompilerInstruction> myInstructions;
    QString myAttributeName;
    QString myDescription;
};
