// Pending crossings of neighbouring sweep edges, in a min-heap keyed by
// position (y, then x).
#pragma once

#include <2geom/point.h>

class SweepTree;

class SweepEvent {
public:
    SweepTree* leftNode = nullptr;
    SweepTree* rightNode = nullptr;
    Geom::Point eventPoint;
    double leftTime = 0;
    double rightTime = 0;
    int heapIndex = -1;

    SweepEvent();
    virtual ~SweepEvent();

    void MakeNew(SweepTree* left, SweepTree* right, Geom::Point const& p, double leftTime, double rightTime);
    void MakeDelete();
};

class SweepEventQueue {
public:
    int eventCount = 0;
    int eventCapacity = 0;
    int* heapOrder = nullptr;
    SweepEvent* events = nullptr;

    explicit SweepEventQueue(int capacity);
    virtual ~SweepEventQueue();
    SweepEventQueue(SweepEventQueue const&) = delete;
    SweepEventQueue& operator=(SweepEventQueue const&) = delete;

    SweepEvent* add(SweepTree* left, SweepTree* right, Geom::Point& p, double leftTime, double rightTime);
    bool peek(SweepTree*& left, SweepTree*& right, Geom::Point& p, double& leftTime, double& rightTime);
    // The position of the first event; the queue must not be empty.
    Geom::Point const& firstPoint() const { return events[heapOrder[0]].eventPoint; }
    bool extract(SweepTree*& left, SweepTree*& right, Geom::Point& p, double& leftTime, double& rightTime);
    void remove(SweepEvent* e);
    void relocate(SweepEvent* e, int slot);

private:
    bool before(int slotA, int slotB) const;
    // Moves the event at heap position pos up; returns whether it moved.
    bool siftUp(int pos);
    void siftDown(int pos);
};
