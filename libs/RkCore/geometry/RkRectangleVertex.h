#pragma once

#include "RkCoreExport.h"

// The eight handles of a rectangle, numbered clockwise from the top-left corner.
enum RkRectangleVertexEnum {
    TopLeft = 0,
    Top = 1,
    TopRight = 2,
    Right = 3,
    BottomRight = 4,
    Bottom = 5,
    BottomLeft = 6,
    Left = 7,
    NoVertex = 8,
};

// One handle of a rectangle: a corner, an edge midpoint or none.
class RKCORE_EXPORT RkRectangleVertex
{
public:
    RkRectangleVertex(RkRectangleVertexEnum vertex = NoVertex) : myVertex(vertex) {}

    RkRectangleVertexEnum toEnum() const { return myVertex; }
    bool isCorner() const;
    // The handle across the centre; NoVertex has none and stays NoVertex.
    RkRectangleVertex oppositeVertex() const;

    bool operator==(const RkRectangleVertex& other) const { return myVertex == other.myVertex; }
    bool operator!=(const RkRectangleVertex& other) const { return myVertex != other.myVertex; }

private:
    RkRectangleVertexEnum myVertex;
};
