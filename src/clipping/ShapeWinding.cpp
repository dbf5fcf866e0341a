// After a sweep: merging edges that join the same two points, and the winding
// numbers of the regions on both sides of every edge.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "clipping/ClippingThresholds.h"
#include "clipping/Shape.h"
#include "clipping/WindingWalk.h"

namespace {

// Order of the back data used by keep-one merging.
bool backDataNotAfter(Shape::back_data const& a, Shape::back_data const& b)
{
    if (a.pathIndex != b.pathIndex)
        return a.pathIndex < b.pathIndex;
    if (a.pieceIndex != b.pieceIndex)
        return a.pieceIndex < b.pieceIndex;
    return a.tStart <= b.tStart;
}

// The crossing of the vertical ray from (px, py) towards smaller y with the
// edge from a to b of direction d and weight w: added to full, or as a half
// crossing at an end on the ray to half.
inline void addRayCrossing(double ax, double ay, double bx, double by, Geom::Point const& d, int w, double px,
                           double py, int& full, int& half)
{
    double minX = ax < bx ? ax : bx;
    double maxX = ax < bx ? bx : ax;
    if (px < minX || px > maxX)
        return;
    if (ax != px && bx != px) {
        if ((ay < by ? ay : by) < py) {
            double c = d[Geom::X] * (py - ay) - d[Geom::Y] * (px - ax);
            if (c > 0 && ax < px)
                full -= w;
            else if (c < 0 && ax > px)
                full += w;
        }
    } else if (ax == px && bx != px) {
        if (ay < py)
            half += bx >= px ? -w : w;
    } else if (bx == px && ax != px) {
        if (by < py)
            half += ax < px ? -w : w;
    }
}

// Adds edge e's crossing of the vertical ray from (px, py) towards smaller y
// to full, or its half crossing at an end on the ray to half.
inline void addRayCrossing(Shape const& s, int e, double px, double py, int& full, int& half)
{
    Shape::dg_arete const& edge = s.getEdge(e);
    if (edge.st < 0 || edge.en < 0)
        return;
    Geom::Point a = s.getPointData(edge.st).roundedPos;
    Geom::Point b = s.getPointData(edge.en).roundedPos;
    Shape::edge_data const& data = s.getEdgeData(e);
    addRayCrossing(a[Geom::X], a[Geom::Y], b[Geom::X], b[Geom::Y], data.roundedDx, data.weight, px, py, full, half);
}

// The edges meeting each of a row of equal-width columns, each column's list
// ordered by the edges' upper y. Counting the winding at a point then reads
// only the edges of its column that reach above it, and gives exactly what
// the count over all edges gives: an edge whose x-range holds the point's x
// is listed in the point's column. Shapes of many components (tile grids)
// ask for one count per component, which over all edges made them quadratic.
class ColumnIndex {
public:
    explicit ColumnIndex(Shape const& s) : shape(s)
    {
        const int edgeCount = s.numberOfEdges();
        double right = 0, totalSpan = 0;
        bool first = true;
        for (int e = 0; e < edgeCount; e++) {
            Shape::dg_arete const& edge = s.getEdge(e);
            if (edge.st < 0 || edge.en < 0)
                continue;
            const double ax = s.getPointData(edge.st).roundedPos[Geom::X];
            const double bx = s.getPointData(edge.en).roundedPos[Geom::X];
            if (!std::isfinite(ax) || !std::isfinite(bx))
                return;
            const double lo = std::min(ax, bx), hi = std::max(ax, bx);
            if (first) {
                left = lo;
                right = hi;
                first = false;
            }
            left = std::min(left, lo);
            right = std::max(right, hi);
            totalSpan += hi - lo;
        }
        if (first)
            return;
        // Enough columns to make the lists short, few enough that long edges
        // listed in many columns add at most about four entries per edge.
        double columns = edgeCount / 2.0 + 1;
        if (totalSpan > 0)
            columns = std::min(columns, (right - left) * 4.0 * edgeCount / totalSpan);
        columnCount = static_cast<int>(std::clamp(columns, 1.0, 4194304.0));
        columnWidth = right > left ? (right - left) / columnCount : 1.0;

        std::vector<int> counts(columnCount + 1, 0);
        for (int e = 0; e < edgeCount; e++) {
            int c0, c1;
            if (columnsOf(e, c0, c1))
                for (int c = c0; c <= c1; c++)
                    counts[c + 1]++;
        }
        for (int c = 0; c < columnCount; c++)
            counts[c + 1] += counts[c];
        starts = counts;
        // Each edge once, and its columns list its index: copies per column
        // made fresh pages that cost more than the counts.
        listed.reserve(static_cast<size_t>(edgeCount));
        slots.resize(counts[columnCount]);
        for (int e = 0; e < edgeCount; e++) {
            int c0, c1;
            if (columnsOf(e, c0, c1)) {
                Shape::dg_arete const& edge = s.getEdge(e);
                Geom::Point a = s.getPointData(edge.st).roundedPos;
                Geom::Point b = s.getPointData(edge.en).roundedPos;
                Shape::edge_data const& data = s.getEdgeData(e);
                Entry entry{std::min(a[Geom::Y], b[Geom::Y]), e, data.weight, a, b, data.roundedDx};
                if (!onExactGrid(a[Geom::X]) || !onExactGrid(a[Geom::Y]) || !onExactGrid(b[Geom::X]) ||
                    !onExactGrid(b[Geom::Y]) || !(entry.d == b - a))
                    exact = false;
                const int id = static_cast<int>(listed.size());
                listed.push_back(entry);
                for (int c = c0; c <= c1; c++)
                    slots[counts[c]++] = id;
            }
        }
        for (int c = 0; c < columnCount; c++)
            std::sort(slots.begin() + starts[c], slots.begin() + starts[c + 1], [this](int i, int j) {
                Entry const& u = listed[i];
                Entry const& v = listed[j];
                return u.top < v.top || (u.top == v.top && u.edge < v.edge);
            });
        usable = true;
    }

    bool ready() const { return usable; }

    int winding(double px, double py)
    {
        int full = 0, half = 0;
        const int c = column(px);
        if (exact && onExactGrid(px) && onExactGrid(py)) {
            // Components of a grid share their corners' x: the second count
            // at an x builds that x's stab, later ones read it.
            auto seen = stabOf.emplace(px, -1);
            if (!seen.second) {
                int& slot = seen.first->second;
                if (slot < 0) {
                    slot = static_cast<int>(stabs.size());
                    stabs.push_back(makeStab(c, px));
                }
                stabs[slot].count(*this, px, py, full, half);
                return full + half / 2;
            }
        }
        for (int k = starts[c]; k < starts[c + 1] && listed[slots[k]].top < py; k++) {
            Entry const& u = listed[slots[k]];
            addRayCrossing(u.a[Geom::X], u.a[Geom::Y], u.b[Geom::X], u.b[Geom::Y], u.d, u.weight, px, py, full, half);
        }
        return full + half / 2;
    }

private:
    int column(double x) const
    {
        const double c = std::floor((x - left) / columnWidth);
        if (!(c > 0))
            return 0;
        return c >= columnCount ? columnCount - 1 : static_cast<int>(c);
    }
    // The columns an edge is listed in. Vertical edges and edges of weight 0
    // never add to a count (a vertical edge is on the ray or beside it), so
    // they are listed nowhere.
    bool columnsOf(int e, int& c0, int& c1) const
    {
        Shape::dg_arete const& edge = shape.getEdge(e);
        if (edge.st < 0 || edge.en < 0 || shape.getEdgeData(e).weight == 0)
            return false;
        const double ax = shape.getPointData(edge.st).roundedPos[Geom::X];
        const double bx = shape.getPointData(edge.en).roundedPos[Geom::X];
        if (ax == bx)
            return false;
        c0 = column(std::min(ax, bx));
        c1 = column(std::max(ax, bx));
        return true;
    }

    // An edge as the count reads it, next to its column's other edges.
    struct Entry {
        double top;
        int edge;
        int weight;
        Geom::Point a, b, d;
    };
    static double bottomOf(Entry const& u) { return std::max(u.a[Geom::Y], u.b[Geom::Y]); }

    // Coordinates on the grid and this small make the crossing test's
    // products exact, so an edge wholly above a point crosses its ray as its
    // x-range alone says.
    static constexpr double ExactLimit = 65536.0;
    static bool onExactGrid(double v)
    {
        return std::fabs(v) <= ExactLimit && Shape::RoundToGrid(v) == v;
    }

    // The edges of one column whose x-range holds one x, by lower y, with
    // the sums of their crossings of the ray from x for every prefix: a
    // count at that x adds the edges wholly above the point from the sums
    // and tests only those whose y-range holds it.
    struct Stab {
        std::vector<double> bottoms;
        std::vector<int> order;          // edges, by bottom
        std::vector<int> fullSums, halfSums;
        std::vector<int> tall;           // edges tested at every count
        double reach = 0;                // the tallest of the others

        void count(ColumnIndex const& index, double px, double py, int& full, int& half) const
        {
            const size_t k = static_cast<size_t>(std::lower_bound(bottoms.begin(), bottoms.end(), py) - bottoms.begin());
            full += fullSums[k];
            half += halfSums[k];
            for (size_t i = k; i < order.size() && bottoms[i] <= py + reach; i++)
                index.add(order[i], px, py, full, half);
            for (int k2 : tall)
                index.add(k2, px, py, full, half);
        }
    };

    void add(int id, double px, double py, int& full, int& half) const
    {
        Entry const& u = listed[id];
        addRayCrossing(u.a[Geom::X], u.a[Geom::Y], u.b[Geom::X], u.b[Geom::Y], u.d, u.weight, px, py, full, half);
    }

    Stab makeStab(int c, double px) const
    {
        Stab stab;
        std::vector<int> held;
        std::vector<double> heights;
        for (int k = starts[c]; k < starts[c + 1]; k++) {
            Entry const& u = listed[slots[k]];
            if (std::min(u.a[Geom::X], u.b[Geom::X]) <= px && px <= std::max(u.a[Geom::X], u.b[Geom::X])) {
                held.push_back(slots[k]);
                heights.push_back(bottomOf(u) - u.top);
            }
        }
        if (!heights.empty()) {
            // The tallest eighth is tested at every count, so that the
            // others' window stays short.
            std::vector<double> sorted = heights;
            size_t q = sorted.size() - sorted.size() / 8 - 1;
            std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(q), sorted.end());
            stab.reach = sorted[q];
        }
        for (size_t i = 0; i < held.size(); i++) {
            if (heights[i] > stab.reach)
                stab.tall.push_back(held[i]);
            else
                stab.order.push_back(held[i]);
        }
        std::sort(stab.order.begin(), stab.order.end(), [this](int u, int v) {
            double bu = bottomOf(listed[u]), bv = bottomOf(listed[v]);
            return bu < bv || (bu == bv && u < v);
        });
        stab.bottoms.reserve(stab.order.size());
        stab.fullSums.assign(1, 0);
        stab.halfSums.assign(1, 0);
        for (int k : stab.order) {
            Entry const& u = listed[k];
            stab.bottoms.push_back(bottomOf(u));
            // The crossing of a ray that starts below the whole edge.
            const double ax = u.a[Geom::X], bx = u.b[Geom::X];
            int full = 0, half = 0;
            if (ax != px && bx != px)
                full = ax < px ? -u.weight : u.weight;
            else if (ax == px)
                half = bx >= px ? -u.weight : u.weight;
            else
                half = ax < px ? -u.weight : u.weight;
            stab.fullSums.push_back(stab.fullSums.back() + full);
            stab.halfSums.push_back(stab.halfSums.back() + half);
        }
        return stab;
    }

    Shape const& shape;
    bool usable = false;
    // Every listed edge has its ends on the grid within ExactLimit and its
    // direction equal to the difference of its ends.
    bool exact = true;
    std::vector<Stab> stabs;
    std::unordered_map<double, int> stabOf; // x: its stab, or -1 after one count
    double left = 0;
    double columnWidth = 1;
    int columnCount = 0;
    std::vector<int> starts;
    std::vector<Entry> listed; // the listed edges
    std::vector<int> slots;    // per column, indices into listed by upper y
};

// Large shapes have their walks run side by side when the edges of a walk
// lie far apart in the blocks: otherwise the blocks mostly stay in the
// caches, and the copy into walk records, the component search and the
// checks cost more than the walks save.
bool walksSideBySide(Shape const& s)
{
    ClippingThresholds const& thresholds = clippingThresholds();
    if (s.numberOfEdges() < thresholds.sideBySideWalksFromEdges)
        return false;
    // Whether many points (an eighth of a sample) have their two edges far
    // apart in the edge blocks, as the rings of many components met in the
    // same sweep rows have.
    const int farEdges = thresholds.farEdges;
    int sampled = 0, far = 0;
    for (int p = 0; p < s.numberOfPoints(); p += 16) {
        Shape::dg_point const& point = s.getPoint(p);
        if (point.dI + point.dO != 2 || point.firstEdge < 0 || point.lastEdge < 0)
            continue;
        sampled++;
        far += std::abs(point.firstEdge - point.lastEdge) > farEdges;
    }
    return sampled > 0 && 8 * far >= sampled;
}

// The winding at p, the counts-th count of a series: over all edges for the
// first few (cheaper than building the index for a few), through the index
// built for the rest.
int countWinding(Shape const& s, Geom::Point const& p, std::unique_ptr<ColumnIndex>& index, int& counts)
{
    if (!index && ++counts > clippingThresholds().countsBeforeIndexing)
        index = std::make_unique<ColumnIndex>(s);
    if (index && index->ready())
        return index->winding(p[Geom::X], p[Geom::Y]);
    return s.Winding(p);
}

} // namespace

void Shape::mergeEdgeInto(int kept, int dropped)
{
    int& keptWeight = edgeData[kept].weight;
    if (edges[kept].st == edges[dropped].st)
        keptWeight += edgeData[dropped].weight;
    else
        keptWeight -= edgeData[dropped].weight;
    edgeData[dropped].weight = 0;

    // Points waiting on the dropped edge now wait on the kept one.
    // A point waits on one list only, so no list is longer than the points.
    const int waitLimit = numberOfPoints();
    int head = sweepSrcData[dropped].firstWaiting;
    if (head >= 0) {
        int steps = waitLimit;
        for (int p = head; p >= 0 && steps-- >= 0; p = pointData[p].nextWaiting)
            pointData[p].windingEdge = kept;
        int keptHead = sweepSrcData[kept].firstWaiting;
        if (keptHead < 0) {
            sweepSrcData[kept].firstWaiting = head;
        } else {
            int p = keptHead;
            steps = waitLimit;
            while (pointData[p].nextWaiting >= 0 && steps-- >= 0)
                p = pointData[p].nextWaiting;
            if (p != head)
                pointData[p].nextWaiting = head;
        }
        sweepSrcData[dropped].firstWaiting = -1;
    }

    DisconnectStart(dropped);
    DisconnectEnd(dropped);
    int last = numberOfEdges() - 1;
    if (dropped != last) {
        int steps = waitLimit;
        for (int p = sweepSrcData[last].firstWaiting; p >= 0 && steps-- >= 0; p = pointData[p].nextWaiting)
            pointData[p].windingEdge = dropped;
        SwapEdges(last, dropped);
    }
    edges.pop_back();
}

void Shape::AssembleAretes(FillRule rule)
{
    bool keepOne = rule == FillNone && hasBackData;
    for (int i = 0; i < numberOfPoints(); i++) {
        dg_point const& point = points[i];
        if (point.dI + point.dO == 2) {
            int e1 = point.firstEdge;
            int e2 = point.lastEdge;
            if (!validEdge(e1) || !validEdge(e2) || e1 == e2)
                continue;
            bool same = (edges[e1].st == edges[e2].st && edges[e1].en == edges[e2].en) ||
                        (edges[e1].st == edges[e2].en && edges[e1].en == edges[e2].st);
            if (!same)
                continue;
            if (!keepOne) {
                mergeEdgeInto(e1, e2);
            } else if (backDataNotAfter(backData[e1], backData[e2])) {
                edgeData[e2].weight = 0;
                mergeEdgeInto(e1, e2);
            } else {
                edgeData[e1].weight = 0;
                mergeEdgeInto(e2, e1);
            }
            continue;
        }
        // A short list whose edges all lead to different points has nothing
        // to merge: the pairwise walk below would change nothing.
        {
            constexpr int ShortList = 8;
            int far[ShortList];
            int listed = 0;
            bool isShort = true;
            for (int e = point.firstEdge; validEdge(e); e = nextAt(e, i)) {
                if (listed == ShortList) {
                    isShort = false;
                    break;
                }
                far[listed++] = otherEnd(e, i);
            }
            bool repeated = false;
            for (int a = 0; a < listed && !repeated; a++)
                for (int b = a + 1; b < listed && !repeated; b++)
                    repeated = far[a] == far[b];
            if (isShort && !repeated)
                continue;
        }
        // Incidence lists are never longer than the edge array.
        int c = points[i].firstEdge;
        int outerLimit = numberOfEdges();
        while (validEdge(c) && outerLimit-- >= 0) {
            int farC = otherEnd(c, i);
            int d = points[i].firstEdge;
            int innerLimit = numberOfEdges();
            while (validEdge(d) && innerLimit-- >= 0) {
                int nextD = nextAt(d, i);
                if (d != c && otherEnd(d, i) == farC) {
                    bool merge = !keepOne || backDataNotAfter(backData[c], backData[d]);
                    if (merge) {
                        if (keepOne)
                            edgeData[d].weight = 0;
                        int last = numberOfEdges() - 1;
                        mergeEdgeInto(c, d);
                        // The former last edge now sits in d's slot.
                        if (c == last)
                            c = d;
                        if (nextD == last)
                            nextD = d;
                    }
                }
                d = nextD;
            }
            c = nextAt(c, i);
        }
    }
    for (int e = 0; e < numberOfEdges(); e++)
        if (edgeData[e].weight < 0)
            Inverse(e);
}

bool Shape::requestSpansRow(int point) const
{
    // The winding request names the edge left of the point when it entered
    // the sweep. An edge with an end on the point's row may since have been
    // passed by crossings that rounded onto the row, so the region beside
    // the point is then counted afresh; an edge crossing the row strictly
    // still bounds it.
    if (!hasPointData)
        return true; // no requests and no rounded positions to count with
    int e = pointData[point].windingEdge;
    if (!validEdge(e) || edges[e].st < 0 || edges[e].en < 0)
        return true;
    double y = points[point].x[Geom::Y];
    double y1 = points[edges[e].st].x[Geom::Y];
    double y2 = points[edges[e].en].x[Geom::Y];
    return std::min(y1, y2) < y && std::max(y1, y2) > y;
}

void Shape::GetWindings(bool brutal)
{
    const int edgeCount = numberOfEdges();
    for (int e = 0; e < edgeCount; e++) {
        sweepDestData[e].visited = 0;
        sweepDestData[e].nextInWalk = -1;
        sweepDestData[e].prevInWalk = -1;
    }
    SortEdges();

    // A walk takes every edge of one connected component and sets its
    // windings from the winding w0 beside the walk's first point by adding
    // and subtracting weights. So the walks run with w0 = 0 and get their w0
    // added afterwards, once the counts some of them need have been made in
    // one scan of the edges (a count per walk made many scans).
    struct WalkStart {
        enum { Known, Counted, Relative } kind;
        int value; // the winding; the count's index; the winding before the offset of walk `from`
        int from;
    };
    std::vector<WalkStart> starts;
    // The walk that took each edge; kept per thread, as first writes to
    // fresh pages cost more than the walks.
    static thread_local std::vector<int> walkOf;
    walkOf.assign(edgeCount, -1);
    std::vector<Geom::Point> countPoints;
    int walkOrder = 0;
    bool linear = true;
    // Large shapes whose walks jump far walk their components side by side
    // (see WindingWalk.h), with the same result; their walk starts are then
    // made here from what the walks before each had left.
    // The start of the walk from point f: w0 = 0 beside the first point; a
    // count where the row's reading cannot be trusted; else the reading,
    // relative to the walk that took the point's winding edge if one did.
    auto startAt = [&](int f, auto readWinding, auto walkOfEdge) {
        if (f == 0)
            return WalkStart{WalkStart::Known, 0, -1};
        if (brutal || !requestSpansRow(f)) {
            countPoints.push_back(points[f].x);
            return WalkStart{WalkStart::Counted, static_cast<int>(countPoints.size()) - 1, -1};
        }
        const int read = readWinding();
        const int we = hasPointData ? pointData[f].windingEdge : -1;
        if (hasSweepDestData && validEdge(we) && walkOfEdge(we) >= 0)
            return WalkStart{WalkStart::Relative, read, walkOfEdge(we)};
        return WalkStart{WalkStart::Known, read, -1};
    };
    std::vector<int> startPoints;
    if (walksSideBySide(*this)) {
        WindingWalk walks(*this);
        if (walks.walkComponents(*this, startPoints)) {
            walks.store(*this, walkOf);
            for (int k = 0; k < static_cast<int>(startPoints.size()); k++) {
                const int f = startPoints[k];
                starts.push_back(startAt(
                    f, [&] { return walks.windingAt(*this, f, k); }, [&](int e) { return walks.walkOf(e, k); }));
            }
        }
    }
    for (int f = 0; f < numberOfPoints() && startPoints.empty(); f++) {
        int e = points[f].firstEdge;
        if (!validEdge(e) || sweepDestData[e].visited)
            continue;
        const int walk = static_cast<int>(starts.size());
        starts.push_back(startAt(
            f, [&] { return Winding(f); }, [&](int edge) { return walkOf[edge]; }));
        linear = walkFrom(f, 0, walk, walkOf, walkOrder) && linear;
    }

    if (!linear) {
        // A walk turned from an edge of another walk: its windings depend on
        // that walk's w0, so walk again in order with every w0 at hand.
        for (int e = 0; e < edgeCount; e++) {
            sweepDestData[e].visited = 0;
            sweepDestData[e].nextInWalk = -1;
            sweepDestData[e].prevInWalk = -1;
            walkOf[e] = -1;
        }
        walkOrder = 0;
        int counts = 0;
        std::unique_ptr<ColumnIndex> index;
        for (int f = 0; f < numberOfPoints(); f++) {
            int e = points[f].firstEdge;
            if (!validEdge(e) || sweepDestData[e].visited)
                continue;
            int w0 = 0;
            if (f > 0)
                w0 = brutal || !requestSpansRow(f) ? countWinding(*this, points[f].x, index, counts) : Winding(f);
            walkFrom(f, w0, 0, walkOf, walkOrder);
        }
        return;
    }

    std::vector<int> counted(countPoints.size(), 0);
    // Many points (a component each, as in tile grids) are counted faster
    // through the column index.
    const bool few = static_cast<size_t>(clippingThresholds().edgesPerPointForOneScan) * countPoints.size() <=
                     static_cast<size_t>(edgeCount);
    if (!few || !countWindingsInOneScan(countPoints, counted)) {
        int counts = 0;
        std::unique_ptr<ColumnIndex> index;
        for (size_t i = 0; i < countPoints.size(); i++)
            counted[i] = countWinding(*this, countPoints[i], index, counts);
    }
    std::vector<int> offsets(starts.size(), 0);
    bool anyOffset = false;
    for (size_t i = 0; i < starts.size(); i++) {
        WalkStart const& start = starts[i];
        offsets[i] = start.kind == WalkStart::Known     ? start.value
                     : start.kind == WalkStart::Counted ? counted[start.value]
                                                        : start.value + offsets[start.from];
        anyOffset = anyOffset || offsets[i] != 0;
    }
    if (!anyOffset)
        return;
    for (int e = 0; e < edgeCount; e++) {
        if (walkOf[e] < 0)
            continue;
        const int offset = offsets[walkOf[e]];
        sweepDestData[e].leftWinding += offset;
        sweepDestData[e].rightWinding += offset;
    }
}

bool Shape::countWindingsInOneScan(std::vector<Geom::Point> const& at, std::vector<int>& counts) const
{
    const int n = static_cast<int>(at.size());
    if (n == 0)
        return true;
    std::vector<int> order(n);
    for (int i = 0; i < n; i++) {
        if (!std::isfinite(at[i][Geom::X]))
            return false;
        order[i] = i;
    }
    std::sort(order.begin(), order.end(), [&at](int i, int j) { return at[i][Geom::X] < at[j][Geom::X]; });
    std::vector<double> xs(n);
    for (int k = 0; k < n; k++)
        xs[k] = at[order[k]][Geom::X];

    // Each edge is tested against the points whose x lies in its x-range,
    // the ones the count itself does not skip.
    // Points sharing the columns of many edges (tile grids) are counted
    // through the column index instead.
    const long long budget = 2LL * numberOfEdges() + 1024;
    long long pairs = 0;
    const double first = xs.front(), last = xs.back();
    // The bounds of an edge's x-range among the sorted xs, found from equal
    // slices of [first, last]: bucketOf never decreases with x, so the xs
    // before the first of v's slice are below v and those after its slice
    // above v, and a short scan of the slice finds the bound.
    const int bucketCount = n;
    const double scale = last > first ? bucketCount / (last - first) : 0.0;
    auto bucketOf = [&](double x) {
        const double b = std::floor((x - first) * scale);
        return b <= 0 ? 0 : b >= bucketCount - 1 ? bucketCount - 1 : static_cast<int>(b);
    };
    std::vector<int> bucketStart(bucketCount + 1, 0);
    for (int k = 0; k < n; k++)
        bucketStart[bucketOf(xs[k]) + 1]++;
    for (int b = 0; b < bucketCount; b++)
        bucketStart[b + 1] += bucketStart[b];
    std::vector<int> full(n, 0), half(n, 0);
    for (int e = 0; e < numberOfEdges(); e++) {
        dg_arete const& edge = edges[e];
        if (edge.st < 0 || edge.en < 0)
            continue;
        const double ax = pointData[edge.st].roundedPos[Geom::X];
        const double bx = pointData[edge.en].roundedPos[Geom::X];
        const double minX = ax < bx ? ax : bx;
        const double maxX = ax < bx ? bx : ax;
        if (last < minX || maxX < first)
            continue;
        int lo, hi;
        if (std::isfinite(minX) && std::isfinite(maxX)) {
            lo = bucketStart[bucketOf(minX)];
            while (lo < n && xs[lo] < minX)
                lo++;
            hi = std::max(lo, bucketStart[bucketOf(maxX)]);
            while (hi < n && !(maxX < xs[hi]))
                hi++;
        } else {
            lo = static_cast<int>(std::lower_bound(xs.begin(), xs.end(), minX) - xs.begin());
            hi = static_cast<int>(std::upper_bound(xs.begin() + lo, xs.end(), maxX) - xs.begin());
        }
        if ((pairs += hi - lo) > budget)
            return false;
        for (int k = lo; k < hi; k++) {
            const int i = order[k];
            addRayCrossing(*this, e, at[i][Geom::X], at[i][Geom::Y], full[i], half[i]);
        }
    }
    for (int i = 0; i < n; i++)
        counts[i] = full[i] + half[i] / 2;
    return true;
}

bool Shape::walkFrom(int f, int w0, int walk, std::vector<int>& walkOf, int& walkOrder)
{
    bool linear = true;
    int e = points[f].firstEdge;
    if (points[f].dI + points[f].dO == 1 && edges[e].en == f) {
        if (edgeData[e].weight == 0)
            Inverse(e);
        else if (hasPointData)
            pointData[edges[e].st].windingEdge = pointData[f].windingEdge;
    }

    int w = edgeData[e].weight;
    sweepDestData[e].visited = 1;
    walkOf[e] = walk;
    if (edges[e].en == f) {
        sweepDestData[e].leftWinding = w0 + w;
        sweepDestData[e].rightWinding = w0;
    } else {
        sweepDestData[e].leftWinding = w0;
        sweepDestData[e].rightWinding = w0 - w;
    }

    int head = e;
    int at = edges[e].en;
    // Each edge is taken once and left once by stepping back.
    long long walkLimit = 2LL * numberOfEdges() + 2;
    bool turnedAround = false;
    while (head >= 0 && walkLimit-- >= 0) {
        // Turn around point `at` from the head edge, backwards through
        // its angular list, to the first edge not yet taken.
        int found = -1;
        int sector = 0;
        int sectorEdge = -1;
        if (at >= 0 && points[at].dI + points[at].dO > 1) {
            int u = head;
            for (int turnLimit = numberOfEdges(); turnLimit >= 0; turnLimit--) {
                sector = edges[u].en == at ? sweepDestData[u].rightWinding : sweepDestData[u].leftWinding;
                sectorEdge = u;
                int prev = prevAt(u, at);
                if (!validEdge(prev))
                    prev = points[at].lastEdge;
                u = prev;
                if (u == head || !validEdge(u))
                    break;
                if (!sweepDestData[u].visited) {
                    found = u;
                    break;
                }
            }
        }
        if (found >= 0) {
            if (walkOf[sectorEdge] != walk)
                linear = false;
            int wn = edgeData[found].weight;
            if (edges[found].st == at) {
                sweepDestData[found].leftWinding = sector + wn;
                sweepDestData[found].rightWinding = sector;
            } else {
                sweepDestData[found].leftWinding = sector;
                sweepDestData[found].rightWinding = sector - wn;
            }
            sweepDestData[found].visited = 1;
            walkOf[found] = walk;
            sweepDestData[found].walkOrder = walkOrder++;
            sweepDestData[found].prevInWalk = head;
            sweepDestData[head].nextInWalk = found;
            head = found;
            at = otherEnd(found, at);
        } else {
            int back = sweepDestData[head].prevInWalk;
            if (back < 0) {
                // Back at the walk's first edge: turn around its other
                // end as well, or a component whose first edge leads to
                // a dead end would be left to walks started inside it,
                // without the winding of the region around it.
                if (turnedAround)
                    break;
                turnedAround = true;
                at = otherEnd(head, at);
                continue;
            }
            at = otherEnd(head, at);
            head = back;
        }
    }
    return linear;
}

int Shape::Winding(Geom::Point const& p) const
{
    int full = 0;
    int half = 0;
    for (int e = 0; e < numberOfEdges(); e++)
        addRayCrossing(*this, e, p[Geom::X], p[Geom::Y], full, half);
    return full + half / 2;
}

int Shape::Winding(int point) const
{
    if (point < 0 || point >= numberOfPoints() || !hasPointData)
        return 0;
    int e = pointData[point].windingEdge;
    if (!validEdge(e) || !hasSweepDestData)
        return 0;
    return edges[e].st < edges[e].en ? sweepDestData[e].leftWinding : sweepDestData[e].rightWinding;
}
