#pragma once

#include <QDateTime>
#include <QFileInfo>
#include <QFont>
#include <QObject>
#include <QRecursiveMutex>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include "RkModelBaseExport.h"
#include "RkSingleton.h"

// The one authority on which font families may go to print: registers the
// program's font files, test-prints every family without a verdict, keeps the
// verdicts in the detected-fonts file and answers the rest of the program.
class RKMODELBASE_EXPORT RkFontTester : public QObject, public RkSingleton<RkFontTester>
{
    Q_OBJECT
    friend class RkSingleton<RkFontTester>;

public:
    struct RkFontInfo
    {
        QFileInfo file;
        QString key;
        QDateTime modified;
    };

    QStringList goodFonts() const;
    QStringList badFonts() const;
    QStringList spotColorFonts() const;
    QSet<QString> installedFonts() const { return myInstalledFonts; }
    bool updateWasRun() const { return myUpdateWasRun; }

    bool isFontGood(const QString& family) const;
    bool isFontGood(const QFont& font) const { return isFontGood(font.family()); }
    bool isAlreadyTested(const QString& family) const;
    int fontStatus(const QString& family) const;
    bool fontFamilyIsAvailable(const QString& family) const;
    bool isMSShell(const QString& family) const;
    bool isFontInList(const QString& family, const QStringList& list) const;
    QString defaultSpotColorFontFallback() const;

    QRegularExpression stringListToRegExp(const QStringList& families) const;
    QRegularExpression detectBadFonts() const;
    void replaceMSShell(QString& html) const;
    bool determineBoldViabilityForFamily(const QString& family, bool italic) const;

    void updateFonts();
    void notifyThatThisFilesHaveChanged(const QFileInfoList& files);
    void testFonts(const QStringList& candidates);
    void setInternalUseOnlyFonts(const QSet<QString>& families);
    void markFontBad(const QString& family);
    void checkIntegrity() const;

    // The steps of a test run.
    void loadDetectedFonts();
    void saveDetectedFonts();
    void mixGoodFontsAndInstalledFonts();
    void removeBadSpotColorFonts();
    static RkFontInfo readFontInfo(const QFileInfo& file);
    int addAppFont(const QFileInfo& file);

    // The print test of one family.
    bool checkFont(const QString& family) const;
    bool examineFontInDocument(const QString& family) const;
    bool printFontToPdf(const QString& family, const QFileInfo& file) const;
    bool examineFontInPdf(const QFileInfo& file) const;
    // The name of a family made safe as a file name.
    static QString fileNameOfFamily(const QString& family);

Q_SIGNALS:
    void goodFontsChanged(QStringList theList);

protected:
    RkFontTester() = default;

private:
    static QRecursiveMutex myMutex;

    QStringList myGoodFonts;
    QStringList myBadFonts;
    QStringList myStoredSpotColorFonts;
    QStringList mySpotColorFonts;
    QStringList myBadSpotColorFonts;
    QSet<QString> myInternalUseOnlyFonts;
    bool myUpdateWasRun = false;
    QSet<QString> myInstalledFonts;
};
