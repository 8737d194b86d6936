#pragma once

#include <QDialog>
#include <QImage>

#include "RkExclusiveChoiceDialogOptions.h"
#include "RkExclusiveChoiceDialogResult.h"
#include "RkGUIWidgetsExport.h"

class QCheckBox;
class QCommandLinkButton;
class QGridLayout;

// Asks the user to pick exactly one of several possibilities, each a command
// link; a click ends the dialog with that possibility's value. This first form
// is a plain dialog, without the program's dialog frame.
class RKGUIWIDGETS_EXPORT RkExclusiveChoiceDialog : public QDialog
{
    Q_OBJECT

public:
    RkExclusiveChoiceDialog(const QString& title, const QString& text, const QString& secondText, int options,
                            const QString& rememberText, const QImage& image, QWidget* parent = nullptr);

    QCommandLinkButton* addPossibility(const QString& text, const QString& description, int value,
                                       const QString& objectName);
    RkExclusiveChoiceDialogResult result() const { return myResult; }

public Q_SLOTS:
    void decisionMade(int theDecision);
    void cancelPressed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* myCommandLinkBox = nullptr;
    QGridLayout* myCommandLinkLayout = nullptr;
    QCheckBox* myRememberBox = nullptr;
    RkExclusiveChoiceDialogResult myResult;
};
