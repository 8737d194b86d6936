#pragma once

#include <QDomElement>
#include <QString>

#include "RkTextTransform.h"
#include "RkXMLExport.h"

// One change to one element of an SVG template: set its text, or set one attribute.
class RKXML_EXPORT RkSVGCompilerInstruction
{
public:
    enum InstructionType {
        DoNothing = 0,
        SetText = 1,
        SetAttribute = 2,
    };

    RkSVGCompilerInstruction();
    explicit RkSVGCompilerInstruction(const QString& theTargetValue);
    RkSVGCompilerInstruction(const QString& theTargetAttribute, const QString& theTargetValue);
    virtual ~RkSVGCompilerInstruction();
    RkSVGCompilerInstruction(const RkSVGCompilerInstruction&) = default;
    RkSVGCompilerInstruction& operator=(const RkSVGCompilerInstruction&) = default;

    int type() const { return myType; }
    QString targetValue() const { return myTargetValue; }
    QString targetAttribute() const { return myTargetAttribute; }

    bool operator==(const RkSVGCompilerInstruction& other) const;
    bool operator!=(const RkSVGCompilerInstruction& other) const { return !(*this == other); }

    void applyInstruction(QDomElement& element) const;
    void replaceText(QDomElement& element) const;
    void replaceAttribute(QDomElement& element) const;
    // Sets the data of the element's first child text node; false when it has none.
    static bool tryToReplaceTextNode(QDomElement& element, const QString& text);
    QString transformedValue(const RkTextTransform& transform) const;

    // "setText: =7", "setAttribute: x=5".
    QString describe() const;

private:
    int myType;
    QString myTargetValue;
    QString myTargetAttribute;
};
