#include "RkLocaleAndTranslationManager.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <algorithm>
#include <cstring>
#include <memory>
#include <quazip/quazipdir.h>

#include "RkDirectoryConfig.h"
#include "RkGeneralSettings.h"
#include "RkKeyAccount.h"
#include "RkResourceFile.h"
#include "RkZIP.h"

namespace {

std::unique_ptr<RkZIP> openLanguagesArchive()
{
    return std::unique_ptr<RkZIP>(RkZIP::openZipFile(RkResourceFile(RESOURCE_FILE_LANGUAGES)));
}

// The locale of a bare language code such as fr: its own country (fr_FR).
QLocale localeOfCode(const QString& code)
{
    return QLocale(code.toLower() + QLatin1Char('_') + code.toUpper());
}

} // namespace

RkLocaleAndTranslationManager::RkLocaleAndTranslationManager()
    : QObject(nullptr)
{
    myDefaultLocale = detectDefaultLocale();
    const QString stored = RkGeneralSettings::instance()->locale();
    myCurrentLocale = stored.isEmpty() ? myDefaultLocale : QLocale(stored);
    loadSupportedLanguages();
}

QLocale RkLocaleAndTranslationManager::detectDefaultLocale()
{
    const QString language = RkKeyAccount::instance()->language();
    const int country = int(RkKeyAccount::instance()->country());
    if (language.isEmpty())
        return QLocale::system();
    if (language.contains(QLatin1Char('_')))
        return QLocale(language);
    if (country == 0)
        return localeOfCode(language);

    const QLocale::Language code = QLocale(language.toLower()).language();
    QLocale result(code, QLocale::Territory(country));
    if (int(result.territory()) != country) {
        qWarning() << "-- keine passende Kombination gefunden. Language =" << QLocale::languageToString(code)
                   << "; Country =" << QLocale::territoryToString(QLocale::Territory(country));
        const QLocale::Territory systemTerritory = QLocale::system().territory();
        result = QLocale(code, systemTerritory);
        if (int(result.territory()) != country)
            qWarning() << "-- immer noch keine passende Kombination gefunden. Language ="
                       << QLocale::languageToString(code) << "; Country ="
                       << QLocale::territoryToString(systemTerritory) << "; Code =" << systemTerritory;
    }
    return result;
}

QLocale RkLocaleAndTranslationManager::locale() const
{
    QLocale result = myCurrentLocale;
    result.setNumberOptions(QLocale::OmitGroupSeparator);
    return result;
}

QString RkLocaleAndTranslationManager::name() const
{
    return locale().name();
}

QString RkLocaleAndTranslationManager::bcp47Name() const
{
    return locale().bcp47Name();
}

QString RkLocaleAndTranslationManager::onlineConformName() const
{
    return name().replace(QLatin1Char('_'), QLatin1Char('-'));
}

QString RkLocaleAndTranslationManager::languageCode() const
{
    static const QRegularExpression pattern(QStringLiteral("(.{2})_(.{2,3})"));
    return pattern.match(name()).captured(1);
}

QString RkLocaleAndTranslationManager::countryCode() const
{
    static const QRegularExpression pattern(QStringLiteral("(.{2})_(.{2,3})"));
    return pattern.match(name()).captured(2);
}

QString RkLocaleAndTranslationManager::dayNameStandAlone(int day) const
{
    return locale().standaloneDayName(day, QLocale::LongFormat);
}

QString RkLocaleAndTranslationManager::monthNameLong(int month) const
{
    return locale().monthName(month, QLocale::LongFormat);
}

bool RkLocaleAndTranslationManager::languageChanged() const
{
    return myCurrentLocale != myDefaultLocale;
}

bool RkLocaleAndTranslationManager::languageChangePossible() const
{
    return !mySupportedLanguages.isEmpty();
}

bool RkLocaleAndTranslationManager::localeLessThan(const QLocale& a, const QLocale& b)
{
    return a.nativeLanguageName() < b.nativeLanguageName();
}

void RkLocaleAndTranslationManager::setLocale(QString theBcp47Name)
{
    const QLocale previous = myCurrentLocale;
    myCurrentLocale = QLocale(theBcp47Name);
    RkGeneralSettings::instance()->setLocale(theBcp47Name);
    if (myCurrentLocale != previous)
        emit localeDidChange(myCurrentLocale);
}

void RkLocaleAndTranslationManager::loadSupportedLanguages()
{
    mySupportedLanguages.clear();
    mySupportedLanguages.append(myDefaultLocale);

    const std::unique_ptr<RkZIP> archive = openLanguagesArchive();
    if (archive) {
        static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
        const int country = int(RkKeyAccount::instance()->country());
        QStringList folders;
        for (const QString& entry : archive->getFileNameList()) {
            const QStringList parts = entry.split(separators, Qt::SkipEmptyParts);
            if (!parts.isEmpty() && !folders.contains(parts.first()))
                folders.append(parts.first());
        }
        for (const QString& folder : std::as_const(folders)) {
            QLocale candidate;
            if (folder.contains(QLatin1Char('_'))) {
                candidate = QLocale(folder);
            } else {
                bool matched = false;
                if (country != 0) {
                    candidate = QLocale(QLocale(folder.toLower()).language(), QLocale::Territory(country));
                    matched = int(candidate.territory()) == country;
                }
                if (!matched)
                    candidate = localeOfCode(folder);
            }
            if (!mySupportedLanguages.contains(candidate))
                mySupportedLanguages.append(candidate);
        }
    }

    std::stable_sort(mySupportedLanguages.begin(), mySupportedLanguages.end(), &localeLessThan);

    if (!mySupportedLanguages.contains(myCurrentLocale)) {
        if (archive) {
            setLocale(myDefaultLocale.bcp47Name());
        } else {
            // Without the archive nothing is known about the other languages:
            // run in the default language, but keep the user's stored choice
            // for a start at which the archive is there again.
            const QLocale previous = myCurrentLocale;
            myCurrentLocale = myDefaultLocale;
            if (myCurrentLocale != previous)
                emit localeDidChange(myCurrentLocale);
        }
    }
}

QTranslator* RkLocaleAndTranslationManager::createTranslator() const
{
    return new QTranslator(QCoreApplication::instance());
}

void RkLocaleAndTranslationManager::installTranslations()
{
    const bool installed = languageChanged() ? installArchiveTranslations() : installDefaultTranslations();
    if (installed)
        qInfo("Translations installed.");
}

bool RkLocaleAndTranslationManager::installDefaultTranslations()
{
    const QDir folder(RkDirectoryConfig::instance()->resource(QStringLiteral("international/"), false));
    bool allLoaded = true;
    const QFileInfoList files = folder.entryInfoList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QFileInfo& file : files) {
        QTranslator* translator = createTranslator();
        if (!translator->load(file.absoluteFilePath())) {
            qWarning() << QStringLiteral("unable to load %1").arg(file.absoluteFilePath());
            allLoaded = false;
        }
        QCoreApplication::installTranslator(translator);
    }
    return allLoaded;
}

bool RkLocaleAndTranslationManager::changeIntoLanguageFolder(QuaZipDir& theDir) const
{
    const QString bcp47 = bcp47Name();
    QString underscored = bcp47;
    underscored.replace(QLatin1Char('-'), QLatin1Char('_'));
    const QString language = underscored.section(QLatin1Char('_'), 0, 0);
    for (const QString& candidate : {bcp47, underscored, language}) {
        if (theDir.cd(candidate))
            return true;
    }
    return false;
}

bool RkLocaleAndTranslationManager::installArchiveTranslations()
{
    const std::unique_ptr<RkZIP> archive = openLanguagesArchive();
    if (!archive)
        return false;
    QuaZipDir dir = archive->rootDir();
    if (!changeIntoLanguageFolder(dir))
        return false;
    if (!dir.cd(QStringLiteral("international")))
        return true;
    const QStringList files = dir.entryList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        const QString path = dir.filePath(file);
        const QByteArray content = archive->fileContent(path);
        // The translator reads from the buffer for the rest of the process.
        auto* buffer = new uchar[size_t(content.size()) + 1];
        std::memcpy(buffer, content.constData(), size_t(content.size()));
        buffer[content.size()] = 0;
        QTranslator* translator = createTranslator();
        if (!translator->load(buffer, int(content.size()) + 1))
            qWarning() << QStringLiteral("unable to load %1").arg(path);
        QCoreApplication::installTranslator(translator);
    }
    return true;
}

QByteArray RkLocaleAndTranslationManager::fileFromArchive(const QString& subFolder, const QString& nameFilter) const
{
    const std::unique_ptr<RkZIP> archive = openLanguagesArchive();
    if (!archive)
        return QByteArray();
    QuaZipDir dir = archive->rootDir();
    if (!changeIntoLanguageFolder(dir) || !dir.cd(subFolder))
        return QByteArray();
    const QStringList files = dir.entryList({nameFilter}, QDir::Files, QDir::Name);
    if (files.isEmpty())
        return QByteArray();
    return archive->fileContent(dir.filePath(files.first()));
}

QByteArray RkLocaleAndTranslationManager::startScreenContent(const QString& nameFilter) const
{
    if (!languageChanged())
        return QByteArray();
    return fileFromArchive(QStringLiteral("startscreen/html"), nameFilter);
}

QByteArray RkLocaleAndTranslationManager::thematicTranslations() const
{
    if (!languageChanged())
        return QByteArray();
    return fileFromArchive(QStringLiteral("vurerode/thematictranslations"), QStringLiteral("thematic_translations_*_*.ts"));
}

void RkLocaleAndTranslationManager::fillComboBox(QComboBox* theBox) const
{
    if (!theBox)
        return;
    theBox->clear();
    for (const QLocale& language : mySupportedLanguages)
        theBox->addItem(language.nativeLanguageName(), language.bcp47Name());
    theBox->setCurrentIndex(theBox->findData(myCurrentLocale.bcp47Name()));
    theBox->setEnabled(theBox->count() >= 2);
}
