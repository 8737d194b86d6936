#pragma once

#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QDomNode>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "RkXMLExport.h"

// Rewrites the DOM of an SVG template before its layers are read and drawn:
// absolute (and confined) file references, no comments or blank text, "use"
// references to groups of "defs" inlined, layer groups lifted to the root,
// render layers split around calendar embeds, empty groups dropped, runs of
// plain render layers merged, the logo placed into the template's logo box and
// the production rotation applied.
//
// Qt's DOM handles share their nodes: an operation that takes a document or a
// node by value changes the caller's tree.
class RKXML_EXPORT RkSVGNormalizer
{
public:
    RkSVGNormalizer() = delete;

    // Element names that always describe a closed shape (compared ignoring case).
    static const QStringList myClosedShapeGraphicsElements;

    // Steps on the given template (changed in place up to the lifting of layer
    // groups), then on a new document, which is returned.
    static QDomDocument prepareDomDocument(const QDomDocument& templateDocument, const QFileInfo& templateFile,
                                           const QDomDocument& logo);
    static QDomDocument normalize(const QDomDocument& source);
    static QDomNode descendRecursive(const QDomDocument& source, QDomDocument& target, const QDomNode& sourceNode,
                                     QDomNode targetNode);
    // File references become absolute paths inside the folder; a reference
    // that leads out of the folder is dropped. References into the document
    // itself ("#id") and embedded data stay as they are.
    static void makeAbsoluteHRefs(QDomNode node, const QDir& folder);
    static void removeComments(QDomElement element);
    static void expandUseTags(QDomDocument& document);
    static void expandUse(QDomElement& element, const QHash<QString, QDomElement>& groupsById);
    static void removeGsWithoutLayerType(QDomNode node);
    static void removeElementsWithoutChilds(QDomNode node, const QList<QString>& elementNames);
    static void mergeLayertypeRenderWithNoCalEmbed(QDomDocument& document);
    static bool isMergableLayertype(QDomElement& element);
    static void replaceLogo(QDomDocument document, const QDomDocument& logo);
    static void copyAttribute(const QDomElement& from, const QString& name, QDomElement& to,
                              const QString& nameInTarget);
    static void maybeSetAttribute(QDomElement& element, const QString& name, const QString& value);
    static void applyProductionRotation(QDomDocument document);

    // Closed shapes without any fill below the node get a black one.
    static void setDefaultFillAttribute(QDomNode& node);
    static bool hasFillInstruction(const QDomElement& element);
    static bool setFillInstruction(QDomElement& element);
    static bool isClosedShapeGraphicsElement(const QDomElement& element);

    static bool hasHolidayClasses(const QDomNode& node);

private:
    // One node of the walk in descendRecursive: copies it (without its content) into
    // targetNode and returns the copy, or, for a calendar embed, copies the whole
    // branch, points targetNode at where the walk goes on and returns a null node.
    static QDomNode copyChild(QDomDocument& target, const QDomNode& child, QDomNode& targetNode);
    // A layer group is lifted out of the groups around it (true: its content is not
    // walked); false for any other node.
    static bool liftLayer(QDomNode node);
};
