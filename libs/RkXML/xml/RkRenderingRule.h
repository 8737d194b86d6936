#pragma once

#include <QDebug>
#include <QPainter>
#include <QString>

#include "RkEnumWrapper.h"
#include "RkXMLExport.h"

// Switches that tell every graphics item what a drawing is for (screen, thumbnail,
// print, spot-colour separation, ...). The last three are real painter hint bits.
enum RkRenderingRuleEnum : qint64 {
    RENDER_NONE = 0,
    RENDER_TextAntialiasing = 0x2,
    RENDER_NoSpellCheckUnderline = 0x100,
    RENDER_ForceOutlineText = 0x200,
    RENDER_EMPTY_PLACEHOLDERS = qint64(1) << 10,
    RENDER_HELP_RECTS = qint64(1) << 11,
    RENDER_AREAS = qint64(1) << 12,
    RENDER_HIGHEST_QUALITY = qint64(1) << 13,
    RENDER_NO_SURROUNDING = qint64(1) << 14,
    RENDER_SPOT_COLOR_ONLY = qint64(1) << 15,
    RENDER_IMMEDIATELY = qint64(1) << 16,
    RENDER_WITH_BLEEDMARGIN = qint64(1) << 17,
    RENDER_DEFAULT_TEXT = qint64(1) << 18,
    RENDER_THUMBNAIL = qint64(1) << 19,
    RENDER_NO_ANTIALIASING = qint64(1) << 20,
    RENDER_TEXT_ONLY = qint64(1) << 21,
    RENDER_IGNORE_IMAGE_FX = qint64(1) << 22,
    RENDER_WARNINGS = qint64(1) << 23,
    RENDER_WITH_CURSOR = qint64(1) << 24,
    RENDER_IMAGES_WITH_ITEMCACHE = qint64(1) << 25,
    RENDER_FORCE_BORDERS = qint64(1) << 26,
    RENDER_FORCE_SHADOWS = qint64(1) << 27,
    RENDER_PLACEHOLDERS_OPAQUE = qint64(1) << 28,
    RENDER_SVG_ONLY = qint64(1) << 29,
    RENDER_GEO_MAP_HINT = qint64(1) << 30,
    RENDER_SMART_GUIDES = qint64(1) << 31,
    RENDER_SUBTITLES = qint64(1) << 32,
    RENDER_GRID = qint64(1) << 33,
};

// A set of rendering switches. It travels to every item inside the render hints of
// the painter: the rule's number (issued by RkRenderingRuleModem) sits in the bits
// above 9, the painter's own hints and the rule's direct hints below.
class RKXML_EXPORT RkRenderingRule : public RkEnumWrapper<RkRenderingRuleEnum>
{
public:
    // The bits of a render-hint word that are real painter hints.
    static constexpr int REAL_HINTS_MASK = 0x3CF;

    RkRenderingRule(RkRenderingRuleEnum value = RENDER_NONE);
    explicit RkRenderingRule(qint64 value);
    // A keyword list; an unknown keyword reads as RENDER_NONE.
    explicit RkRenderingRule(const QString& text);

    void fillTable(Table* table) const override;

    QPainter::RenderHints createRenderHints() const;
    QPainter::RenderHints onlyQPainterRenderHints() const;
    QPainter::RenderHints directQPainterRenderHints() const;

    void encodeIn(QPainter& painter) const;
    void encodeIn(QPainter* painter) const;
    static RkRenderingRule decodeFrom(const QPainter& painter);
    static RkRenderingRule decodeFrom(const QPainter* painter);

    qint64 toInt() const { return qint64(myValue); }
};

RKXML_EXPORT QDebug operator<<(QDebug debug, const RkRenderingRule& rule);
