#include "RkStoryboardLocation.h"

RkStoryboardLocation::RkStoryboardLocation(RkStoryboardLocationEnum value) : RkEnumWrapper(value) {}

RkStoryboardLocation::RkStoryboardLocation(const QString& text) : RkEnumWrapper(STORYBOARD_NONE)
{
    setValue(text);
}

void RkStoryboardLocation::fillTable(Table* table) const
{
    table->insert(QString(), STORYBOARD_NONE);
    table->insert(QStringLiteral("off"), STORYBOARD_OFF);
    table->insert(QStringLiteral("right"), STORYBOARD_RIGHT);
    table->insert(QStringLiteral("bottom"), STORYBOARD_BOTTOM);
    table->insert(QStringLiteral("full"), STORYBOARD_FULL);
    table->myDefaultEnum = STORYBOARD_BOTTOM;
}

QString RkStoryboardLocation::humanReadableName() const
{
    switch (value()) {
    case STORYBOARD_OFF:
        return tr("Miniaturansicht ausgeblendet");
    case STORYBOARD_RIGHT:
        return tr("Miniaturansicht rechts");
    case STORYBOARD_BOTTOM:
        return tr("Miniaturansicht unten");
    case STORYBOARD_FULL:
        return tr("Miniaturansicht vollflächig");
    default:
        return QString();
    }
}

QKeySequence RkStoryboardLocation::hotkey() const
{
    switch (value()) {
    case STORYBOARD_OFF:
        return QKeySequence(Qt::Key_F5);
    case STORYBOARD_RIGHT:
        return QKeySequence(Qt::Key_F6);
    case STORYBOARD_BOTTOM:
        return QKeySequence(Qt::Key_F7);
    case STORYBOARD_FULL:
        return QKeySequence(Qt::Key_F8);
    default:
        qFatal("es gibt keine Hotkeys für zusammengesetzte Typen!");
        return QKeySequence();
    }
}

QList<RkStoryboardLocation> RkStoryboardLocation::allValues()
{
    const RkStoryboardLocation all(RkStoryboardLocationEnum(STORYBOARD_OFF | STORYBOARD_RIGHT | STORYBOARD_BOTTOM |
                                                            STORYBOARD_FULL));
    all.enumToStringTable();
    QList<RkStoryboardLocation> values;
    for (RkStoryboardLocationEnum bit : all.splitToBitsSorted())
        values.append(RkStoryboardLocation(bit));
    return values;
}
