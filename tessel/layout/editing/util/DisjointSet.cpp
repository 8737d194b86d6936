#include "layout/editing/util/DisjointSet.h"

#include <string>
#include <unordered_map>

#include "base/IndexOutOfRange.h"
#include "base/InvalidArgument.h"

namespace tessel::layout::composition::internal::util {

DisjointSet::DisjointSet(int32_t size) : mySize(size)
{
    if (size < 0)
        throw tessel::internal::InvalidArgument();
    myParent.resize(static_cast<size_t>(size));
    myRanks.assign(static_cast<size_t>(size), 0);
    for (int32_t i = 0; i < size; ++i)
        myParent[static_cast<size_t>(i)] = i;
}

int32_t DisjointSet::find(int32_t i)
{
    if (i < 0 || i >= mySize)
        throw tessel::internal::IndexOutOfRange("Index " + std::to_string(i) + " out of bounds for length " +
                                                std::to_string(mySize));
    // Iterative, so that long chains cannot exhaust the stack: first find the
    // representative, then point every element of the path straight at it.
    int32_t root = i;
    while (myParent[static_cast<size_t>(root)] != root)
        root = myParent[static_cast<size_t>(root)];
    while (myParent[static_cast<size_t>(i)] != root) {
        const int32_t next = myParent[static_cast<size_t>(i)];
        myParent[static_cast<size_t>(i)] = root;
        i = next;
    }
    return root;
}

void DisjointSet::unite(int32_t a, int32_t b)
{
    const int32_t ra = find(a);
    const int32_t rb = find(b);
    if (ra == rb)
        return;
    int32_t& rankA = myRanks[static_cast<size_t>(ra)];
    int32_t& rankB = myRanks[static_cast<size_t>(rb)];
    if (rankA < rankB) {
        myParent[static_cast<size_t>(ra)] = rb;
    } else if (rankB < rankA) {
        myParent[static_cast<size_t>(rb)] = ra;
    } else {
        myParent[static_cast<size_t>(ra)] = rb;
        ++rankB;
    }
}

std::vector<std::vector<int32_t>> DisjointSet::groups()
{
    std::vector<std::vector<int32_t>> result;
    std::unordered_map<int32_t, size_t> groupOf;
    for (int32_t i = 0; i < mySize; ++i) {
        const int32_t root = find(i);
        auto [it, added] = groupOf.emplace(root, result.size());
        if (added)
            result.emplace_back();
        result[it->second].push_back(i);
    }
    return result;
}

} // namespace tessel::layout::composition::internal::util
