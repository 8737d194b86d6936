#include "RkSVGCompilerInstructions.h"

#include <QHash>
#include <QtDebug>

RkSVGCompilerInstructions::RkSVGCompilerInstructions() = default;

RkSVGCompilerInstructions::RkSVGCompilerInstructions(const QString& theAttributeName)
    : myAttributeName(theAttributeName)
{
}

RkSVGCompilerInstructions::~RkSVGCompilerInstructions() = default;

void RkSVGCompilerInstructions::addInstruction(const QString& key, const RkSVGCompilerInstruction& instruction)
{
    if (key.contains(QLatin1String("imageholiday")))
        qDebug() << "holiday picture instruction" << key << instruction.describe();
    myInstructions.insert(key, instruction);
}

void RkSVGCompilerInstructions::addInstruction(const QString& key, const QString& value)
{
    addInstruction(key, RkSVGCompilerInstruction(value));
}

void RkSVGCompilerInstructions::addInstruction(const QString& key, const QString& attribute, const QString& value)
{
    addInstruction(key, RkSVGCompilerInstruction(attribute, value));
}

QList<RkSVGCompilerInstruction> RkSVGCompilerInstructions::replacements(const QString& key) const
{
    // QMultiHash lists the values of a key from the most recently inserted on.
    return myInstructions.values(key);
}

size_t RkSVGCompilerInstructions::hashValue() const
{
    return qHash(myDescription, 0);
}

bool RkSVGCompilerInstructions::operator==(const RkSVGCompilerInstructions& other) const
{
    if (myAttributeName != other.myAttributeName || myDescription != other.myDescription)
        return false;
    if (myInstructions.size() != other.myInstructions.size()
        || myInstructions.uniqueKeys().size() != other.myInstructions.uniqueKeys().size())
        return false;
    // Each side's instructions must be found on the other side, so that a == b and
    // b == a always agree.
    auto containedIn = [](const QMultiHash<QString, RkSVGCompilerInstruction>& some,
                          const QMultiHash<QString, RkSVGCompilerInstruction>& all) {
        const QList<QString> keys = some.uniqueKeys();
        for (const QString& key : keys) {
            const QList<RkSVGCompilerInstruction> candidates = all.values(key);
            for (const RkSVGCompilerInstruction& instruction : some.values(key)) {
                if (!candidates.contains(instruction))
                    return false;
            }
        }
        return true;
    };
    if (!containedIn(other.myInstructions, myInstructions) || !containedIn(myInstructions, other.myInstructions))
        return false;
    return true;
}
