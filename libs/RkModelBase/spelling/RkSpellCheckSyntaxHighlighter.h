#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

#include "RkModelBaseExport.h"

// Underlines misspelt words of a text document while the user edits it.
class RKMODELBASE_EXPORT RkSpellCheckSyntaxHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    explicit RkSpellCheckSyntaxHighlighter(QTextDocument* document);
    void setEnabled(bool enabled);
    bool isEnabled() const { return myEnabled; }

protected:
    void highlightBlock(const QString& text) override;

private:
    QTextCharFormat myWrongFormat;
    bool myEnabled = true;
};
