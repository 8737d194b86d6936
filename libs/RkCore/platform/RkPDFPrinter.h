#pragma once

#include <QMutex>
#include <QString>

#include "RkCoreExport.h"
#include "RkSingleton.h"

class QPdfWriter;
class QPrinter;

// Sets up PDF output the same way everywhere: every PDF writer of the program
// goes through initWriter(), and one shared PDF printer is handed out to one
// user at a time between acquirePrinter() and releasePrinter().
//
// The printer needs Qt Print Support; without it in the build only initWriter()
// exists.
class RKCORE_EXPORT RkPDFPrinter : public RkSingleton<RkPDFPrinter>
{
    friend class RkSingleton<RkPDFPrinter>;

public:
    ~RkPDFPrinter();
    void setupInstance() override {}

    // Full page, 254 dots per inch, the program's creator text.
    static void initWriter(QPdfWriter* writer);
    // The creator text of the PDF files made through the shared printer.
    void initSoftwareID(const QString& id);

#ifdef QT_PRINTSUPPORT_LIB
    // A new printer for PDF output; the caller owns it.
    QPrinter* createPrinter() const;
    // Replaces the shared printer by a new one.
    QPrinter* preparePrinter();
    // Gives the shared printer's engine a random printer name of five characters.
    void initRandomPrefix();
    // Locks the shared printer for the caller until releasePrinter().
    QPrinter* acquirePrinter();
    void releasePrinter();
#endif

private:
    RkPDFPrinter() = default;

    QMutex myMutex;
    QPrinter* myPrinter = nullptr;
    QString mySoftwareId;
};
