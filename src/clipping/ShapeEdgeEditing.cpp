// Editing the edges of a shape: adding them, connecting and disconnecting
// their ends, removing, swapping and reversing them, and the angular order
// of the edges around each point.
#include "clipping/Shape.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Directions whose cross product is within this are treated as parallel when
// ordering the edges around a point.
constexpr double ParallelTolerance = 1e-6;

int quadrantCode(Geom::Point const& d)
{
    double x = d[Geom::X];
    double y = d[Geom::Y];
    if (x == 0) {
        if (y < 0)
            return 0;
        if (y > 0)
            return 4;
        return -1;
    }
    if (x > 0) {
        if (y < 0)
            return 1;
        if (y == 0)
            return 2;
        return 3;
    }
    if (y > 0)
        return 5;
    if (y == 0)
        return 6;
    return 7;
}

} // namespace

int Shape::AddEdge(int from, int to)
{
    if (from == to || from < 0 || to < 0)
        return -1;
    kind = ShapeKindGraph;
    int n = numberOfEdges();
    if (n >= edgeCapacity) {
        edgeCapacity = 2 * n + 1;
        resizeEdgeBlocks();
        if (hasRasterData)
            rasterData.resize(edgeCapacity, raster_data{});
    }
    // The new edge goes last in the lists of both its points (as
    // ConnectStart and ConnectEnd would put it; from and to differ).
    dg_point& start = points[from];
    dg_point& end = points[to];
    dg_arete edge;
    edge.dx = end.x - start.x;
    edge.st = from;
    edge.en = to;
    edge.nextAtStart = edge.nextAtEnd = -1;
    edge.prevAtStart = start.lastEdge;
    edge.prevAtEnd = end.lastEdge;
    if (edges.size() == edges.capacity())
        reserveEdges(2 * edges.size() + 1);
    edges.push_back(edge);
    auto linkLast = [&](dg_point& point, int at) {
        if (point.lastEdge >= 0) {
            dg_arete& last = edges[point.lastEdge];
            (last.st == at ? last.nextAtStart : last.nextAtEnd) = n;
        }
        point.lastEdge = n;
        if (point.firstEdge < 0)
            point.firstEdge = n;
    };
    start.dO++;
    linkLast(start, from);
    end.dI++;
    linkLast(end, to);
    if (hasEdgeData) {
        edgeData[n].weight = 1;
        edgeData[n].roundedDx = edge.dx;
    }
    if (hasSweepSrcData) {
        sweepSrcData[n].treeNode = nullptr;
        sweepSrcData[n].firstWaiting = -1;
    }
    if (hasBackData)
        backData[n] = back_data{-1, -1, 0.0, 0.0};
    edgesNeedSorting = true;
    return n;
}

int Shape::AddEdge(int from, int to, int, int)
{
    if (from == to || from < 0 || to < 0)
        return -1;
    int e = points[from].firstEdge;
    while (validEdge(e)) {
        dg_arete const& edge = edges[e];
        if (edge.st != from && edge.en != from)
            break;
        if ((edge.st == from && edge.en == to) || (edge.st == to && edge.en == from))
            return -1;
        e = nextAt(e, from);
    }
    return AddEdge(from, to);
}

// Takes edge e out of the incidence list of its start point (AtStart) or
// end point. One body for both ends, inlined by force into the two calls
// below, so that each is the code written for its own end (a call less on
// the sweeps' edge edits).
template <bool AtStart> [[gnu::always_inline]] inline void Shape::disconnectAt(int e)
{
    dg_arete& edge = edges[e];
    int& end = AtStart ? edge.st : edge.en;
    int p = end;
    if (p < 0)
        return;
    dg_point& point = points[p];
    (AtStart ? point.dO : point.dI)--;
    int prev = AtStart ? edge.prevAtStart : edge.prevAtEnd;
    int next = AtStart ? edge.nextAtStart : edge.nextAtEnd;
    if (prev >= 0) {
        if (edges[prev].st == p)
            edges[prev].nextAtStart = next;
        else if (edges[prev].en == p)
            edges[prev].nextAtEnd = next;
    }
    if (next >= 0) {
        if (edges[next].st == p)
            edges[next].prevAtStart = prev;
        else if (edges[next].en == p)
            edges[next].prevAtEnd = prev;
    }
    if (point.firstEdge == e)
        point.firstEdge = next;
    if (point.lastEdge == e)
        point.lastEdge = prev;
    end = -1;
}

void Shape::DisconnectStart(int e)
{
    disconnectAt<true>(e);
}

void Shape::DisconnectEnd(int e)
{
    disconnectAt<false>(e);
}

// Appends edge e to the incidence list of point p as its start (AtStart) or
// end, taking it off the point it had there first. One body for both ends,
// inlined by force into the two calls below, as for the unlinking.
template <bool AtStart> [[gnu::always_inline]] inline void Shape::connectAt(int p, int e)
{
    if ((AtStart ? edges[e].st : edges[e].en) >= 0) {
        if constexpr (AtStart)
            DisconnectStart(e);
        else
            DisconnectEnd(e);
    }
    dg_arete& edge = edges[e];
    dg_point& point = points[p];
    (AtStart ? edge.st : edge.en) = p;
    (AtStart ? point.dO : point.dI)++;
    (AtStart ? edge.nextAtStart : edge.nextAtEnd) = -1;
    (AtStart ? edge.prevAtStart : edge.prevAtEnd) = point.lastEdge;
    if (point.lastEdge >= 0) {
        int last = point.lastEdge;
        if (edges[last].st == p)
            edges[last].nextAtStart = e;
        else
            edges[last].nextAtEnd = e;
    }
    point.lastEdge = e;
    if (point.firstEdge < 0)
        point.firstEdge = e;
}

void Shape::ConnectStart(int p, int e)
{
    connectAt<true>(p, e);
}

void Shape::ConnectEnd(int p, int e)
{
    connectAt<false>(p, e);
}

void Shape::SubEdge(int e)
{
    if (e < 0 || e >= numberOfEdges())
        return;
    kind = ShapeKindGraph;
    DisconnectStart(e);
    DisconnectEnd(e);
    int last = numberOfEdges() - 1;
    if (e < last)
        SwapEdges(e, last);
    edges.pop_back();
    edgesNeedSorting = true;
}

void Shape::SubEdges(std::vector<char> const& drop)
{
    const int count = numberOfEdges();
    bool any = false;
    for (int e = 0; e < count; e++) {
        if (drop[e]) {
            DisconnectStart(e);
            DisconnectEnd(e);
            any = true;
        }
    }
    if (!any)
        return;
    kind = ShapeKindGraph;
    edgesNeedSorting = true;
    // Where SubEdge from the first edge on would leave each edge: a dropped
    // edge's slot takes the last edge, which is then looked at in turn. An
    // edge moves only from the end, beyond every slot that stays in use, so
    // each record moves once and no record is overwritten before it moves.
    static thread_local std::vector<int> slot, newIndex; // kept per thread, as the other scratch arrays
    slot.resize(count);
    newIndex.assign(count, -1);
    for (int e = 0; e < count; e++)
        slot[e] = e;
    int n = count;
    for (int i = 0; i < n;) {
        if (drop[slot[i]])
            slot[i] = slot[--n];
        else
            i++;
    }
    for (int i = 0; i < n; i++)
        newIndex[slot[i]] = i;
    auto rename = [&](int& link) {
        if (link >= 0 && link < count)
            link = newIndex[link];
    };
    for (int i = 0; i < n; i++) {
        const int from = slot[i];
        if (from != i) {
            edges[i] = edges[from];
            if (hasEdgeData)
                edgeData[i] = edgeData[from];
            if (hasSweepSrcData)
                sweepSrcData[i] = sweepSrcData[from];
            if (hasSweepDestData)
                sweepDestData[i] = sweepDestData[from];
            if (hasRasterData)
                rasterData[i] = rasterData[from];
            if (hasBackData)
                backData[i] = backData[from];
        }
        dg_arete& edge = edges[i];
        rename(edge.nextAtStart);
        rename(edge.prevAtStart);
        rename(edge.nextAtEnd);
        rename(edge.prevAtEnd);
    }
    for (dg_point& point : points) {
        rename(point.firstEdge);
        rename(point.lastEdge);
    }
    edges.resize(n);
}

void Shape::SwapEdges(int a, int b)
{
    if (a == b)
        return;
    // Every link that may name a or b lies in a and b, in their list
    // neighbours or in the points they touch. Each of those edges and points
    // is taken once, and its links exchange the two names; then the records
    // change places.
    int linked[10];
    int edgeCount = 0;
    int touched[4];
    int pointCount = 0;
    auto takeEdge = [&](int e) {
        for (int k = 0; k < edgeCount; k++)
            if (linked[k] == e)
                return;
        linked[edgeCount++] = e;
    };
    auto takePoint = [&](int p) {
        for (int k = 0; k < pointCount; k++)
            if (touched[k] == p)
                return;
        touched[pointCount++] = p;
    };
    linked[edgeCount++] = a;
    linked[edgeCount++] = b;
    for (int e : {a, b}) {
        dg_arete const& edge = edges[e];
        for (int n : {edge.nextAtStart, edge.prevAtStart, edge.nextAtEnd, edge.prevAtEnd})
            if (validEdge(n))
                takeEdge(n);
        for (int p : {edge.st, edge.en})
            if (p >= 0 && p < numberOfPoints())
                takePoint(p);
    }
    auto exchange = [a, b](int& link) {
        if (link == a)
            link = b;
        else if (link == b)
            link = a;
    };
    for (int k = 0; k < edgeCount; k++) {
        dg_arete& edge = edges[linked[k]];
        exchange(edge.nextAtStart);
        exchange(edge.prevAtStart);
        exchange(edge.nextAtEnd);
        exchange(edge.prevAtEnd);
    }
    for (int k = 0; k < pointCount; k++) {
        exchange(points[touched[k]].firstEdge);
        exchange(points[touched[k]].lastEdge);
    }
    std::swap(edges[a], edges[b]);
    if (hasEdgeData)
        std::swap(edgeData[a], edgeData[b]);
    if (hasSweepSrcData)
        std::swap(sweepSrcData[a], sweepSrcData[b]);
    if (hasSweepDestData)
        std::swap(sweepDestData[a], sweepDestData[b]);
    if (hasRasterData)
        std::swap(rasterData[a], rasterData[b]);
    if (hasBackData)
        std::swap(backData[a], backData[b]);
}

void Shape::SwapEdges(int a, int b, int c)
{
    if (a == b || b == c || a == c)
        return;
    SwapEdges(a, b);
    SwapEdges(b, c);
}

void Shape::Inverse(int e)
{
    dg_arete& edge = edges[e];
    std::swap(edge.st, edge.en);
    std::swap(edge.nextAtStart, edge.nextAtEnd);
    std::swap(edge.prevAtStart, edge.prevAtEnd);
    edge.dx = -edge.dx;
    if (edge.st >= 0) {
        points[edge.st].dO++;
        points[edge.st].dI--;
    }
    if (edge.en >= 0) {
        points[edge.en].dO--;
        points[edge.en].dI++;
    }
    if (hasEdgeData)
        edgeData[e].weight = -edgeData[e].weight;
    if (hasSweepDestData)
        std::swap(sweepDestData[e].leftWinding, sweepDestData[e].rightWinding);
    if (hasBackData)
        std::swap(backData[e].tStart, backData[e].tEnd);
}

int Shape::CmpToVert(Geom::Point a, Geom::Point b, bool aStartsHere, bool bStartsHere)
{
    int qa = quadrantCode(a);
    int qb = quadrantCode(b);
    if (qa < qb)
        return 1;
    if (qa > qb)
        return -1;
    double c = a[Geom::X] * b[Geom::Y] - a[Geom::Y] * b[Geom::X];
    if (c > ParallelTolerance)
        return 1;
    if (c < -ParallelTolerance)
        return -1;
    if (aStartsHere == bStartsHere)
        return 0;
    return aStartsHere ? -1 : 1;
}

void Shape::SortEdgesList(edge_list* list, int lo, int hi)
{
    while (lo < hi) {
        if (hi == lo + 1) {
            if (CmpToVert(list[hi].direction, list[lo].direction, list[hi].startsHere, list[lo].startsHere) > 0)
                std::swap(list[lo], list[hi]);
            return;
        }
        edge_list pivot = list[(lo + hi) / 2];
        int lt = lo, i = lo, gt = hi;
        while (i <= gt) {
            int c = CmpToVert(list[i].direction, pivot.direction, list[i].startsHere, pivot.startsHere);
            if (c > 0) {
                std::swap(list[lt], list[i]);
                lt++;
                i++;
            } else if (c < 0) {
                std::swap(list[i], list[gt]);
                gt--;
            } else {
                i++;
            }
        }
        SortEdgesList(list, lo, lt - 1);
        lo = gt + 1;
    }
}

void Shape::SortEdges()
{
    if (!edgesNeedSorting)
        return;
    edgesNeedSorting = false;
    // Kept per thread: first writes to fresh pages cost more than the sort.
    static thread_local std::vector<edge_list> list;
    if (list.size() < static_cast<size_t>(numberOfEdges()))
        list.resize(numberOfEdges());
    for (int p = 0; p < numberOfPoints(); p++) {
        dg_point& point = points[p];
        if (point.dI + point.dO < 2)
            continue;
        if (point.dI + point.dO == 2) {
            // Most points of a polygon: one comparison orders their two
            // edges, as the list sort below would.
            int first = point.firstEdge;
            if (validEdge(first)) {
                int second = nextAt(first, p);
                if (validEdge(second) && !validEdge(nextAt(second, p))) {
                    dg_arete& a = edges[first];
                    dg_arete& b = edges[second];
                    const bool aStarts = a.st == p, bStarts = b.st == p;
                    if (CmpToVert(bStarts ? b.dx : -b.dx, aStarts ? a.dx : -a.dx, bStarts, aStarts) > 0)
                        std::swap(first, second);
                    point.firstEdge = first;
                    point.lastEdge = second;
                    dg_arete& f = edges[first];
                    dg_arete& l = edges[second];
                    if (f.st == p) {
                        f.prevAtStart = -1;
                        f.nextAtStart = second;
                    } else {
                        f.prevAtEnd = -1;
                        f.nextAtEnd = second;
                    }
                    if (l.st == p) {
                        l.prevAtStart = first;
                        l.nextAtStart = -1;
                    } else {
                        l.prevAtEnd = first;
                        l.nextAtEnd = -1;
                    }
                    continue;
                }
            }
        }
        int count = 0;
        int e = point.firstEdge;
        while (validEdge(e) && count < numberOfEdges()) {
            bool starts = edges[e].st == p;
            list[count++] = edge_list{e, starts, starts ? edges[e].dx : -edges[e].dx};
            e = nextAt(e, p);
        }
        if (count < 2)
            continue;
        SortEdgesList(list.data(), 0, count - 1);
        point.firstEdge = list[0].edge;
        point.lastEdge = list[count - 1].edge;
        for (int i = 0; i < count; i++) {
            int prev = i > 0 ? list[i - 1].edge : -1;
            int next = i + 1 < count ? list[i + 1].edge : -1;
            dg_arete& edge = edges[list[i].edge];
            if (list[i].startsHere) {
                edge.prevAtStart = prev;
                edge.nextAtStart = next;
            } else {
                edge.prevAtEnd = prev;
                edge.nextAtEnd = next;
            }
        }
    }
}

bool Shape::directedEulerian() const
{
    for (dg_point const& p : points)
        if (p.dI != p.dO)
            return false;
    return true;
}
