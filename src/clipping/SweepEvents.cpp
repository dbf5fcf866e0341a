/*
 * Keeps the pending crossings of a sweep in a binary heap whose top is the event with the smallest
 * y, then the smallest x. Events lie packed in the slots below eventCount, while heapOrder holds
 * their slot numbers in heap order and each event stores its own heap position. Events and tree
 * nodes point at each other, so moving an event to another slot must also update its nodes and its
 * heap entry. Adding an event raises the pending counts of its edges' lower ends, and unlinking it
 * lowers them again.
 */
#include "clipping/SweepEvents.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include "clipping/Shape.h"
#include "clipping/SweepTree.h"

namespace {

// Counts a queued event on the lower end of the node's edge, which holds that
// point back until the crossing above it has been processed.
void addPending(SweepTree* node, int delta)
{
    if (node == nullptr || node->sourceShape == nullptr)
        return;
    Shape* s = node->sourceShape;
    // The node's copy of its edge's ends spares a read of the edge's record.
    int lower = std::max(node->edgeStart, node->edgeEnd);
    // A negative index names no point, so nothing is counted.
    if (lower >= 0)
        s->addPendingEvents(lower, delta);
}

} // namespace

SweepEvent::SweepEvent() = default;

SweepEvent::~SweepEvent()
{
    MakeDelete();
}

// Links the event and its nodes in both directions but leaves the pending counts alone; add()
// raises them, matching what MakeDelete() lowers.
void SweepEvent::MakeNew(SweepTree* left, SweepTree* right, Geom::Point const& p, double lt, double rt)
{
    heapIndex = -1;
    leftNode = left;
    rightNode = right;
    eventPoint = p;
    leftTime = lt;
    rightTime = rt;
    if (left)
        left->rightEvent = this;
    if (right)
        right->leftEvent = this;
}

// The count is lowered while the node is still known, then both links are cleared. A second call
// finds null nodes and does nothing, so no count drops twice.
void SweepEvent::MakeDelete()
{
    if (leftNode) {
        addPending(leftNode, -1);
        leftNode->rightEvent = nullptr;
        leftNode = nullptr;
    }
    if (rightNode) {
        addPending(rightNode, -1);
        rightNode->leftEvent = nullptr;
        rightNode = nullptr;
    }
}

SweepEventQueue::SweepEventQueue(int capacity)
    : eventCapacity(std::max(capacity, 0))
{
    // At least one element is requested, since malloc(0) may return null. If either allocation
    // fails, the capacity becomes 0 and add() refuses every event.
    heapOrder = static_cast<int*>(std::malloc(sizeof(int) * std::max(eventCapacity, 1)));
    events = static_cast<SweepEvent*>(std::malloc(sizeof(SweepEvent) * std::max(eventCapacity, 1)));
    if (heapOrder == nullptr || events == nullptr)
        eventCapacity = 0;
}

SweepEventQueue::~SweepEventQueue()
{
    // Slots are plain storage; events are not destroyed one by one.
    std::free(heapOrder);
    std::free(events);
}

// Takes slot numbers, not heap positions. Equal points are not before each other, so siftUp()
// stops at a tie.
bool SweepEventQueue::before(int slotA, int slotB) const
{
    Geom::Point const& a = events[slotA].eventPoint;
    Geom::Point const& b = events[slotB].eventPoint;
    return a[Geom::Y] < b[Geom::Y] || (a[Geom::Y] == b[Geom::Y] && a[Geom::X] < b[Geom::X]);
}

// Returns whether the entry moved, which tells remove() if siftDown() is still needed.
bool SweepEventQueue::siftUp(int pos)
{
    bool moved = false;
    while (pos > 0) {
        int parent = (pos - 1) / 2;
        if (!before(heapOrder[pos], heapOrder[parent]))
            break;
        std::swap(heapOrder[pos], heapOrder[parent]);
        events[heapOrder[pos]].heapIndex = pos;
        events[heapOrder[parent]].heapIndex = parent;
        pos = parent;
        moved = true;
    }
    return moved;
}

void SweepEventQueue::siftDown(int pos)
{
    for (;;) {
        int left = 2 * pos + 1;
        int right = left + 1;
        if (left >= eventCount)
            return;
        int child = left;
        if (right < eventCount && !before(heapOrder[left], heapOrder[right]))
            child = right; // the right child when both keys are equal
        if (!before(heapOrder[child], heapOrder[pos]))
            return;
        std::swap(heapOrder[pos], heapOrder[child]);
        events[heapOrder[pos]].heapIndex = pos;
        events[heapOrder[child]].heapIndex = child;
        pos = child;
    }
}

// Returns null when the queue is full. With three events queued, the new one takes slot 3 and heap
// position 3; sifting changes only its position. The returned pointer holds until a removal
// relocates the event.
SweepEvent* SweepEventQueue::add(SweepTree* left, SweepTree* right, Geom::Point& p, double lt, double rt)
{
    if (eventCount >= eventCapacity)
        return nullptr;
    int slot = eventCount;
    SweepEvent* e = new (&events[slot]) SweepEvent();
    e->MakeNew(left, right, p, lt, rt);
    addPending(left, 1);
    addPending(right, 1);
    e->heapIndex = eventCount;
    heapOrder[eventCount] = slot;
    eventCount++;
    siftUp(e->heapIndex);
    return e;
}

bool SweepEventQueue::peek(SweepTree*& left, SweepTree*& right, Geom::Point& p, double& lt, double& rt)
{
    if (eventCount <= 0)
        return false;
    SweepEvent const& e = events[heapOrder[0]];
    left = e.leftNode;
    right = e.rightNode;
    p = e.eventPoint;
    lt = e.leftTime;
    rt = e.rightTime;
    return true;
}

bool SweepEventQueue::extract(SweepTree*& left, SweepTree*& right, Geom::Point& p, double& lt, double& rt)
{
    if (!peek(left, right, p, lt, rt))
        return false;
    // The caller's values were copied by peek() first, because removal clears the event's node
    // links.
    remove(&events[heapOrder[0]]);
    return true;
}

void SweepEventQueue::remove(SweepEvent* e)
{
    e->MakeDelete();
    if (eventCount <= 1) {
        eventCount = 0;
        return;
    }
    int slot = static_cast<int>(e - events);
    // Read before relocate(), which may overwrite this slot's heapIndex.
    int pos = e->heapIndex;
    eventCount--;
    // Fills the gap with the last slot's event: removing slot 1 of five moves slot 4 into it. This
    // must precede the heap step below, so that the last heap entry already names the new slot.
    if (slot != eventCount)
        relocate(&events[eventCount], slot);
    if (pos >= 0 && pos != eventCount) {
        heapOrder[pos] = heapOrder[eventCount];
        events[heapOrder[pos]].heapIndex = pos;
        // The entry from the heap's end may come from another branch and be smaller than its new
        // parent, so it can need to go either way.
        if (!siftUp(pos))
            siftDown(pos);
    }
}

// Moves an event without touching pending counts, as it stays queued. The old slot keeps stale
// links, so MakeDelete() must not run on it; add() constructs a new event there.
void SweepEventQueue::relocate(SweepEvent* e, int slot)
{
    SweepEvent* to = &events[slot];
    if (e == to)
        return;
    to->leftNode = e->leftNode;
    to->rightNode = e->rightNode;
    to->eventPoint = e->eventPoint;
    to->leftTime = e->leftTime;
    to->rightTime = e->rightTime;
    to->heapIndex = e->heapIndex;
    if (to->leftNode)
        to->leftNode->rightEvent = to;
    if (to->rightNode)
        to->rightNode->leftEvent = to;
    if (to->heapIndex >= 0)
        heapOrder[to->heapIndex] = slot;
}
