#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

#include "RkColorReplacementInstructions.h"
#include "RkSVGCompilerInstruction.h"
#include "RkSVGCompilerInstructions.h"
#include "RkXMLExport.h"

// Turns the DOM of a template SVG into the DOM that is rendered or exported: calendar
// instructions, empty-element removal, the current style sheets, colour replacements,
// inherited group attributes, spot-colour masks and the markers of holiday day cells.
// Configured by its setters, run once by update(), then discarded. The document is
// edited in place.
class RKXML_EXPORT RkSVGCompiler
{
public:
    enum CompilerToDo {
        ApplyInstructions = 0,
        AddCss = 1,
        ReplaceColors = 2,
        ExtractSpotColorMask = 3,
        DropSpotColorElements = 4,
        AppendChildMarker = 5,
        ApplyInheritedAttributes = 6,
    };

    RkSVGCompiler();

    // With copy set, the compiler works on a deep copy and never touches the caller's
    // document; without it every step also changes the caller's document.
    void setDomDocument(const QDomDocument& document, bool copy);
    void setInstructions(const RkSVGCompilerInstructions& instructions);
    void setCss(const QString& css);
    void setCustomCss(const QString& css);
    void setStandardCss(const QString& css);
    // An empty map leaves the previous one in place.
    void setInheritedAttributes(const QMap<QString, QString>& attributes);
    void setSpotColorOnly(bool spotColorOnly);
    void setDropSpotColor(bool dropSpotColor);
    void setColorReplacements(const RkColorReplacementInstructions& replacements);

    void addToDo(CompilerToDo step);
    void clearToDo(CompilerToDo step);
    bool toDo(CompilerToDo step) const;
    void clearAllToDos();

    // Runs the pending steps in their fixed order and empties the to-do set.
    void update();

    QDomDocument domDocument() const { return myDocument; }
    QString resultString() const;
    QString attributeName() const { return myInstructions.attributeName(); }
    QList<RkSVGCompilerInstruction> instructions(const QString& key) const { return myInstructions.replacements(key); }

    // The compile steps and their helpers; each works on the document whatever the to-do set says.
    void applyInstructions();
    void applyInstructions(QDomElement& element);
    void fixImageTags();
    void fixImageTags(QDomElement& element);
    void fixThisImage(QDomElement& element);
    void removeEmptyElements();
    bool canRemoveEmptyElement(QDomElement& element);
    void addCss();
    void kickOutSuperfluosStyles();
    void insertCurrentCss();
    void replaceColors();
    void applyInheritedAttributes();
    void extractSpotColorMask();
    void applyRemoveSpotColorInstruction(QDomElement& element);
    void paintAllBlack(QDomElement& element);
    void paintItBlack(QDomElement& element);
    void dropSpotColorElements();
    void appendChildMarker();

    // Where the standard sheet is looked for when its own reference gives no text: the
    // colour sheet's file name in the standard sheet's folder.
    static QString patchedCssPath(const QString& standardCss, const QString& css);

private:
    RkSVGCompilerInstructions myInstructions;
    QDomDocument myDocument;
    QString myCss;
    QString myCustomCss;
    QString myStandardCss;
    RkColorReplacementInstructions myColorReplacements;
    QSet<int> myToDo;
    QMap<QString, QString> myInheritedAttributes;
};
