#include "RkRectangleVertex.h"

bool RkRectangleVertex::isCorner() const
{
    return myVertex == TopLeft || myVertex == TopRight || myVertex == BottomRight || myVertex == BottomLeft;
}

RkRectangleVertex RkRectangleVertex::oppositeVertex() const
{
    if (myVertex < TopLeft || myVertex >= NoVertex)
        return RkRectangleVertex(NoVertex);
    return RkRectangleVertex(RkRectangleVertexEnum((int(myVertex) + 4) % 8));
}
