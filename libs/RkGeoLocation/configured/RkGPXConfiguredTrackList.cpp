#include "RkGPXConfiguredTrackList.h"

#include "RkTrackSelectionFactory.h"

RkGPXConfiguredTrackList::RkGPXConfiguredTrackList(const QDomElement& parent, const QString& tagName, const QDir& dir)
{
    for (QDomElement child = parent.firstChildElement(tagName); !child.isNull();
         child = child.nextSiblingElement(tagName))
        append(RkGPXConfiguredTrack(child, dir));
}

RkGPXConfiguredTrackList RkGPXConfiguredTrackList::fromFile()
{
    return RkTrackSelectionFactory::instance()->askUserReadFile();
}

void RkGPXConfiguredTrackList::toXml(QDomElement& parent, const QString& tagName, const QDir& dir) const
{
    for (const RkGPXConfiguredTrack& track : *this)
        track.toXml(parent, tagName, dir);
}

RkGPXTrackConfiguration RkGPXConfiguredTrackList::configuration(int index) const
{
    return checkRange(index) ? at(index).configuration() : RkGPXConfiguredTrack().configuration();
}

bool RkGPXConfiguredTrackList::setConfiguration(int index, const RkGPXTrackConfiguration& configuration)
{
    RkGPXTrackConfiguration copy = configuration;
    if (copy.trackShape() == GPX_SHAPE_UNKNOWN)
        copy.setTrackShape(GPX_SHAPE_AUTO);
    if (!checkRange(index) || at(index).configuration() == copy)
        return false;
    (*this)[index].setConfiguration(copy);
    return true;
}

void RkGPXConfiguredTrackList::moveTrack(int from, int to)
{
    if (from == to)
        return;
    move(from, to);
}

bool RkGPXConfiguredTrackList::wouldChangeHaloToVisibleAgainst(const RkGPXConfiguredTrackList& other) const
{
    const qsizetype common = qMin(size(), other.size());
    for (qsizetype i = 0; i < common; ++i)
        if (at(i).wouldChangeHaloToVisibleAgainst(other.at(i)))
            return true;
    return false;
}

RkGPXTrackSelectionComparisonResult RkGPXConfiguredTrackList::compare(const RkGPXConfiguredTrackList& other) const
{
    RkGPXTrackSelectionComparisonResult result;
    const qsizetype common = qMin(size(), other.size());
    for (qsizetype i = 0; i < common; ++i) {
        const RkGPXTrackAspect aspects = at(i).differentAspects(other.at(i));
        if (aspects != GPX_ASPECT_NONE) {
            result.addChangingTrack(int(i));
            result.addChangingAspects(aspects);
        }
    }
    return result;
}
