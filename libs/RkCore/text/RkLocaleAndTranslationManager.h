#pragma once

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>

#include "RkCoreExport.h"
#include "RkSingleton.h"

class QComboBox;
class QTranslator;
class QuaZipDir;

// The program's locale and its translations. The default locale comes from the
// retail partner's configuration; the user may choose another language that
// the languages archive offers. Translations of the default language ship in
// the resource folder "international/", those of other languages come from the
// archive, which also holds their start-screen pages and thematic translations.
class RKCORE_EXPORT RkLocaleAndTranslationManager : public QObject,
                                                    public RkSingleton<RkLocaleAndTranslationManager>
{
    Q_OBJECT
    friend class RkSingleton<RkLocaleAndTranslationManager>;

public:
    // The current locale, numbers without group separators.
    QLocale locale() const;
    QString name() const;
    QString bcp47Name() const;
    QString onlineConformName() const;
    QString languageCode() const;
    QString countryCode() const;
    QString dayNameStandAlone(int day) const;
    QString monthNameLong(int month) const;

    QLocale defaultLocale() const { return myDefaultLocale; }
    QList<QLocale> supportedLanguages() const { return mySupportedLanguages; }
    // The current locale differs from the default one.
    bool languageChanged() const;
    bool languageChangePossible() const;

    void fillComboBox(QComboBox* theBox) const;
    QByteArray startScreenContent(const QString& nameFilter) const;
    QByteArray thematicTranslations() const;
    QTranslator* createTranslator() const;

    static QLocale detectDefaultLocale();
    static bool localeLessThan(const QLocale& a, const QLocale& b);

public Q_SLOTS:
    void setLocale(QString theBcp47Name);
    void loadSupportedLanguages();
    void installTranslations();

Q_SIGNALS:
    void localeDidChange(QLocale locale);

private:
    RkLocaleAndTranslationManager();
    bool installDefaultTranslations();
    bool installArchiveTranslations();
    bool changeIntoLanguageFolder(QuaZipDir& theDir) const;
    QByteArray fileFromArchive(const QString& subFolder, const QString& nameFilter) const;

    QLocale myDefaultLocale;
    QLocale myCurrentLocale;
    QList<QLocale> mySupportedLanguages;
};
