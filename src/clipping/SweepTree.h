// The status tree of the polygon sweep: one node per source edge crossing the
// sweep line, ordered left to right, and the pool that owns the nodes.
#pragma once

#include <2geom/point.h>

#include "clipping/AVLTree.h"

class Shape;
class SweepEvent;
class SweepEventQueue;
class SweepTreeList;

class SweepTree : public AVLTree {
public:
    // The source edge as the sweep reads it, copied when the node takes the
    // edge: the searches and crossing tests then read the node alone, not
    // three records of the edge scattered over the source's blocks. What the
    // position search reads of a node (these first fields and the child
    // links just before them) spans 72 bytes: two cache lines, not three.
    int edgeStart = -1, edgeEnd = -1;
    int sourceEdge = -1;
    Geom::Point startPos;  // rounded position of the start
    Geom::Point roundedDx; // from the start to the end
    Shape* sourceShape = nullptr;
    double edgeLengthSq = 0, edgeInvLength = 0; // of roundedDx, for the adjacency tests
    double edgeDirSin = 0;
    Geom::Point endPos; // rounded position of the end
    SweepEvent* leftEvent = nullptr;
    SweepEvent* rightEvent = nullptr;

    SweepTree();
    ~SweepTree() override;

    void MakeNew(Shape* s, int e);
    void ConvertTo(Shape* s, int e);
    void MakeDelete();

    int Find(Geom::Point const& p, SweepTree* newNode, SweepTree*& left, SweepTree*& right, bool directionSense);
    int Find(Geom::Point const& p, SweepTree*& left, SweepTree*& right);
    int Insert(SweepTreeList& list, SweepEventQueue& queue, Shape* dst, int atPoint, bool rebalance,
               bool directionSense);
    int InsertAt(SweepTreeList& list, SweepEventQueue& queue, Shape* dst, SweepTree* beside, int fromPoint,
                 bool rebalance, bool directionSense);
    void RemoveEvents(SweepEventQueue& queue);
    void RemoveEvent(SweepEventQueue& queue, Side s);
    int Remove(SweepTreeList& list, SweepEventQueue& queue, bool rebalance);
    void Relocate(SweepTree* to);
    void SwapWithRight(SweepTreeList& list, SweepEventQueue& queue);

    SweepTree* leftNode() const { return static_cast<SweepTree*>(leftNeighbour); }
    SweepTree* rightNode() const { return static_cast<SweepTree*>(rightNeighbour); }
    // Direction of the edge from its upper (smaller index) to its lower end.
    Geom::Point downwardDirection() const { return edgeStart > edgeEnd ? -roundedDx : roundedDx; }
    Geom::Point origin() const { return startPos; }

private:
    void readEdge();
    void swapEdgeWith(SweepTree& other);
};

class SweepTreeList {
public:
    int nodeCount = 0;
    int nodeCapacity = 0;
    SweepTree* nodes = nullptr;
    SweepTree* root = nullptr;

    explicit SweepTreeList(int capacity);
    virtual ~SweepTreeList();
    SweepTreeList(SweepTreeList const&) = delete;
    SweepTreeList& operator=(SweepTreeList const&) = delete;

    SweepTree* add(Shape* s, int e);
};
