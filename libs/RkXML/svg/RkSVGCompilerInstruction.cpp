#include "RkSVGCompilerInstruction.h"

RkSVGCompilerInstruction::RkSVGCompilerInstruction() : myType(DoNothing) {}

RkSVGCompilerInstruction::RkSVGCompilerInstruction(const QString& theTargetValue)
    : myType(SetText), myTargetValue(theTargetValue)
{
}

RkSVGCompilerInstruction::RkSVGCompilerInstruction(const QString& theTargetAttribute, const QString& theTargetValue)
    : myType(SetAttribute), myTargetValue(theTargetValue), myTargetAttribute(theTargetAttribute)
{
}

RkSVGCompilerInstruction::~RkSVGCompilerInstruction() = default;

bool RkSVGCompilerInstruction::operator==(const RkSVGCompilerInstruction& other) const
{
    return myType == other.myType && myTargetValue == other.myTargetValue
           && myTargetAttribute == other.myTargetAttribute;
}

void RkSVGCompilerInstruction::applyInstruction(QDomElement& element) const
{
    switch (myType) {
    case SetText:
        replaceText(element);
        break;
    case SetAttribute:
        replaceAttribute(element);
        break;
    default:
        break;
    }
}

void RkSVGCompilerInstruction::replaceText(QDomElement& element) const
{
    const QString text = transformedValue(RkTextTransform::parse(element));
    if (!tryToReplaceTextNode(element, text))
        element.appendChild(element.ownerDocument().createTextNode(text));
}

void RkSVGCompilerInstruction::replaceAttribute(QDomElement& element) const
{
    element.setAttribute(myTargetAttribute, myTargetValue);
}

bool RkSVGCompilerInstruction::tryToReplaceTextNode(QDomElement& element, const QString& text)
{
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isText()) {
            child.toText().setData(text);
            return true;
        }
    }
    return false;
}

QString RkSVGCompilerInstruction::transformedValue(const RkTextTransform& transform) const
{
    return transform.apply(myTargetValue);
}

QString RkSVGCompilerInstruction::describe() const
{
    QString word;
    if (myType == DoNothing)
        word = QStringLiteral("doNothing");
    else if (myType == SetText)
        word = QStringLiteral("setText");
    else if (myType == SetAttribute)
        word = QStringLiteral("setAttribute");
    return QStringLiteral("%1: %2=%3").arg(word, myTargetAttribute, myTargetValue);
}
