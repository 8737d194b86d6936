#include "RkExclusiveChoiceDialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCommandLinkButton>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "RkMainWindowHandle.h"

namespace {
QWidget* textLabel(const QString& text, QWidget* parent)
{
    if (text.isEmpty())
        return new QWidget(parent);
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setOpenExternalLinks(true);
    return label;
}
} // namespace

RkExclusiveChoiceDialog::RkExclusiveChoiceDialog(const QString& title, const QString& text, const QString& secondText,
                                                 int options, const QString& rememberText, const QImage& image,
                                                 QWidget* parent)
    : QDialog(parent ? parent : RkMainWindowHandle::instance()->mainWindow())
{
    setObjectName(QStringLiteral("exclusiveChoiceDialog"));
    setWindowTitle(title);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(10);
    layout->setSizeConstraint(QLayout::SetNoConstraint);

    auto* info = new QWidget(this);
    auto* infoLayout = new QGridLayout(info);
    infoLayout->setContentsMargins(0, 0, 0, 0);
    QWidget* first = textLabel(text, info);
    QWidget* second = textLabel(secondText, info);
    second->setMinimumWidth(500);
    if (image.isNull()) {
        infoLayout->addWidget(first, 0, 0, 1, 2);
    } else {
        auto* picture = new QLabel(info);
        picture->setPixmap(
            QPixmap::fromImage(image).scaled(128, 128, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        infoLayout->addWidget(picture, 0, 0);
        infoLayout->addWidget(first, 0, 1);
    }
    infoLayout->addWidget(second, 1, 0, 1, 2);
    layout->addWidget(info);
    layout->addStretch(1);

    myCommandLinkBox = new QWidget(this);
    myCommandLinkLayout = new QGridLayout(myCommandLinkBox);
    myCommandLinkLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(myCommandLinkBox);
    layout->addStretch(1);

    if (options & RememberDecision) {
        myRememberBox = new QCheckBox(
            rememberText.isEmpty()
                ? QCoreApplication::translate("RkExclusiveChoiceDialog", "Diese Entscheidung für die Zukunft merken.")
                : rememberText,
            this);
        myRememberBox->setObjectName(QStringLiteral("rememberChoiceCheckBox"));
        if (rememberText == QLatin1String("-")) {
            myRememberBox->setChecked(true);
            myRememberBox->hide();
        }
        layout->addWidget(myRememberBox);
        if (!(options & NoOptionsHint))
            layout->addWidget(new QLabel(QCoreApplication::translate(
                                             "RkExclusiveChoiceDialog",
                                             "Sie können diese Einstellung jederzeit in den 'Optionen' ändern.", "LABEL"),
                                         this));
    }
    if (options & Cancelable) {
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
        buttons->button(QDialogButtonBox::Cancel)->setDefault(true);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        layout->addWidget(buttons);
    }
    connect(this, &QDialog::rejected, this, &RkExclusiveChoiceDialog::cancelPressed);
}

QCommandLinkButton* RkExclusiveChoiceDialog::addPossibility(const QString& text, const QString& description, int value,
                                                            const QString& objectName)
{
    auto* button = new QCommandLinkButton(text, description, myCommandLinkBox);
    if (!objectName.isEmpty())
        button->setObjectName(objectName);
    myCommandLinkLayout->addWidget(button, myCommandLinkLayout->rowCount(), 0);
    connect(button, &QCommandLinkButton::clicked, this, [this, value] { decisionMade(value); });
    return button;
}

void RkExclusiveChoiceDialog::decisionMade(int theDecision)
{
    const bool remember = myRememberBox && myRememberBox->isChecked();
    myResult = RkExclusiveChoiceDialogResult(remember ? Choosen | RememberChoice : Choosen, theDecision);
    accept();
}

void RkExclusiveChoiceDialog::cancelPressed()
{
    myResult = RkExclusiveChoiceDialogResult(Canceled, 0);
}

void RkExclusiveChoiceDialog::closeEvent(QCloseEvent* event)
{
    myResult = RkExclusiveChoiceDialogResult(Canceled, 0);
    QDialog::closeEvent(event);
}
