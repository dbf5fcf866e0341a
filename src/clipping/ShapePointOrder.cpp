// The points of a shape and their order: adding, removing and swapping
// points, the rounding grid, and the sorts that leave the points in sweep
// order (by y, then x) while the edges keep naming them.
#include "clipping/Shape.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "clipping/ClippingThresholds.h"
#include "clipping/PointOrder.h"

Geom::Point Shape::RoundToGrid(Geom::Point const& p)
{
    return Geom::Point(RoundToGrid(p[Geom::X]), RoundToGrid(p[Geom::Y]));
}

double Shape::RoundToGrid(double v)
{
    // 512 is a power of two, so both scalings are exact; rint rounds ties to
    // even.
    return std::rint(v * 512.0) * (1.0 / 512.0);
}

int Shape::AddPoint(Geom::Point const& p)
{
    int n = numberOfPoints();
    if (n >= pointCapacity) {
        pointCapacity = 2 * n + 1;
        resizePointBlocks();
    }
    if (points.size() == points.capacity())
        reservePoints(2 * points.size() + 1);
    points.push_back(dg_point{p, 0, 0, -1, -1, -1});
    if (hasPointData) {
        point_data& d = pointData[n];
        d.pendingEvents = 0;
        d.nextWaiting = -1;
        d.windingShape = nullptr;
        d.windingEdge = -1;
        d.roundedPos = RoundToGrid(p);
    }
    pointsNeedSorting = true;
    return n;
}

void Shape::SubPoint(int p)
{
    if (p < 0 || p >= numberOfPoints())
        return;
    pointsNeedSorting = true;
    int e = points[p].firstEdge;
    while (validEdge(e)) {
        dg_arete& edge = edges[e];
        int next;
        if (edge.st == p) {
            next = edge.nextAtStart;
            edge.st = -1;
            edge.nextAtStart = edge.prevAtStart = -1;
        } else {
            next = edge.nextAtEnd;
            edge.en = -1;
            edge.nextAtEnd = edge.prevAtEnd = -1;
        }
        e = next;
    }
    points[p].firstEdge = points[p].lastEdge = -1;
    points[p].dI = points[p].dO = 0;
    int last = numberOfPoints() - 1;
    if (p < last)
        SwapPoints(p, last);
    points.pop_back();
}

void Shape::SwapPoints(int a, int b)
{
    if (a == b)
        return;
    int n = numberOfPoints();
    if (points[a].dI + points[a].dO == 2 && points[b].dI + points[b].dO == 2) {
        // Both points have two edges: rewrite the four ends directly.
        int ea[2] = {points[a].firstEdge, points[a].lastEdge};
        int eb[2] = {points[b].firstEdge, points[b].lastEdge};
        bool sa[2], ena[2], sb[2], enb[2];
        for (int i = 0; i < 2; i++) {
            sa[i] = edges[ea[i]].st == a;
            ena[i] = edges[ea[i]].en == a;
            sb[i] = edges[eb[i]].st == b;
            enb[i] = edges[eb[i]].en == b;
        }
        for (int i = 0; i < 2; i++) {
            if (sa[i])
                edges[ea[i]].st = b;
            if (ena[i])
                edges[ea[i]].en = b;
        }
        for (int i = 0; i < 2; i++) {
            if (sb[i])
                edges[eb[i]].st = a;
            if (enb[i])
                edges[eb[i]].en = a;
        }
    } else {
        auto rename = [this](int from, int to) {
            int e = points[from].firstEdge;
            while (validEdge(e)) {
                dg_arete& edge = edges[e];
                int next;
                if (edge.st == from) {
                    next = edge.nextAtStart;
                    edge.st = to;
                    if (edge.en == from)
                        edge.en = to;
                } else {
                    next = edge.nextAtEnd;
                    edge.en = to;
                }
                e = next;
            }
        };
        // The walk of a list relies on the edges naming the point, so go
        // through a temporary index.
        int e = points[a].firstEdge;
        while (validEdge(e)) {
            dg_arete& edge = edges[e];
            int next;
            if (edge.st == a) {
                next = edge.nextAtStart;
                edge.st = n;
                if (edge.en == a)
                    edge.en = n;
            } else {
                next = edge.nextAtEnd;
                edge.en = n;
            }
            e = next;
        }
        rename(b, a);
        e = points[a].firstEdge;
        while (validEdge(e)) {
            dg_arete& edge = edges[e];
            int next;
            if (edge.st == n) {
                next = edge.nextAtStart;
                edge.st = b;
                if (edge.en == n)
                    edge.en = b;
            } else {
                next = edge.nextAtEnd;
                edge.en = b;
            }
            e = next;
        }
    }
    std::swap(points[a], points[b]);
    if (hasPointData)
        std::swap(pointData[a], pointData[b]);
}

void Shape::SwapPoints(int a, int b, int c)
{
    if (a == b || b == c || a == c)
        return;
    SwapPoints(a, b);
    SwapPoints(b, c);
}

namespace {

struct PositionIndexKey {
    double y, x;
    int index;
    bool operator<(PositionIndexKey const& o) const
    {
        if (y != o.y)
            return y < o.y;
        if (x != o.x)
            return x < o.x;
        return index < o.index;
    }
};

} // namespace

// Other keys sort as they are.
template <typename K> static bool keyOrder(std::vector<std::pair<K, int>>& a, long long budget)
{
    return pivotOrder(a, budget);
}

static bool keyOrder(std::vector<std::pair<PositionKey, int>>& a, long long budget)
{
    // Below the threshold the ranking costs about what it saves.
    return a.size() < static_cast<size_t>(clippingThresholds().rankedOrderFromPoints) ? pivotOrder(a, budget)
                                                                                       : rankedPivotOrder(a, budget);
}

// Distinct keys have one sorted order, whichever sort makes it; the keys with
// the old index are distinct, as the rows give each point its own index.
static bool keyOrder(std::vector<std::pair<PositionIndexKey, int>>& a, long long budget)
{
    static thread_local std::vector<std::pair<PositionIndexKey, int>> unsorted;
    unsorted.assign(a.begin(), a.end());
    auto byKey = [](std::pair<PositionIndexKey, int> const& u, std::pair<PositionIndexKey, int> const& v) {
        return u.first < v.first;
    };
    std::sort(a.begin(), a.end(), byKey);
    for (size_t k = 1; k < a.size(); k++) {
        if (!(a[k - 1].first < a[k].first)) {
            // Equal keys: their order is the one pivotOrder gives.
            a.assign(unsorted.begin(), unsorted.end());
            return pivotOrder(a, budget);
        }
    }
    return true;
}

// Sorts an inclusive range of points by key. The order is computed on a
// scratch array; then the point records (and per-point records) move once
// and the edge ends that named them are renamed, found through the incidence
// lists of the moved points.
template <typename Key> void Shape::sortPointRange(int lo, int hi, Key const& keyOf)
{
    if (lo < 0 || hi >= numberOfPoints() || hi - lo < 1)
        return;
    using K = decltype(keyOf(0));
    const int count = hi - lo + 1;
    // Distinct keys already in order sort to where they are: the operands
    // of a boolean operation come so from the sweep that made them.
    bool inOrder = true;
    K previous = keyOf(lo);
    for (int i = lo + 1; i <= hi && inOrder; i++) {
        K key = keyOf(i);
        inOrder = previous < key;
        previous = key;
    }
    if (inOrder)
        return;
    // Scratch arrays are kept per thread: first writes to fresh pages cost
    // more than a sort of many points.
    static thread_local std::vector<std::pair<K, int>> order;
    order.clear();
    order.reserve(count);
    for (int i = lo; i <= hi; i++)
        order.emplace_back(keyOf(i), i);
    long long budget = 64LL * count;
    for (int n = count; n > 1; n /= 2)
        budget += 64LL * count;
    if (!keyOrder(order, budget)) {
        // Equal keys then keep the order they had.
        for (int i = lo; i <= hi; i++)
            order[i - lo] = {keyOf(i), i};
        std::sort(order.begin(), order.end(), [](std::pair<K, int> const& a, std::pair<K, int> const& b) {
            if (a.first < b.first)
                return true;
            if (b.first < a.first)
                return false;
            return a.second < b.second;
        });
    }
    bool moved = false;
    for (int k = 0; k < count && !moved; k++)
        moved = order[k].second != lo + k;
    if (!moved)
        return;

    // Every edge end at a moved point, gathered before any is renamed (the
    // list walks rely on the ends naming their point).
    std::vector<int>& newIndex = sortScratch;
    newIndex.assign(count, 0);
    for (int k = 0; k < count; k++)
        newIndex[order[k].second - lo] = lo + k;
    const int edgeCount = numberOfEdges();
    if (4LL * count >= edgeCount) {
        // Most points move: rename the ends in one pass over the edges (the
        // incidence lists hold exactly the ends that name their point).
        for (dg_arete& edge : edges) {
            if (edge.st >= lo && edge.st <= hi)
                edge.st = newIndex[edge.st - lo];
            if (edge.en >= lo && edge.en <= hi)
                edge.en = newIndex[edge.en - lo];
        }
    } else {
        static thread_local std::vector<std::pair<int, bool>> ends; // edge, end is its start
        ends.clear();
        for (int p = lo; p <= hi; p++) {
            int e = points[p].firstEdge;
            for (int guard = 0; validEdge(e) && guard <= edgeCount; guard++) {
                dg_arete const& edge = edges[e];
                if (edge.st == p) {
                    ends.emplace_back(e, true);
                    if (edge.en == p)
                        ends.emplace_back(e, false);
                    e = edge.nextAtStart;
                } else {
                    ends.emplace_back(e, false);
                    e = edge.nextAtEnd;
                }
            }
        }
        for (auto const& [e, atStart] : ends) {
            int& end = atStart ? edges[e].st : edges[e].en;
            end = newIndex[end - lo];
        }
    }

    static thread_local std::vector<dg_point> movedPoints;
    movedPoints.resize(count);
    for (int k = 0; k < count; k++)
        movedPoints[k] = points[order[k].second];
    std::copy(movedPoints.begin(), movedPoints.begin() + count, points.begin() + lo);
    if (hasPointData) {
        static thread_local std::vector<point_data> movedData;
        movedData.resize(count);
        for (int k = 0; k < count; k++)
            movedData[k] = pointData[order[k].second];
        std::copy(movedData.begin(), movedData.begin() + count, pointData.begin() + lo);
    }
}

void Shape::SortPoints()
{
    if (pointsNeedSorting && numberOfPoints() > 0)
        SortPoints(0, numberOfPoints() - 1);
    pointsNeedSorting = false;
}

void Shape::SortPoints(int lo, int hi)
{
    sortPointRange(lo, hi, [this](int i) { return PositionKey{points[i].x[Geom::Y], points[i].x[Geom::X]}; });
}

void Shape::SortPointsRounded()
{
    if (numberOfPoints() > 0)
        SortPointsRounded(0, numberOfPoints() - 1);
}

void Shape::SortPointsRounded(int lo, int hi)
{
    sortPointRange(lo, hi, [this](int i) {
        return PositionKey{pointData[i].roundedPos[Geom::Y], pointData[i].roundedPos[Geom::X]};
    });
}

void Shape::SortPointsByOldInd(int lo, int hi)
{
    sortPointRange(lo, hi, [this](int i) {
        return PositionIndexKey{points[i].x[Geom::Y], points[i].x[Geom::X], pointData[i].previousIndex};
    });
}
