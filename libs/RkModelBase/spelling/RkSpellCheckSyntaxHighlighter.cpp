#include "RkSpellCheckSyntaxHighlighter.h"

#include "RkSpellChecker.h"
#include "RkTextSettings.h"

RkSpellCheckSyntaxHighlighter::RkSpellCheckSyntaxHighlighter(QTextDocument* document) : QSyntaxHighlighter(document)
{
    myWrongFormat.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    myWrongFormat.setUnderlineColor(Qt::red);
}

void RkSpellCheckSyntaxHighlighter::setEnabled(bool enabled)
{
    if (enabled == myEnabled)
        return;
    myEnabled = enabled;
    rehighlight();
}

void RkSpellCheckSyntaxHighlighter::highlightBlock(const QString& text)
{
    if (!myEnabled || !RkTextSettings::instance()->spellChecking())
        return;
    for (const RkSpellCheckerPosition& span : RkSpellChecker::instance()->wrongWords(text, document()))
        setFormat(span.start(), span.length(), myWrongFormat);
}
