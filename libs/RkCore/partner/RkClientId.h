#pragma once

#include <QDomElement>
#include <QString>

#include "RkCoreExport.h"

// The client id of a retail partner.
class RKCORE_EXPORT RkClientId
{
public:
    // The maker's own retail brand.
    static const int DEFAULT_CLIENT_ID = 36;
    // Partners that offer the whole product range.
    static const int GENERIC_ALL_PRODUCTS_CLIENT_ID = 149;
    // The attribute of a partner element that holds the id on this platform.
    static const QString ATTRIBUTE_NAME;

    RkClientId(int id);
    // The attribute "id_linux" of the element; 36 when it is missing, 0 (with
    // a warning) when it is not a number.
    explicit RkClientId(const QDomElement& element);
    virtual ~RkClientId();
    RkClientId(const RkClientId&) = default;
    RkClientId& operator=(const RkClientId&) = default;

    int value() const;
    QString toString() const;
    bool isValid() const;
    bool isGenericAllProductsId() const;
    bool operator==(const RkClientId& other) const;
    bool operator!=(const RkClientId& other) const;

    static RkClientId veboLumenHofClientId();

private:
    int myId;
};
