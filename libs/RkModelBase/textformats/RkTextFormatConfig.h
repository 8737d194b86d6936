#pragma once

#include <QAction>
#include <QObject>

#include "RkActionType.h"
#include "RkIntRange.h"
#include "RkSingleton.h"
#include "RkTextFormat.h"

class RkColorSelectionAction;
class RkDistanceChooserAction;

// The editor's current text format, and the formatting actions of the tool
// bar kept in step with a format without letting them fire.
class RKMODELBASE_EXPORT RkTextFormatConfig : public QObject, public RkSingleton<RkTextFormatConfig>
{
    Q_OBJECT
    friend class RkSingleton<RkTextFormatConfig>;

public:
    RkTextFormat currentTextFormat() const { return myCurrentTextFormat; }
    QFont currentFont() const { return myCurrentTextFormat.font(); }
    Qt::Alignment alignment() const { return myCurrentTextFormat.alignment(); }
    static RkTextFormat defaultTextFormat();
    QColor currentTextColor() const;
    QColor currentTextboxColor() const;
    Qt::Alignment currentHorizontalAlignment() const;
    Qt::Alignment currentVerticalAlignment() const;
    QTextBlockFormat currentTextboxFormat() const;

    void setFGColor(const QColor& color);
    void setBGColor(const QColor& color);
    void setAlignment(Qt::Alignment alignment);
    void setLineHeight(int lineHeight);
    void setLetterSpacing(const RkDistance& spacing);
    void setHyphenationEnabled(bool enabled);
    void setIndentMargin(const RkDistance& margin);
    void setVerticalIndentMargin(const RkDistance& margin);
    void setOutlineConfig(const RkOutlineConfig& outline);
    void setFont(const QFont& font);
    void setFontFamily(const QString& family);
    void setFontPointSize(int size);
    void setFontBold(bool bold);
    void setFontItalic(bool italic);
    void setFontUnderline(bool underline);
    void setCurrentTextFormat(const RkTextFormat& format);

    static QAction* action(const RkActionType& type);
    static RkColorSelectionAction* colorAction(const RkActionType& type);
    static RkDistanceChooserAction* distanceChooserAction(const RkActionType& type);
    static bool isActionChecked(const RkActionType& type);
    static void setActionChecked(const RkActionType& type, bool checked);

    void silentUpdateColorBox(const QColor& color, const RkActionType& type);
    void silentUpdateDistanceBox(const RkDistance& distance, const RkActionType& type);
    void silentUpdateForegroundColor(const QColor& color);
    void silentUpdateBackgroundColor(const QColor& color);
    void silentUpdateOutlineConfig(const RkOutlineConfig& outline);
    void silentUpdatePadding(const RkDistance& padding);
    void silentUpdateTextLineHeight(int lineHeight, int minimum);
    void silentUpdateTextLetterSpacing(const RkDistance& spacing);
    void silentUpdateFontSize(const RkTextFormat& format, const QFont& font, const RkIntRange& range);
    void silentUpdateFontFamily(const RkTextFormat& format, const QFont& font);
    void silentUpdateAlignment(const RkTextFormat& format);
    void silentUpdateTextHighlighting(const QFont& font);

public Q_SLOTS:
    void configure(const RkTextFormat& theTextFormat, const RkIntRange& theFontSizeRange, int minimumLineHeight);

Q_SIGNALS:
    void currentTextFormatChanged();

protected:
    RkTextFormatConfig();

private:
    RkTextFormat myCurrentTextFormat;
};
