#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

#include "layout/composition/tree/Node.h"

namespace tessel::layout::composition::tree {

// The nodes of a subtree in pre-order, produced while iterating: the node,
// then the sequence of its first child, then that of its second. Later
// children are not visited; the composition tree is binary and the editing
// tree only walks its binary parts this way. The tree must not change while
// the sequence is being read.
template <Node N>
class PreOrderSequence
{
public:
    class Iterator
    {
    public:
        using value_type = N*;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(N* root) { myPending.push_back(root); }

        N* operator*() const { return myPending.back(); }
        Iterator& operator++()
        {
            N* current = myPending.back();
            myPending.pop_back();
            const auto& children = nodeChildren(*current);
            if (children.size() > 1)
                myPending.push_back(children[1].get());
            if (!children.empty())
                myPending.push_back(children[0].get());
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return myPending.empty(); }

    private:
        std::vector<N*> myPending;
    };

    explicit PreOrderSequence(N& root) : myRoot(&root) {}

    Iterator begin() const { return Iterator(myRoot); }
    std::default_sentinel_t end() const { return {}; }

private:
    N* myRoot;
};

} // namespace tessel::layout::composition::tree
