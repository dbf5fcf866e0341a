// The walks that give GetWindings the windings on both sides of every edge,
// for large shapes, run on a compact copy of the graph. The result edges lie
// in the order the sweep made them, so a walk along a ring reads an edge far
// from the last one at every step and waits for memory each time. Here one
// record per edge holds what a step reads and writes, and the edge a turn
// around either end starts from, so a step along a ring reads one record;
// and the walks of different components run side by side, each asking early
// for the record its next step reads, so that their waits overlap.
#pragma once

#include <vector>

#include "clipping/ShapeBlocks.h"

class Shape;

class WindingWalk {
public:
    // Copies the shape's graph (its incidence lists sorted) with the weights
    // and windings of its edges, no edge taken by a walk yet.
    explicit WindingWalk(Shape const& s);
    ~WindingWalk();
    WindingWalk(WindingWalk const&) = delete;
    WindingWalk& operator=(WindingWalk const&) = delete;

    // Walks every component from w0 = 0, each from its first point in the
    // shape's order, all at once: the result is that of Shape::walkFrom on
    // each start in that order, the starts are returned in order, and every
    // walk is linear. False when the graph does not split into components as
    // that needs (the copy is then as just made, the shape untouched).
    bool walkComponents(Shape& s, std::vector<int>& startPoints);

    // The walk that took edge e: before walk `before` started, when given.
    int walkOf(int e, int before = -1) const;
    // The winding beside point p, as Shape::Winding(int) reads it: before
    // walk `before` started, when given.
    int windingAt(Shape const& s, int p, int before = -1) const;
    // Writes the windings and the walk data back into the shape's edges,
    // and the walk of every edge (-1 for none) into walkOf.
    void store(Shape& s, std::vector<int>& walkOf) const;

private:
    // One cache line; the records are kept in huge pages, which start on a
    // line boundary.
    struct Edge {
        int st, en;
        // Around each end, the edge before this one in the end's list,
        // the list's last edge for its first.
        int prevAtSt, prevAtEn;
        // Whether more than one edge meets each end.
        bool sharedSt, sharedEn;
        bool loadedForward; // st < en when copied
        int weight;
        int left, right;
        int prevInWalk, nextInWalk, walkOrder;
        int walk; // -1 until a walk takes the edge
        int loadedLeft, loadedRight;
        int unused[2];
    };
    static_assert(sizeof(Edge) == 64, "one cache line");

    // A walk in progress, a step at a time.
    struct Lane {
        int walk = -1;
        int head = -1, at = -1;
        long long limit = 0;
        bool turnedAround = false;
        int order = 0;
    };

    void load(Shape const& s);
    void inverse(int e);
    // The start of Shape::walkFrom: a dangling edge reaching f is reversed or
    // passes f's winding request on; the edge's first windings. The edge.
    int beginWalk(Shape& s, int f, int w0, int walk);
    // One step of a walk begun with beginWalk; false when the walk is over,
    // or when it met an edge of another walk: foreign is then set.
    bool step(Lane& lane, bool& foreign);

    shapeblocks::Block<Edge>& edges;
    int edgeCount;
};
