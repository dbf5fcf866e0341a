#include "clipping/WindingWalk.h"

#include <utility>

#include "clipping/ClippingThresholds.h"
#include "clipping/Shape.h"

namespace {

// Kept per thread: first writes to fresh pages cost more than the walks.
template <typename T, int Tag = 0> T& keptPerThread()
{
    static thread_local T kept;
    return kept;
}

int findRoot(std::vector<int>& parent, int p)
{
    while (parent[p] != p) {
        parent[p] = parent[parent[p]];
        p = parent[p];
    }
    return p;
}

// Walks run side by side: enough for their reads to overlap.
constexpr int LaneCount = 32;

} // namespace

WindingWalk::WindingWalk(Shape const& s)
    : edges(keptPerThread<shapeblocks::Block<Edge>>())
    , edgeCount(s.numberOfEdges())
{
    load(s);
}

WindingWalk::~WindingWalk()
{
    // The records of a very large shape are not kept for the next one.
    if (edges.capacity() > clippingThresholds().keptWalkRecords)
        shapeblocks::Block<Edge>().swap(edges);
}

void WindingWalk::load(Shape const& s)
{
    edges.resize(static_cast<size_t>(edgeCount));
    const int pointCount = s.numberOfPoints();
    auto validEdge = [this](int e) { return e >= 0 && e < edgeCount; };
    auto lastAt = [&](int p) { return p >= 0 && p < pointCount ? s.points[p].lastEdge : -1; };
    auto shared = [&](int p) { return p >= 0 && p < pointCount && s.points[p].dI + s.points[p].dO > 1; };
    for (int e = 0; e < edgeCount; e++) {
        Shape::dg_arete const& a = s.edges[e];
        Shape::sweep_dest_data const& d = s.sweepDestData[e];
        Edge& r = edges[e];
        r.st = a.st;
        r.en = a.en;
        r.prevAtSt = validEdge(a.prevAtStart) ? a.prevAtStart : lastAt(a.st);
        r.prevAtEn = validEdge(a.prevAtEnd) ? a.prevAtEnd : lastAt(a.en);
        r.sharedSt = shared(a.st);
        r.sharedEn = shared(a.en);
        r.loadedForward = a.st < a.en;
        r.weight = s.edgeData[e].weight;
        r.left = r.loadedLeft = d.leftWinding;
        r.right = r.loadedRight = d.rightWinding;
        r.prevInWalk = -1;
        r.nextInWalk = -1;
        r.walkOrder = d.walkOrder;
        r.walk = -1;
    }
}

void WindingWalk::inverse(int e)
{
    Edge& r = edges[e];
    std::swap(r.st, r.en);
    std::swap(r.prevAtSt, r.prevAtEn);
    std::swap(r.sharedSt, r.sharedEn);
    r.weight = -r.weight;
    std::swap(r.left, r.right);
}

int WindingWalk::walkOf(int e, int before) const
{
    const int walk = edges[e].walk;
    return before < 0 || walk < before ? walk : -1;
}

int WindingWalk::windingAt(Shape const& s, int p, int before) const
{
    if (p < 0 || p >= s.numberOfPoints() || !s.hasPointData)
        return 0;
    const int e = s.pointData[p].windingEdge;
    if (e < 0 || e >= edgeCount || !s.hasSweepDestData)
        return 0;
    Edge const& r = edges[e];
    if (before < 0 || (r.walk >= 0 && r.walk < before))
        return r.st < r.en ? r.left : r.right;
    // Not walked yet then: the windings as copied, which a reversal since
    // only swapped along with the ends.
    return r.loadedForward ? r.loadedLeft : r.loadedRight;
}

int WindingWalk::beginWalk(Shape& s, int f, int w0, int walk)
{
    const int e = s.points[f].firstEdge;
    if (s.points[f].dI + s.points[f].dO == 1 && edges[e].en == f) {
        if (edges[e].weight == 0) {
            s.Inverse(e);
            inverse(e);
        } else if (s.hasPointData) {
            s.pointData[edges[e].st].windingEdge = s.pointData[f].windingEdge;
        }
    }
    Edge& first = edges[e];
    const int w = first.weight;
    first.walk = walk;
    if (first.en == f) {
        first.left = w0 + w;
        first.right = w0;
    } else {
        first.left = w0;
        first.right = w0 - w;
    }
    return e;
}

bool WindingWalk::step(Lane& lane, bool& foreign)
{
    if (lane.head < 0 || lane.limit-- < 0)
        return false;
    const int head = lane.head;
    const int at = lane.at;
    // Turn around point `at` from the head edge, backwards through its
    // angular list, to the first edge not yet taken.
    int found = -1;
    int sector = 0;
    int sectorEdge = -1;
    Edge const& h = edges[head];
    if (at >= 0 && (h.st == at ? h.sharedSt : h.sharedEn)) {
        int u = head;
        for (int turnLimit = edgeCount; turnLimit >= 0; turnLimit--) {
            Edge const& r = edges[u];
            sector = r.en == at ? r.right : r.left;
            sectorEdge = u;
            u = r.st == at ? r.prevAtSt : r.prevAtEn;
            if (u == head || u < 0 || u >= edgeCount)
                break;
            const int taken = edges[u].walk;
            if (taken < 0) {
                found = u;
                break;
            }
            if (taken != lane.walk) {
                foreign = true;
                return false;
            }
        }
    }
    if (found >= 0) {
        if (edges[sectorEdge].walk != lane.walk) {
            foreign = true;
            return false;
        }
        Edge& r = edges[found];
        if (r.st == at) {
            r.left = sector + r.weight;
            r.right = sector;
        } else {
            r.left = sector;
            r.right = sector - r.weight;
        }
        r.walk = lane.walk;
        r.walkOrder = lane.order++;
        r.prevInWalk = head;
        edges[head].nextInWalk = found;
        lane.head = found;
        lane.at = r.st == at ? r.en : r.st;
        const int next = r.st == lane.at ? r.prevAtSt : r.prevAtEn;
        if (next >= 0 && next < edgeCount)
            __builtin_prefetch(&edges[next]);
        return true;
    }
    const int back = h.prevInWalk;
    const int otherEnd = h.st == at ? h.en : h.st;
    if (back < 0) {
        // Back at the walk's first edge: turn around its other end as well,
        // or a component whose first edge leads to a dead end would be left
        // to walks started inside it, without the winding around it.
        if (lane.turnedAround)
            return false;
        lane.turnedAround = true;
        lane.at = otherEnd;
        return true;
    }
    lane.at = otherEnd;
    lane.head = back;
    __builtin_prefetch(&edges[back]);
    return true;
}

bool WindingWalk::walkComponents(Shape& s, std::vector<int>& startPoints)
{
    startPoints.clear();
    const int pointCount = s.numberOfPoints();
    auto validPoint = [pointCount](int p) { return p >= 0 && p < pointCount; };
    // The components, as sets of points joined by edges.
    std::vector<int>& parent = keptPerThread<std::vector<int>>();
    parent.resize(static_cast<size_t>(pointCount));
    for (int p = 0; p < pointCount; p++)
        parent[p] = p;
    for (int e = 0; e < edgeCount; e++) {
        Edge const& r = edges[e];
        if (validPoint(r.st) && validPoint(r.en)) {
            const int a = findRoot(parent, r.st), b = findRoot(parent, r.en);
            if (a != b)
                parent[a < b ? b : a] = a < b ? a : b;
        }
    }
    // Roots are the smallest points of their sets: in order, every point
    // then names its root directly.
    for (int p = 0; p < pointCount; p++)
        parent[p] = parent[parent[p]];
    // A walk per component, from its first point with an edge, in order;
    // each component's walk number kept on its root.
    std::vector<int>& walkOfRoot = keptPerThread<std::vector<int>, 1>();
    walkOfRoot.assign(static_cast<size_t>(pointCount), -1);
    for (int f = 0; f < pointCount; f++) {
        const int e = s.points[f].firstEdge;
        if (e < 0 || e >= edgeCount)
            continue;
        int& walk = walkOfRoot[parent[f]];
        if (walk < 0) {
            walk = static_cast<int>(startPoints.size());
            startPoints.push_back(f);
        }
    }
    // The starts touch only their own component, so they can all be made
    // first. Kept to be undone.
    struct Undo {
        int edge;     // reversed, or -1
        int point;    // whose winding request was replaced, or -1
        int request;
    };
    std::vector<Undo> undo;
    const int walkCount = static_cast<int>(startPoints.size());
    std::vector<int> firstEdges(static_cast<size_t>(walkCount));
    for (int k = 0; k < walkCount; k++) {
        const int f = startPoints[k];
        const int e = s.points[f].firstEdge;
        if (s.points[f].dI + s.points[f].dO == 1 && edges[e].en == f) {
            if (edges[e].weight == 0)
                undo.push_back({e, -1, 0});
            else if (s.hasPointData)
                undo.push_back({-1, edges[e].st, s.pointData[edges[e].st].windingEdge});
        }
        firstEdges[k] = beginWalk(s, f, 0, k);
    }

    bool foreign = false;
    std::vector<int> lengths(static_cast<size_t>(walkCount), 0);
    Lane lanes[LaneCount];
    int active = 0;
    int next = 0;
    while (!foreign && (active > 0 || next < walkCount)) {
        while (active < LaneCount && next < walkCount) {
            Lane& lane = lanes[active++];
            lane = Lane();
            lane.walk = next;
            lane.head = firstEdges[next];
            lane.at = edges[lane.head].en;
            lane.limit = 2LL * edgeCount + 2;
            next++;
        }
        for (int i = 0; i < active && !foreign;) {
            if (step(lanes[i], foreign)) {
                i++;
                continue;
            }
            lengths[lanes[i].walk] = lanes[i].order;
            lanes[i] = lanes[--active];
        }
    }

    // Each walk must have taken exactly the edges of its component, as a
    // walk in turn then would, and no walk read another's edge.
    bool exact = !foreign;
    for (int e = 0; e < edgeCount && exact; e++) {
        Edge const& r = edges[e];
        const int p = validPoint(r.st) ? r.st : validPoint(r.en) ? r.en : -1;
        exact = r.walk == (p >= 0 ? walkOfRoot[parent[p]] : -1);
    }
    for (int f = 0; f < pointCount && exact; f++) {
        const int e = s.points[f].firstEdge;
        if (e >= 0 && e < edgeCount)
            exact = edges[e].walk == walkOfRoot[parent[f]];
    }
    if (!exact) {
        for (size_t i = undo.size(); i-- > 0;) {
            if (undo[i].edge >= 0)
                s.Inverse(undo[i].edge);
            else
                s.pointData[undo[i].point].windingEdge = undo[i].request;
        }
        load(s);
        return false;
    }
    // Walk orders as one count over the walks in turn.
    std::vector<int> base(static_cast<size_t>(walkCount), 0);
    for (int k = 1; k < walkCount; k++)
        base[k] = base[k - 1] + lengths[k - 1];
    for (Edge& r : edges)
        if (r.walk >= 0 && r.prevInWalk >= 0)
            r.walkOrder += base[r.walk];
    return true;
}

void WindingWalk::store(Shape& s, std::vector<int>& walkOf) const
{
    walkOf.resize(static_cast<size_t>(edgeCount));
    for (int e = 0; e < edgeCount; e++) {
        Edge const& r = edges[e];
        Shape::sweep_dest_data& d = s.sweepDestData[e];
        d.visited = r.walk >= 0 ? 1 : 0;
        d.nextInWalk = r.nextInWalk;
        d.prevInWalk = r.prevInWalk;
        d.leftWinding = r.left;
        d.rightWinding = r.right;
        d.walkOrder = r.walkOrder;
        walkOf[e] = r.walk;
    }
}
