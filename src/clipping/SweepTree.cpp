/*
 * Keeps the sweep's ordered edges, their node pool, the pending crossings and the shapes' back
 * references in step. A node comes from add, which copies its edge, and is then linked in by
 * Insert, searching from the root, or by InsertAt, searching outwards from a given node. Both
 * first drop the crossing pending between the two nodes they part. Remove fills the freed slot
 * with the pool's last node, so a node pointer held across it may name another edge afterwards.
 */
#include "clipping/SweepTree.h"

#include <cmath>
#include <cstdlib>
#include <new>
#include <utility>

#include "clipping/Shape.h"
#include "clipping/SweepEvents.h"

namespace {

// A point within this side value of an edge's line counts as lying on it;
// the value is taken with the unnormalised direction.
constexpr double OnEdgeTolerance = 0.000001;

double crossZ(Geom::Point const& a, Geom::Point const& b)
{
    return a[Geom::X] * b[Geom::Y] - a[Geom::Y] * b[Geom::X];
}

// Tree insertion on the list's root, which is typed as the derived node.
int insertIntoTree(SweepTreeList& list, SweepTree* node, int kind, SweepTree* left, SweepTree* right, bool rebalance)
{
    AVLTree* root = list.root;
    int result = node->AVLTree::Insert(root, kind, left, right, rebalance);
    list.root = static_cast<SweepTree*>(root);
    return result;
}

} // namespace

SweepTree::SweepTree() = default;

SweepTree::~SweepTree()
{
    MakeDelete();
}

void SweepTree::MakeNew(Shape* s, int e)
{
    AVLTree::MakeNew();
    sourceShape = s;
    sourceEdge = e;
    readEdge();
    leftEvent = nullptr;
    rightEvent = nullptr;
}

// The tree links stay, so the new edge takes over the old one's place in the order. The event
// pointers are cleared without telling the queue, so pending events must be removed first.
void SweepTree::ConvertTo(Shape* s, int e)
{
    sourceShape = s;
    sourceEdge = e;
    readEdge();
    leftEvent = nullptr;
    rightEvent = nullptr;
}

// Both ends index pointData unchecked, so they must be valid points. Later changes to the shape do
// not reach these copies.
void SweepTree::readEdge()
{
    Shape::dg_arete const& edge = sourceShape->edges[sourceEdge];
    Shape::edge_data const& data = sourceShape->edgeData[sourceEdge];
    edgeStart = edge.st;
    edgeEnd = edge.en;
    edgeDirSin = data.dirSin;
    startPos = sourceShape->pointData[edge.st].roundedPos;
    endPos = sourceShape->pointData[edge.en].roundedPos;
    roundedDx = data.roundedDx;
    edgeLengthSq = data.lengthSq;
    edgeInvLength = data.invLength;
}

// Tree links and event pointers stay with their nodes. A field added to the edge copy has to be
// added here, in readEdge and in Relocate.
void SweepTree::swapEdgeWith(SweepTree& other)
{
    std::swap(sourceShape, other.sourceShape);
    std::swap(sourceEdge, other.sourceEdge);
    std::swap(edgeStart, other.edgeStart);
    std::swap(edgeEnd, other.edgeEnd);
    std::swap(edgeDirSin, other.edgeDirSin);
    std::swap(startPos, other.startPos);
    std::swap(endPos, other.endPos);
    std::swap(roundedDx, other.roundedDx);
    std::swap(edgeLengthSq, other.edgeLengthSq);
    std::swap(edgeInvLength, other.edgeInvLength);
}

void SweepTree::MakeDelete()
{
    // This node is the right partner in its left event and the left partner in its right event,
    // hence the crossed names. The events themselves stay queued.
    if (leftEvent)
        leftEvent->rightNode = nullptr;
    if (rightEvent)
        rightEvent->leftNode = nullptr;
    leftEvent = nullptr;
    rightEvent = nullptr;
    AVLTree::MakeDelete();
}

int SweepTree::Find(Geom::Point const& p, SweepTree* newNode, SweepTree*& left, SweepTree*& right,
                    bool directionSense)
{
    Geom::Point n = newNode->downwardDirection();
    SweepTree* node = this;
    for (;;) {
        Geom::Point o = node->origin();
        Geom::Point d = node->downwardDirection();
        // Negative s puts p left of the edge, positive right. With origin (0, 0), direction (0,
        // 10) and p = (3, 5), s = 3 * 10 - 5 * 0 = 30, so the search goes right.
        double s = (p[Geom::X] - o[Geom::X]) * d[Geom::Y] - (p[Geom::Y] - o[Geom::Y]) * d[Geom::X];
        if (std::fabs(s) < OnEdgeTolerance) {
            s = directionSense ? crossZ(d, n) : crossZ(n, d);
            // Parallel edges fall back on the dot product: pointing the same way gives a positive
            // value and goes right of the node. Only a zero here too, as from an edge of no
            // length, yields PositionSame.
            if (s == 0)
                s = Geom::dot(d, n);
            if (s == 0) {
                left = node;
                right = node->rightNode();
                return PositionSame;
            }
        }
        if (s < 0) {
            if (node->leftChild) {
                node = static_cast<SweepTree*>(node->leftChild);
                continue;
            }
            right = node;
            left = node->leftNode();
            return left ? PositionBetween : PositionLeftmost;
        }
        if (node->rightChild) {
            node = static_cast<SweepTree*>(node->rightChild);
            continue;
        }
        left = node;
        right = node->rightNode();
        return right ? PositionBetween : PositionRightmost;
    }
}

int SweepTree::Find(Geom::Point const& p, SweepTree*& left, SweepTree*& right)
{
    SweepTree* node = this;
    for (;;) {
        Geom::Point o = node->origin();
        Geom::Point d = node->downwardDirection();
        double s = (p[Geom::X] - o[Geom::X]) * d[Geom::Y] - (p[Geom::Y] - o[Geom::Y]) * d[Geom::X];
        // Only an exact zero counts here, with no tolerance and no direction to break a tie, so of
        // several edges through p the first one met on the way down is returned.
        if (s == 0) {
            left = node;
            right = node->rightNode();
            return PositionSame;
        }
        if (s < 0) {
            if (node->leftChild) {
                node = static_cast<SweepTree*>(node->leftChild);
                continue;
            }
            right = node;
            left = node->leftNode();
            return left ? PositionBetween : PositionLeftmost;
        }
        if (node->rightChild) {
            node = static_cast<SweepTree*>(node->rightChild);
            continue;
        }
        left = node;
        right = node->rightNode();
        return right ? PositionBetween : PositionRightmost;
    }
}

int SweepTree::Insert(SweepTreeList& list, SweepEventQueue& queue, Shape* dst, int atPoint, bool rebalance,
                      bool directionSense)
{
    if (list.root == nullptr) {
        list.root = this;
        return TreeOk;
    }
    SweepTree* left = nullptr;
    SweepTree* right = nullptr;
    int kind = list.root->Find(dst->points[atPoint].x, this, left, right, directionSense);
    if (kind == PositionBetween || (kind == PositionSame && left && right)) {
        // They stop being neighbours.
        right->RemoveEvent(queue, SideLeft);
        left->RemoveEvent(queue, SideRight);
    }
    return insertIntoTree(list, this, kind, left, right, rebalance);
}

int SweepTree::InsertAt(SweepTreeList& list, SweepEventQueue& queue, Shape* /*dst*/, SweepTree* beside,
                        int fromPoint, bool rebalance, bool directionSense)
{
    if (list.root == nullptr) {
        list.root = this;
        return TreeOk;
    }
    auto rawDown = [](SweepTree const* node) {
        Shape::dg_arete const& edge = node->sourceShape->edges[node->sourceEdge];
        return edge.st > edge.en ? -edge.dx : edge.dx;
    };
    Geom::Point b = rawDown(this);
    if (!directionSense)
        b = -b;
    Geom::Point a = rawDown(beside);
    Geom::Point fromPos = sourceShape->pointData[fromPoint].roundedPos;
    auto touches = [&](SweepTree const* node) {
        Shape::dg_arete const& edge = node->sourceShape->edges[node->sourceEdge];
        // Within one shape a shared end has the same index. Indices of different shapes are
        // unrelated, so there the rounded positions must match exactly.
        if (node->sourceShape == sourceShape)
            return edge.st == fromPoint || edge.en == fromPoint;
        Shape const* s = node->sourceShape;
        return (edge.st >= 0 && s->pointData[edge.st].roundedPos == fromPos) ||
               (edge.en >= 0 && s->pointData[edge.en].roundedPos == fromPos);
    };

    SweepTree* left = nullptr;
    SweepTree* right = nullptr;
    // For beside going (0, 1) and the new edge (1, 1), c = 0 * 1 - 1 * 1 = -1, so the place is
    // sought to the right. A parallel edge met on either walk ends up left of the new one.
    double c = crossZ(a, b);
    if (c == 0) {
        left = beside;
        right = beside->rightNode();
    } else if (c > 0) {
        // The edge beside has to touch fromPoint: as c > 0, the loop then takes at least one step
        // and visited is a real right neighbour.
        SweepTree* visited = nullptr;
        SweepTree* node = beside;
        while (node && touches(node) && crossZ(rawDown(node), b) > 0) {
            visited = node;
            node = node->leftNode();
        }
        left = node;
        right = visited;
    } else {
        SweepTree* node = beside;
        for (;;) {
            SweepTree* next = node->rightNode();
            if (next == nullptr || !touches(next) || crossZ(rawDown(next), b) > 0)
                break;
            node = next;
        }
        left = node;
        right = node->rightNode();
    }
    int kind;
    if (right == nullptr)
        kind = PositionRightmost;
    else if (left)
        kind = PositionBetween;
    else
        kind = PositionLeftmost;
    if (kind == PositionBetween) {
        right->RemoveEvent(queue, SideLeft);
        left->RemoveEvent(queue, SideRight);
    }
    return insertIntoTree(list, this, kind, left, right, rebalance);
}

void SweepTree::RemoveEvents(SweepEventQueue& queue)
{
    RemoveEvent(queue, SideLeft);
    RemoveEvent(queue, SideRight);
}

void SweepTree::RemoveEvent(SweepEventQueue& queue, Side s)
{
    SweepEvent*& e = s == SideLeft ? leftEvent : rightEvent;
    if (e) {
        SweepEvent* ev = e;
        queue.remove(ev);
        e = nullptr;
    }
}

int SweepTree::Remove(SweepTreeList& list, SweepEventQueue& queue, bool rebalance)
{
    RemoveEvents(queue);
    AVLTree* root = list.root;
    int result = AVLTree::Remove(root, rebalance);
    list.root = static_cast<SweepTree*>(root);
    // This must come before the last node moves in: run afterwards, it would cut the moved node
    // off from its own events.
    MakeDelete();
    if (list.nodeCount < 2) {
        list.nodeCount = 0;
        list.root = nullptr;
        return result;
    }
    // Moving the last node into the gap keeps the pool dense. With A, B, C in slots 0 to 2,
    // removing A puts C in slot 0 and leaves nodeCount at 2.
    SweepTree* last = &list.nodes[list.nodeCount - 1];
    if (list.root == last)
        list.root = this;
    list.nodeCount--;
    if (last != this)
        last->Relocate(this);
    return result;
}

void SweepTree::Relocate(SweepTree* to)
{
    if (to == this)
        return;
    AVLTree::Relocate(to);
    to->sourceShape = sourceShape;
    to->sourceEdge = sourceEdge;
    to->edgeStart = edgeStart;
    to->edgeEnd = edgeEnd;
    to->edgeDirSin = edgeDirSin;
    to->startPos = startPos;
    to->endPos = endPos;
    to->roundedDx = roundedDx;
    to->edgeLengthSq = edgeLengthSq;
    to->edgeInvLength = edgeInvLength;
    to->leftEvent = leftEvent;
    to->rightEvent = rightEvent;
    // Shape records and events hold the node's address, so they must follow it. The old slot keeps
    // its event pointers and must not be destroyed, or MakeDelete would null the links just
    // redirected.
    if (sourceShape && sourceEdge >= 0) {
        if (sourceShape->hasSweepSrcData && sourceEdge < static_cast<int>(sourceShape->sweepSrcData.size()))
            sourceShape->sweepSrcData[sourceEdge].treeNode = to;
        if (sourceShape->hasRasterData && sourceEdge < static_cast<int>(sourceShape->rasterData.size()))
            sourceShape->rasterData[sourceEdge].treeNode = to;
    }
    if (leftEvent)
        leftEvent->rightNode = to;
    if (rightEvent)
        rightEvent->leftNode = to;
}

void SweepTree::SwapWithRight(SweepTreeList& /*list*/, SweepEventQueue& /*queue*/)
{
    SweepTree* right = rightNode();
    if (right == nullptr)
        return;
    // The back references change first, while each node still names its old edge. Events stay with
    // the nodes, so one left pending would then pair the wrong edges.
    if (sourceShape->hasSweepSrcData)
        sourceShape->sweepSrcData[sourceEdge].treeNode = right;
    if (right->sourceShape->hasSweepSrcData)
        right->sourceShape->sweepSrcData[right->sourceEdge].treeNode = this;
    swapEdgeWith(*right);
}

SweepTreeList::SweepTreeList(int capacity)
    : nodeCapacity(capacity > 0 ? capacity : 0)
{
    // One slot is requested even for capacity 0, because malloc(0) may return null without having
    // failed.
    nodes = static_cast<SweepTree*>(std::malloc(sizeof(SweepTree) * (nodeCapacity > 0 ? nodeCapacity : 1)));
    if (nodes == nullptr)
        nodeCapacity = 0;
}

SweepTreeList::~SweepTreeList()
{
    // Slots are plain storage; nodes are not destroyed one by one.
    std::free(nodes);
}

SweepTree* SweepTreeList::add(Shape* s, int e)
{
    if (nodeCount >= nodeCapacity)
        return nullptr;
    // The slot may hold remains of a node that moved away. Constructing over them without running
    // the destructor leaves that node's events untouched.
    SweepTree* node = new (&nodes[nodeCount]) SweepTree();
    nodeCount++;
    node->MakeNew(s, e);
    return node;
}
