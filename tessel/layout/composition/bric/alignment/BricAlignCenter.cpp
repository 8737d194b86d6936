#include "layout/composition/bric/alignment/BricAlignCenter.h"

namespace tessel::layout::composition::bric::alignment {

void BricAlignCenter::apply(BricNode& root)
{
    const float w = mySize.getWidth(), h = mySize.getHeight();
    const float s = root.aspectRatio > w / h ? w / root.width : h / root.height;
    const float ox = (w - root.width * s) * 0.5f;
    const float oy = (h - root.height * s) * 0.5f;
    forEachPreOrder(root, [&](BricNode& n) {
        n.width *= s;
        n.height *= s;
        n.x = n.x * s + ox;
        n.y = n.y * s + oy;
    });
}

} // namespace tessel::layout::composition::bric::alignment
