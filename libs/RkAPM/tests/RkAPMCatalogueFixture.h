#pragma once

#include <QString>
#include <QTemporaryDir>

#include "RkResourceFile.h"

// A small partner catalogue in a temporary resource folder: products,
// prices, delivery times and currencies (a photo book with a page package, a
// slipcase, a frame with a fallback chain, prints with discount limits and
// four fees in two shipping groups). While it lives the program's resource
// folder points at it.
class RkAPMCatalogueFixture
{
public:
    RkAPMCatalogueFixture();
    ~RkAPMCatalogueFixture();
    RkAPMCatalogueFixture(const RkAPMCatalogueFixture&) = delete;
    RkAPMCatalogueFixture& operator=(const RkAPMCatalogueFixture&) = delete;

    bool isValid() const { return myValid; }
    QString path() const { return myDir.path(); }

    // Writes the file of a resource kind (replacing what was there).
    bool write(const RkResourceFile& file, const QByteArray& content) const;
    bool remove(const RkResourceFile& file) const;
    static QString filePath(const RkResourceFile& file);

    static QByteArray products();
    static QByteArray prices();
    static QByteArray deliveryTimes();
    static QByteArray currencies();

private:
    QTemporaryDir myDir;
    QString myPreviousResources;
    bool myValid = false;
};
