/*
 * Maintains a graph of points and directed edges for sweeps, with optional parallel blocks of
 * per-point and per-edge records. Each edge carries one pair of list links per end, so the edges
 * around a point form a doubly linked list from firstEdge to lastEdge; every change must keep
 * links, end indices and the dI and dO counts in step. Removal and sorting renumber records, so
 * indices held elsewhere go stale. The Make functions switch blocks on, after which
 * initialisePointData must run before initialiseEdgeData, which reads the rounded positions.
 * Memory given up goes to a per-thread store that later shapes draw on.
 */
#include "clipping/Shape.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "clipping/ClippingThresholds.h"
#include "clipping/PointOrder.h"
#include "clipping/SweepEvents.h"
#include "clipping/SweepTree.h"

namespace {

// Directions whose cross product is within this are treated as parallel when
// ordering the edges around a point.
constexpr double ParallelTolerance = 1e-6;

// Numbers the directions by turning from negative y through positive x, positive y and negative x:
// 0 to 7, with the even codes for the axes and -1 for a zero vector. Two different directions with
// the same code are less than 90 degrees apart, so the sign of their cross product is enough to
// order them.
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

// Blocks of finished shapes, kept per thread for the next shapes. Every
// drawn element becomes fresh shapes, and first writes to fresh pages cost
// more than a whole sweep of a small shape, so a run of operations reuses
// the memory of the ones before. Bounded (see ClippingThresholds.h): the
// oldest blocks go first.

thread_local bool spareBlocksGone = false;

// Blocks stand in the order they were handed in, the oldest at the front, which is the end that
// keepSpare evicts from.
template <typename T> struct SpareList {
    std::vector<shapeblocks::Block<T>> blocks;
};

// bytes is the summed capacity, in bytes, of the blocks in the six lists. takeSpare and keepSpare
// must adjust it with every block that enters or leaves, or the limit in keepSpare would drift.
struct SpareBlocks {
    size_t bytes = 0;
    SpareList<Shape::dg_point> points;
    SpareList<Shape::dg_arete> edges;
    SpareList<Shape::point_data> pointData;
    SpareList<Shape::edge_data> edgeData;
    SpareList<Shape::sweep_src_data> sweepSrcData;
    SpareList<Shape::sweep_dest_data> sweepDestData;

    // A shape with a longer life than this store, such as another thread-local or a static one,
    // may still be destroyed afterwards. The flag is a plain bool without a destructor, so it can
    // still be read then and turns spareBlocks into a null result.
    ~SpareBlocks() { spareBlocksGone = true; }

    template <typename T> SpareList<T>& list();
};

template <> SpareList<Shape::dg_point>& SpareBlocks::list() { return points; }
template <> SpareList<Shape::dg_arete>& SpareBlocks::list() { return edges; }
template <> SpareList<Shape::point_data>& SpareBlocks::list() { return pointData; }
template <> SpareList<Shape::edge_data>& SpareBlocks::list() { return edgeData; }
template <> SpareList<Shape::sweep_src_data>& SpareBlocks::list() { return sweepSrcData; }
template <> SpareList<Shape::sweep_dest_data>& SpareBlocks::list() { return sweepDestData; }

SpareBlocks* spareBlocks()
{
    if (spareBlocksGone)
        return nullptr;
    thread_local SpareBlocks blocks;
    return &blocks;
}

// Gives an empty block room for count elements from the spare blocks, when
// one is large enough (the smallest that is).
template <typename T> void takeSpare(shapeblocks::Block<T>& block, size_t count)
{
    // A block with contents is left alone, since the swap below would trade them away;
    // reserveWithSpare handles that case.
    if (count == 0 || block.capacity() >= count || !block.empty())
        return;
    SpareBlocks* spare = spareBlocks();
    if (spare == nullptr)
        return;
    auto& list = spare->list<T>().blocks;
    size_t best = list.size();
    // Best fit: for a need of 50 among capacities 100, 40 and 64 the block of 64 is taken. Between
    // equal capacities the older one wins.
    for (size_t i = 0; i < list.size(); i++)
        if (list[i].capacity() >= count && (best == list.size() || list[i].capacity() < list[best].capacity()))
            best = i;
    if (best == list.size())
        return;
    // The count is reduced before the swap, because afterwards this entry holds the caller's
    // former, smaller buffer, which the erase then frees.
    spare->bytes -= list[best].capacity() * sizeof(T);
    block.swap(list[best]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(best));
}

// Declared ahead because reserveWithSpare hands back the block it has outgrown.
template <typename T> void keepSpare(shapeblocks::Block<T>& block);

// Room for count elements in an empty block, from the spare blocks when
// one is large enough, before the block is filled.
template <typename T> void prepareEmpty(shapeblocks::Block<T>& block, size_t count)
{
    takeSpare(block, count);
    if (block.capacity() < count)
        block.reserve(count);
}

// Grows a block in use to count elements, moving its contents into a spare
// block when one is large enough.
template <typename T> void reserveWithSpare(shapeblocks::Block<T>& block, size_t count)
{
    // Growing may move the elements, so references and pointers into the block must not be used
    // across this call.
    if (count <= block.capacity())
        return;
    if (!block.empty()) {
        // The contents are copied into the spare block and the two change places; the outgrown
        // buffer then joins the spare blocks itself. If no spare is large enough, the plain
        // reserve at the end does the work.
        shapeblocks::Block<T> larger;
        takeSpare(larger, count);
        if (larger.capacity() >= count) {
            larger.assign(block.begin(), block.end());
            block.swap(larger);
            keepSpare(larger);
        }
    } else {
        takeSpare(block, count);
    }
    if (count > block.capacity())
        block.reserve(count);
}

// Added elements start as copies of fill, so records between the count in use and the capacity
// hold defined values.
template <typename T> void growWithSpare(shapeblocks::Block<T>& block, size_t count, T const& fill)
{
    reserveWithSpare(block, count);
    block.resize(count, fill);
}

// Takes the memory over, or leaves the block untouched with its owner when it alone exceeds the
// byte limit or the thread's store is gone. Callers that need it empty afterwards must clear it,
// as releaseBlock does.
template <typename T> void keepSpare(shapeblocks::Block<T>& block)
{
    if (block.capacity() == 0)
        return;
    SpareBlocks* spare = spareBlocks();
    size_t bytes = block.capacity() * sizeof(T);
    ClippingThresholds const& thresholds = clippingThresholds();
    if (spare == nullptr || bytes > thresholds.spareBlockBytes)
        return;
    auto& list = spare->list<T>().blocks;
    // Spare blocks are stored empty, so whoever takes one never sees another shape's records.
    block.clear();
    list.push_back(std::move(block));
    spare->bytes += bytes;
    // The new block stands last and is evicted only after the older ones of its kind. It can go
    // too when the other kinds already fill the byte limit, which is when the list runs empty.
    while (spare->bytes > thresholds.spareBlockBytes || list.size() > thresholds.spareBlocksPerKind) {
        // The oldest block of this kind goes; another kind's blocks stay
        // until that kind is handed back.
        if (list.empty())
            break;
        spare->bytes -= list.front().capacity() * sizeof(T);
        list.erase(list.begin());
    }
}

// Ends the use of a sweep's block: its memory goes to the spare blocks, so
// that the next sweep of the same run (the other operand, the boolean
// operation after the uncrossings) writes pages already written.
template <typename T> void releaseBlock(shapeblocks::Block<T>& block)
{
    // The clear covers the case in which keepSpare declined the block and its records are still
    // there.
    keepSpare(block);
    block.clear();
}

} // namespace

Shape::Shape() = default;

// Frees what the shape owns through raw pointers and offers its large blocks for reuse. Raster and
// back data have no spare list, so their own destructors free them.
Shape::~Shape()
{
    pointCapacity = 0;
    edgeCapacity = 0;
    delete sweepTree;
    delete sweepEvents;
    std::free(incidences);
    keepSpare(points);
    keepSpare(edges);
    keepSpare(pointData);
    keepSpare(edgeData);
    keepSpare(sweepSrcData);
    keepSpare(sweepDestData);
}

Shape::Shape(Shape const& other)
{
    *this = other;
}

// Copies the graph, the flags and the data blocks, but not the sweep tree and event queue.
// Capacities are copied along with the blocks, because code that adds points or edges relies on
// each switched-on block being as long as its capacity.
Shape& Shape::operator=(Shape const& other)
{
    if (this == &other)
        return *this;
    backData = other.backData;
    treeChanges = other.treeChanges;
    std::free(incidences);
    incidences = nullptr;
    incidenceCount = 0;
    incidenceCapacity = 0;
    // The records link to each other by index, not by pointer, so a byte copy keeps the lists
    // intact. If the allocation fails, the count and capacity stay 0 to match the null pointer.
    if (other.incidences && other.incidenceCapacity > 0) {
        incidences = static_cast<IncidenceRecord*>(std::malloc(sizeof(IncidenceRecord) * other.incidenceCapacity));
        if (incidences) {
            std::memcpy(incidences, other.incidences, sizeof(IncidenceRecord) * other.incidenceCapacity);
            incidenceCount = other.incidenceCount;
            incidenceCapacity = other.incidenceCapacity;
        }
    }
    // Sweep structures exist only inside a sweep call; copies never share them.
    delete sweepTree;
    delete sweepEvents;
    sweepTree = nullptr;
    sweepEvents = nullptr;
    boxMinX = other.boxMinX;
    boxMinY = other.boxMinY;
    boxMaxX = other.boxMaxX;
    boxMaxY = other.boxMaxY;
    pointCapacity = other.pointCapacity;
    edgeCapacity = other.edgeCapacity;
    kind = other.kind;
    pointsNeedSorting = other.pointsNeedSorting;
    edgesNeedSorting = other.edgesNeedSorting;
    hasPointData = other.hasPointData;
    pointDataReady = other.pointDataReady;
    hasEdgeData = other.hasEdgeData;
    hasSweepSrcData = other.hasSweepSrcData;
    hasSweepDestData = other.hasSweepDestData;
    hasRasterData = other.hasRasterData;
    hasBackData = other.hasBackData;
    boxValid = other.boxValid;
    // Room is made first so that the assignments below can fill memory drawn from the spare
    // blocks.
    prepareEmpty(points, other.points.size());
    prepareEmpty(edges, other.edges.size());
    points = other.points;
    edges = other.edges;
    edgeData = other.edgeData;
    sweepSrcData = other.sweepSrcData;
    sweepDestData = other.sweepDestData;
    rasterData = other.rasterData;
    pointData = other.pointData;
    return *this;
}

Geom::Point Shape::RoundToGrid(Geom::Point const& p)
{
    return Geom::Point(RoundToGrid(p[Geom::X]), RoundToGrid(p[Geom::Y]));
}

// Nearest multiple of 1/512: 0.3 becomes 153.6 steps, rounded to 154, which is 0.30078125.
double Shape::RoundToGrid(double v)
{
    // 512 is a power of two, so both scalings are exact; rint rounds ties to
    // even.
    return std::rint(v * 512.0) * (1.0 / 512.0);
}

// ---------------------------------------------------------------------------
// Lifecycle and blocks

void Shape::resizePointBlocks()
{
    if (hasPointData)
        growWithSpare(pointData, static_cast<size_t>(pointCapacity), point_data{});
}

// Raster data is not covered: fitBlocks and AddEdge resize it themselves after calling this.
void Shape::resizeEdgeBlocks()
{
    if (hasEdgeData)
        growWithSpare(edgeData, static_cast<size_t>(edgeCapacity), edge_data{});
    if (hasSweepDestData)
        growWithSpare(sweepDestData, static_cast<size_t>(edgeCapacity), sweep_dest_data{});
    if (hasSweepSrcData)
        growWithSpare(sweepSrcData, static_cast<size_t>(edgeCapacity), sweep_src_data{});
    if (hasBackData)
        backData.resize(edgeCapacity, back_data{});
}

void Shape::fitBlocks(int pointCount, int edgeCount)
{
    // Blocks are filled up to the capacity, and on a fresh shape every
    // doubling wrote a new block: fresh pages are dear, so blocks that are
    // not in use are sized for what the caller expects.
    pointCount = std::max(pointCount, numberOfPoints());
    // Never below the number of records present, so a low estimate cannot cut into existing data.
    edgeCount = std::max(edgeCount, numberOfEdges());
    // Without parallel blocks the capacity is only a number and may drop to the estimate. Once
    // blocks exist it may only grow, and they must grow with it.
    if (!hasPointData)
        pointCapacity = pointCount;
    else if (pointCount > pointCapacity) {
        pointCapacity = pointCount;
        resizePointBlocks();
    }
    bool edgeBlocks = hasEdgeData || hasSweepSrcData || hasSweepDestData || hasRasterData || hasBackData;
    if (!edgeBlocks)
        edgeCapacity = edgeCount;
    else if (edgeCount > edgeCapacity) {
        edgeCapacity = edgeCount;
        resizeEdgeBlocks();
        if (hasRasterData)
            rasterData.resize(edgeCapacity, raster_data{});
    }
    reserveWithSpare(points, static_cast<size_t>(pointCount));
    reserveWithSpare(edges, static_cast<size_t>(edgeCount));
}

// Empties the graph but keeps the memory, the capacities and the switched-on blocks, so a shape
// can be refilled cheaply. The blocks are not wiped: records of earlier edges remain until AddEdge
// or an initialiser overwrites them.
void Shape::Reset(int pointCount, int edgeCount)
{
    points.clear();
    edges.clear();
    kind = ShapeKindPolygon;
    if (pointCount > pointCapacity)
        pointCapacity = pointCount;
    resizePointBlocks();
    if (edgeCount > edgeCapacity)
        edgeCapacity = edgeCount;
    resizeEdgeBlocks();
    // An empty shape counts as sorted; the first AddPoint and AddEdge raise these flags again.
    pointsNeedSorting = false;
    edgesNeedSorting = false;
    pointDataReady = false;
    boxValid = false;
}

// Takes over points, edges, kind and sort flags only, without the parallel data; a null source
// leaves this shape empty. A sweep over the copy has to switch on its own blocks and initialise
// them.
void Shape::Copy(Shape const* other)
{
    if (other == nullptr) {
        Reset(0, 0);
        return;
    }
    // Dropped before Reset, which would otherwise grow these blocks just to have them thrown away.
    MakeEdgeData(false);
    MakeSweepSrcData(false);
    MakeSweepDestData(false);
    MakeRasterData(false);
    MakeBackData(false);
    delete sweepTree;
    delete sweepEvents;
    sweepTree = nullptr;
    sweepEvents = nullptr;
    int pointCount = other->numberOfPoints();
    int edgeCount = other->numberOfEdges();
    int otherKind = other->kind;
    bool otherPointsNeedSorting = other->pointsNeedSorting;
    bool otherEdgesNeedSorting = other->edgesNeedSorting;
    Reset(pointCount, edgeCount);
    kind = otherKind;
    pointsNeedSorting = otherPointsNeedSorting;
    edgesNeedSorting = otherEdgesNeedSorting;
    hasPointData = false;
    pointDataReady = false;
    hasEdgeData = false;
    hasSweepSrcData = false;
    hasSweepDestData = false;
    hasRasterData = false;
    hasBackData = false;
    boxValid = false;
    if (other != this) {
        pointData.clear();
        points = other->points;
        edges = other->edges;
    }
}

// Switching on a block that is already on keeps its contents and the ready flag. Passing false
// does nothing, so point data outlives CleanupSweep and stays until Copy drops it.
void Shape::MakePointData(bool on)
{
    if (on && !hasPointData) {
        hasPointData = true;
        pointDataReady = false;
        boxValid = false;
        prepareEmpty(pointData, static_cast<size_t>(pointCapacity));
        // Sized to the capacity, not to the number of points, so that AddPoint can write record n
        // as soon as the capacity check has passed.
        pointData.assign(pointCapacity, point_data{});
    }
}

// Switching on twice keeps the records, so callers may ask without checking first. Switching off
// loses them and passes the memory to the spare blocks. The sweep source and destination blocks
// below follow the same pattern.
void Shape::MakeEdgeData(bool on)
{
    if (on) {
        if (!hasEdgeData) {
            hasEdgeData = true;
            prepareEmpty(edgeData, static_cast<size_t>(edgeCapacity));
            edgeData.assign(edgeCapacity, edge_data{});
        }
    } else {
        hasEdgeData = false;
        releaseBlock(edgeData);
    }
}

void Shape::MakeSweepSrcData(bool on)
{
    if (on) {
        if (!hasSweepSrcData) {
            hasSweepSrcData = true;
            prepareEmpty(sweepSrcData, static_cast<size_t>(edgeCapacity));
            sweepSrcData.assign(edgeCapacity, sweep_src_data{});
        }
    } else {
        hasSweepSrcData = false;
        releaseBlock(sweepSrcData);
    }
}

void Shape::MakeSweepDestData(bool on)
{
    if (on) {
        if (!hasSweepDestData) {
            hasSweepDestData = true;
            prepareEmpty(sweepDestData, static_cast<size_t>(edgeCapacity));
            sweepDestData.assign(edgeCapacity, sweep_dest_data{});
        }
    } else {
        hasSweepDestData = false;
        releaseBlock(sweepDestData);
    }
}

// Raster data, like back data below, has no spare list, so switching it off just clears the
// vector.
void Shape::MakeRasterData(bool on)
{
    if (on) {
        if (!hasRasterData) {
            hasRasterData = true;
            rasterData.assign(edgeCapacity, raster_data{});
        }
    } else {
        hasRasterData = false;
        rasterData.clear();
    }
}

void Shape::MakeBackData(bool on)
{
    if (on) {
        if (!hasBackData) {
            hasBackData = true;
            backData.assign(edgeCapacity, back_data{});
        }
    } else {
        hasBackData = false;
        backData.clear();
    }
}

// Only provides the blocks a sweep reads. Their values must still be set with initialisePointData
// and then initialiseEdgeData, and sweep destination data is switched on separately.
void Shape::ResetSweep()
{
    MakePointData(true);
    MakeEdgeData(true);
    MakeSweepSrcData(true);
}

void Shape::CleanupSweep()
{
    MakePointData(false);
    MakeEdgeData(false);
    MakeSweepSrcData(false);
}

// ---------------------------------------------------------------------------
// Points

int Shape::AddPoint(Geom::Point const& p)
{
    // Appends a point without edges and returns its index, which holds until a sort, a swap or a
    // removal renumbers the points.
    int n = numberOfPoints();
    if (n >= pointCapacity) {
        // Capacities run 0, 1, 3, 7 and so on, so a long series of additions costs constant time
        // per point on average.
        pointCapacity = 2 * n + 1;
        resizePointBlocks();
    }
    if (points.size() == points.capacity())
        reserveWithSpare(points, 2 * points.size() + 1);
    points.push_back(dg_point{p, 0, 0, -1, -1, -1});
    if (hasPointData) {
        // The slot may still hold the record of a point removed earlier, so these fields are set
        // again. Setting roundedPos here also keeps pointDataReady truthful for points added after
        // the initialisation.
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

// Removes point p. Its edges stay in the shape with the end that named p set to -1. The last point
// moves into the free slot: with 5 points, removing point 1 turns point 4 into point 1, so a loop
// over points must look at the same index again.
void Shape::SubPoint(int p)
{
    if (p < 0 || p >= numberOfPoints())
        return;
    pointsNeedSorting = true;
    int e = points[p].firstEdge;
    while (validEdge(e)) {
        dg_arete& edge = edges[e];
        // The follower is read before the links are cleared, because they are the only way on
        // through the list.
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

// Exchanges two points by renaming the edge ends that name them and then swapping the records. The
// list heads travel with the records, so the links between edges stay as they are.
void Shape::SwapPoints(int a, int b)
{
    if (a == b)
        return;
    int n = numberOfPoints();
    if (points[a].dI + points[a].dO == 2 && points[b].dI + points[b].dO == 2) {
        // Both points have two edges: rewrite the four ends directly.
        int ea[2] = {points[a].firstEdge, points[a].lastEdge};
        int eb[2] = {points[b].firstEdge, points[b].lastEdge};
        // Who names whom is noted for all four entries before anything is written. An edge from a
        // to b is in both lists; renaming a first would make its start look like b, and the second
        // pass would turn it back.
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
        // Three rounds: a becomes n, b becomes a, n becomes b. n equals the number of points, so
        // no real point has that name. Renaming a straight to b would make an edge joining the two
        // name b at both ends, and the walk for b could no longer tell them apart.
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
        // The list of the former a is still headed by points[a], as the records change places only
        // after the renaming.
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

// Rotates three records: the one at a ends at c, the one at b at a, and the one at c at b. If two
// of the indices are equal nothing is moved.
void Shape::SwapPoints(int a, int b, int c)
{
    if (a == b || b == c || a == c)
        return;
    SwapPoints(a, b);
    SwapPoints(b, c);
}

namespace {

// Sweep order by y and then x, with an index to break ties between coincident points.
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
    // The input order is kept because the fallback must start pivotOrder from it: where equal keys
    // end up depends on the order they come in.
    static thread_local std::vector<std::pair<PositionIndexKey, int>> unsorted;
    unsorted.assign(a.begin(), a.end());
    auto byKey = [](std::pair<PositionIndexKey, int> const& u, std::pair<PositionIndexKey, int> const& v) {
        return u.first < v.first;
    };
    std::sort(a.begin(), a.end(), byKey);
    // After the sort equal keys are neighbours, so one pass over adjacent pairs finds them.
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
    // A range outside the points, or with fewer than two of them, is left alone.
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
        // Strictly less, so a pair of equal neighbours does not pass as sorted: the quicksort may
        // reorder equal keys, and its order is the one wanted.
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
    // The budget is 64 * count * (1 + floor(log2 count)) element visits; 1000 points get 64 * 1000
    // * 10 = 640000. Ordinary input stays far below it, while input that drives the quicksort
    // towards quadratic cost runs out and goes to std::sort.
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
    // order maps new position to old index, and this is the reverse map. With lo = 0 and old
    // indices 2, 0, 1 in order, newIndex becomes 1, 2, 0: point 0 moves to 1, point 1 to 2 and
    // point 2 to 0.
    newIndex.assign(count, 0);
    for (int k = 0; k < count; k++)
        newIndex[order[k].second - lo] = lo + k;
    const int edgeCount = numberOfEdges();
    // One pass costs the number of edges, whatever the size of the range, while the lists cost
    // only the ends in it. The switch comes where the range has at least a quarter as many points
    // as there are edges.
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
            // guard ends the walk after edgeCount + 1 steps, so a list that ran in a circle could
            // not hang the sort.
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
        // An edge between two points of the range was gathered once for each end. Each end is thus
        // mapped exactly once, from its old name.
        for (auto const& [e, atStart] : ends) {
            int& end = atStart ? edges[e].st : edges[e].en;
            end = newIndex[end - lo];
        }
    }

    // Source and target are the same range, so the records are gathered aside first; writing in
    // place would overwrite points still to be moved. The list heads travel inside the records.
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

// Relies on pointsNeedSorting, which AddPoint and SubPoint raise. Code that changes positions
// directly has to raise it too, or the sort is skipped.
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

// Orders by the rounded positions, so point data must be switched on and initialised. It neither
// reads nor clears pointsNeedSorting.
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

// Coincident points are ordered by previousIndex, which must have been filled for the range
// beforehand.
void Shape::SortPointsByOldInd(int lo, int hi)
{
    sortPointRange(lo, hi, [this](int i) {
        return PositionIndexKey{points[i].x[Geom::Y], points[i].x[Geom::X], pointData[i].previousIndex};
    });
}

// ---------------------------------------------------------------------------
// Edges

int Shape::AddEdge(int from, int to)
{
    // Returns the new edge's index, or -1 for a loop or a negative point. An index past the last
    // point is not caught here: both points must exist.
    if (from == to || from < 0 || to < 0)
        return -1;
    kind = ShapeKindGraph;
    int n = numberOfEdges();
    if (n >= edgeCapacity) {
        // Every switched-on edge block has to reach the new capacity before its record n is
        // written below. Raster data needs its own resize, as resizeEdgeBlocks leaves it out.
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
    // The new edge goes last in both lists, so its predecessors are the present last edges. They
    // are read before linkLast replaces them.
    edge.prevAtStart = start.lastEdge;
    edge.prevAtEnd = end.lastEdge;
    if (edges.size() == edges.capacity())
        reserveWithSpare(edges, 2 * edges.size() + 1);
    edges.push_back(edge);
    // The former last edge may touch this point with either end, so at decides which of its two
    // next links leads on to the new edge.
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
    // Block slots can hold values of an edge removed earlier, so the fields a new edge relies on
    // are set here. The lengths and the remaining sweep fields come from initialiseEdgeData.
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

// Adds the edge only if no edge joins the two points yet in either direction, and otherwise
// returns -1. The search walks the list of from, so its cost grows with the number of edges at
// that point.
int Shape::AddEdge(int from, int to, int, int)
{
    if (from == to || from < 0 || to < 0)
        return -1;
    int e = points[from].firstEdge;
    while (validEdge(e)) {
        dg_arete const& edge = edges[e];
        // An edge that does not name from has no link to follow here, so the search ends.
        if (edge.st != from && edge.en != from)
            break;
        if ((edge.st == from && edge.en == to) || (edge.st == to && edge.en == from))
            return -1;
        e = nextAt(e, from);
    }
    return AddEdge(from, to);
}

// Moves the start of edge e to point p, leaving its former point first, and appends e to the list
// of p. dx is not recomputed. The order around p may now be wrong and edgesNeedSorting is not
// raised, so that is up to the caller.
void Shape::ConnectStart(int p, int e)
{
    if (edges[e].st >= 0)
        DisconnectStart(e);
    edges[e].st = p;
    points[p].dO++;
    edges[e].nextAtStart = -1;
    edges[e].prevAtStart = points[p].lastEdge;
    if (points[p].lastEdge >= 0) {
        // The neighbour's links are chosen by the end with which it touches p, since the list
        // mixes arriving and leaving edges.
        int last = points[p].lastEdge;
        if (edges[last].st == p)
            edges[last].nextAtStart = e;
        else
            edges[last].nextAtEnd = e;
    }
    points[p].lastEdge = e;
    if (points[p].firstEdge < 0)
        points[p].firstEdge = e;
}

// The counterpart of ConnectStart for the other end: it counts in dI and uses the links of the
// end.
void Shape::ConnectEnd(int p, int e)
{
    if (edges[e].en >= 0)
        DisconnectEnd(e);
    edges[e].en = p;
    points[p].dI++;
    edges[e].nextAtEnd = -1;
    edges[e].prevAtEnd = points[p].lastEdge;
    if (points[p].lastEdge >= 0) {
        int last = points[p].lastEdge;
        if (edges[last].st == p)
            edges[last].nextAtStart = e;
        else
            edges[last].nextAtEnd = e;
    }
    points[p].lastEdge = e;
    if (points[p].firstEdge < 0)
        points[p].firstEdge = e;
}

// Takes the edge out of its start point's list by joining its neighbours, and moves the list's
// head or tail when the edge stood there. Calling it on a start that is already free does nothing.
// The edge's own start links keep their old values, which mean nothing while st is -1.
void Shape::DisconnectStart(int e)
{
    int p = edges[e].st;
    if (p < 0)
        return;
    points[p].dO--;
    int prev = edges[e].prevAtStart;
    int next = edges[e].nextAtStart;
    if (prev >= 0) {
        if (edges[prev].st == p)
            edges[prev].nextAtStart = next;
        else if (edges[prev].en == p)
            edges[prev].nextAtEnd = next;
    }
    // Each neighbour is patched on the side with which it touches p; the wrong side would damage
    // the list of another point.
    if (next >= 0) {
        if (edges[next].st == p)
            edges[next].prevAtStart = prev;
        else if (edges[next].en == p)
            edges[next].prevAtEnd = prev;
    }
    if (points[p].firstEdge == e)
        points[p].firstEdge = next;
    if (points[p].lastEdge == e)
        points[p].lastEdge = prev;
    edges[e].st = -1;
}

// Works as DisconnectStart does, on the end's links and dI.
void Shape::DisconnectEnd(int e)
{
    int p = edges[e].en;
    if (p < 0)
        return;
    points[p].dI--;
    int prev = edges[e].prevAtEnd;
    int next = edges[e].nextAtEnd;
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
    if (points[p].firstEdge == e)
        points[p].firstEdge = next;
    if (points[p].lastEdge == e)
        points[p].lastEdge = prev;
    edges[e].en = -1;
}

// Removes one edge and moves the last one into its place, so a loop that removes as it goes must
// look at index e again. An index out of range is ignored.
void Shape::SubEdge(int e)
{
    if (e < 0 || e >= numberOfEdges())
        return;
    kind = ShapeKindGraph;
    // Both ends are released before the swap, so that no list still names the edge when it is
    // popped.
    DisconnectStart(e);
    DisconnectEnd(e);
    int last = numberOfEdges() - 1;
    if (e < last)
        SwapEdges(e, last);
    edges.pop_back();
    edgesNeedSorting = true;
}

// Removes every edge whose entry in drop is non-zero; drop needs an entry for each edge. The
// result matches repeated SubEdge calls, but links are renamed in a single pass.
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
    // With edges 0 to 4 and 1 and 4 dropped, slot 1 first takes edge 4, which is dropped as well,
    // and then edge 3. Slots 0, 3, 2 remain, so edge 3 becomes edge 1.
    for (int i = 0; i < n;) {
        if (drop[slot[i]])
            slot[i] = slot[--n];
        else
            i++;
    }
    for (int i = 0; i < n; i++)
        newIndex[slot[i]] = i;
    // Dropped edges were unlinked above, so the links left in the lists name surviving edges, and
    // -1 passes through unchanged.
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
    // The heads and tails of the lists name edges as well and have to follow the new numbers.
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
    // An edge next to both a and b would be met twice. Exchanging its links a second time would
    // restore the old names, so each edge is taken once. The array suffices: a, b and four links
    // of each make 10.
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
    // Both names are handled in one test, so a link changed from a to b is not changed back.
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
    // The links already carry the new names, so the records and their parallel data can now move
    // as they are.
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

// Rotates three edges the way the three-point SwapPoints rotates points: a to c, b to a and c to
// b.
void Shape::SwapEdges(int a, int b, int c)
{
    if (a == b || b == c || a == c)
        return;
    SwapEdges(a, b);
    SwapEdges(b, c);
}

// Turns the edge round in place. The links change sides together with the ends, so the edge keeps
// its position in both lists and no neighbour needs patching.
void Shape::Inverse(int e)
{
    dg_arete& edge = edges[e];
    std::swap(edge.st, edge.en);
    std::swap(edge.nextAtStart, edge.nextAtEnd);
    std::swap(edge.prevAtStart, edge.prevAtEnd);
    edge.dx = -edge.dx;
    // The ends are already exchanged here: the point now at the start has gained a leaving edge
    // and lost an arriving one, and the other point the reverse.
    if (edge.st >= 0) {
        points[edge.st].dO++;
        points[edge.st].dI--;
    }
    if (edge.en >= 0) {
        points[edge.en].dO--;
        points[edge.en].dI++;
    }
    // What the edge means must survive the turn: its weight changes sign, the windings to its left
    // and right trade places, and the back data parameters run the other way.
    if (hasEdgeData)
        edgeData[e].weight = -edgeData[e].weight;
    if (hasSweepDestData)
        std::swap(sweepDestData[e].leftWinding, sweepDestData[e].rightWinding);
    if (hasBackData)
        std::swap(backData[e].tStart, backData[e].tEnd);
}

// Returns 1 when a comes before b around the point, -1 when it comes after and 0 for a tie. The
// codes decide first; within one code a positive cross product puts a first, as for (1,1) and
// (1,2) with 1 * 2 - 1 * 1 = 1.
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
    // Of two parallel edges the one that ends at the point comes before the one that starts there,
    // which gives overlapping edges a fixed order.
    return aStartsHere ? -1 : 1;
}

// Three-way quicksort of lo to hi inclusive. Records that compare equal to the pivot end up
// between the two parts and are not looked at again, so many parallel edges do not slow it down.
void Shape::SortEdgesList(edge_list* list, int lo, int hi)
{
    while (lo < hi) {
        if (hi == lo + 1) {
            if (CmpToVert(list[hi].direction, list[lo].direction, list[hi].startsHere, list[lo].startsHere) > 0)
                std::swap(list[lo], list[hi]);
            return;
        }
        // Copied by value, since the swaps below may move the record it came from.
        edge_list pivot = list[(lo + hi) / 2];
        int lt = lo, i = lo, gt = hi;
        while (i <= gt) {
            int c = CmpToVert(list[i].direction, pivot.direction, list[i].startsHere, pivot.startsHere);
            // A positive result means the record belongs before the pivot. After a swap with the
            // upper end, i stays put, because the record fetched from there has not been compared
            // yet.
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
        // Recurses into the lower part and loops on the upper one; the parts do not overlap.
        SortEdgesList(list, lo, lt - 1);
        lo = gt + 1;
    }
}

// Puts the edges around each point in the order of CmpToVert and rewrites the lists to match,
// doing nothing while edgesNeedSorting is unset. The directions come from dx, not from the rounded
// positions.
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
                // The counts promise two edges, but the short way is taken only if the list really
                // ends after the second. Otherwise the general walk below handles the point.
                if (validEdge(second) && !validEdge(nextAt(second, p))) {
                    dg_arete& a = edges[first];
                    dg_arete& b = edges[second];
                    const bool aStarts = a.st == p, bStarts = b.st == p;
                    // Only a strictly earlier second edge is moved ahead, so a tie keeps its
                    // order, just as in SortEdgesList for two records.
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
        // The limit on count keeps the writes inside list, which has one entry per edge.
        while (validEdge(e) && count < numberOfEdges()) {
            bool starts = edges[e].st == p;
            // Directions must point away from p to be comparable, so an edge that ends here is
            // taken with its dx reversed.
            list[count++] = edge_list{e, starts, starts ? edges[e].dx : -edges[e].dx};
            e = nextAt(e, p);
        }
        if (count < 2)
            continue;
        SortEdgesList(list.data(), 0, count - 1);
        point.firstEdge = list[0].edge;
        point.lastEdge = list[count - 1].edge;
        for (int i = 0; i < count; i++) {
            // Each edge is relinked on the side with which it touches p; the list of its other
            // point is left alone.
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

// ---------------------------------------------------------------------------
// Data block initialisers

void Shape::initialisePointData()
{
    // Does its work once until the flag is cleared by Reset, Copy or a fresh MakePointData. Point
    // data must be switched on before the call.
    if (pointDataReady)
        return;
    for (int i = 0; i < numberOfPoints(); i++) {
        pointData[i].pendingEvents = 0;
        pointData[i].nextWaiting = -1;
        pointData[i].roundedPos = RoundToGrid(points[i].x);
    }
    pointDataReady = true;
}

void Shape::initialiseEdgeData()
{
    // Needs edge data, sweep source data and rounded point positions in place, and every edge must
    // have both of its ends, since they are used as indices. Unlike the point version it runs
    // afresh on each call.
    for (int i = 0; i < numberOfEdges(); i++) {
        edge_data& d = edgeData[i];
        d.roundedDx = pointData[edges[i].en].roundedPos - pointData[edges[i].st].roundedPos;
        d.lengthSq = Geom::dot(d.roundedDx, d.roundedDx);
        const double length = std::sqrt(d.lengthSq);
        // An edge whose ends round to the same grid point has length 0. Its inverses are set to 0,
        // so products with them give 0 instead of infinity or NaN.
        d.invLengthSq = d.lengthSq > 0 ? 1.0 / d.lengthSq : 0.0;
        d.invLength = length > 0 ? 1.0 / length : 0.0;
        // Sine of the angle to the horizontal, without sign: a rounded dx of (3,4) has lengthSq
        // 25, invLength 0.2 and dirSin 0.8. A horizontal edge gives 0 and a vertical one 1.
        d.dirSin = std::fabs(d.roundedDx[Geom::Y] * d.invLength);
        sweep_src_data& s = sweepSrcData[i];
        s.treeNode = nullptr;
        s.nextShape = nullptr;
        // -1 stands for none, as 0 is a valid index. For firstWaiting it also empties the edge's
        // incidence list.
        s.firstWaiting = s.startPoint = s.endPoint = s.leftPoint = s.rightPoint = -1;
        s.nextEdge = s.currentPoint = s.doneUpTo = -1;
        s.leftWalkRow = s.rightWalkRow = -1;
    }
}

void Shape::clearIncidenceData()
{
    std::free(incidences);
    incidences = nullptr;
    incidenceCount = 0;
    incidenceCapacity = 0;
}

// Puts a record at the head of the edge's list, so the latest one is read first: after records 0
// and 1 for the same edge, firstWaiting is 1, which leads to 0 and then to -1. Sweep source data
// must be switched on.
void Shape::pushIncidence(int edge, int point, double position)
{
    if (incidenceCount >= incidenceCapacity) {
        int capacity = 2 * incidenceCount + 1;
        // realloc may move the array, which the lists survive because they link by index. When it
        // fails, the old array and its lists remain valid and the new record is not stored.
        auto* grown = static_cast<IncidenceRecord*>(std::realloc(incidences, sizeof(IncidenceRecord) * capacity));
        if (grown == nullptr)
            return;
        incidences = grown;
        incidenceCapacity = capacity;
    }
    int n = incidenceCount++;
    incidences[n].nextIncidence = sweepSrcData[edge].firstWaiting;
    incidences[n].point = point;
    incidences[n].position = position;
    sweepSrcData[edge].firstWaiting = n;
}

// True when every point has as many arriving as leaving edges, which holds whenever the edges form
// closed directed contours. It trusts the dI and dO counts instead of walking the lists, and a
// shape without points passes.
bool Shape::directedEulerian() const
{
    for (dg_point const& p : points)
        if (p.dI != p.dO)
            return false;
    return true;
}
