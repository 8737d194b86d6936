#pragma once

#include <QHashFunctions>
#include <QtGlobal>

// The 16-byte profile identifier (an MD5 digest) of a source profile.
class RkColorProfileConverterLookupTableKey
{
public:
    RkColorProfileConverterLookupTableKey() = default;
    RkColorProfileConverterLookupTableKey(quint32 w0, quint32 w1, quint32 w2, quint32 w3) : myWords{w0, w1, w2, w3} {}
    virtual ~RkColorProfileConverterLookupTableKey() = default;
    RkColorProfileConverterLookupTableKey(const RkColorProfileConverterLookupTableKey&) = default;
    RkColorProfileConverterLookupTableKey& operator=(const RkColorProfileConverterLookupTableKey&) = default;

    bool operator==(const RkColorProfileConverterLookupTableKey& other) const
    {
        return myWords[0] == other.myWords[0] && myWords[1] == other.myWords[1] && myWords[2] == other.myWords[2]
               && myWords[3] == other.myWords[3];
    }
    uint createHash() const { return myWords[0] ^ myWords[1]; }

private:
    quint32 myWords[4] = {0, 0, 0, 0};
};

inline size_t qHash(const RkColorProfileConverterLookupTableKey& key, size_t seed = 0)
{
    return qHash(key.createHash(), seed);
}
