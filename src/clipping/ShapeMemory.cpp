// The memory of a shape: its point and edge blocks and the per-point and
// per-edge data blocks the sweeps attach, grown with the capacities from a
// thread's spare blocks and given back to them; the shape's construction,
// copies and reset, and the initialisers of the sweeps' data blocks.
#include "clipping/Shape.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "clipping/ClippingThresholds.h"
#include "clipping/SweepEvents.h"
#include "clipping/SweepTree.h"

namespace {

// Blocks of finished shapes, kept per thread for the next shapes. Every
// drawn element becomes fresh shapes, and first writes to fresh pages cost
// more than a whole sweep of a small shape, so a run of operations reuses
// the memory of the ones before. Bounded (see ClippingThresholds.h): the
// oldest blocks go first.

thread_local bool spareBlocksGone = false;

template <typename T> struct SpareList {
    std::vector<shapeblocks::Block<T>> blocks;
};

struct SpareBlocks {
    size_t bytes = 0;
    SpareList<Shape::dg_point> points;
    SpareList<Shape::dg_arete> edges;
    SpareList<Shape::point_data> pointData;
    SpareList<Shape::edge_data> edgeData;
    SpareList<Shape::sweep_src_data> sweepSrcData;
    SpareList<Shape::sweep_dest_data> sweepDestData;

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
    if (count == 0 || block.capacity() >= count || !block.empty())
        return;
    SpareBlocks* spare = spareBlocks();
    if (spare == nullptr)
        return;
    auto& list = spare->list<T>().blocks;
    size_t best = list.size();
    for (size_t i = 0; i < list.size(); i++)
        if (list[i].capacity() >= count && (best == list.size() || list[i].capacity() < list[best].capacity()))
            best = i;
    if (best == list.size())
        return;
    spare->bytes -= list[best].capacity() * sizeof(T);
    block.swap(list[best]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(best));
}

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
    if (count <= block.capacity())
        return;
    if (!block.empty()) {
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

template <typename T> void growWithSpare(shapeblocks::Block<T>& block, size_t count, T const& fill)
{
    reserveWithSpare(block, count);
    block.resize(count, fill);
}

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
    block.clear();
    list.push_back(std::move(block));
    spare->bytes += bytes;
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
    keepSpare(block);
    block.clear();
}
} // namespace

Shape::Shape() = default;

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

// ---------------------------------------------------------------------------
// Lifecycle and blocks

void Shape::resizePointBlocks()
{
    if (hasPointData)
        growWithSpare(pointData, static_cast<size_t>(pointCapacity), point_data{});
}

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
    edgeCount = std::max(edgeCount, numberOfEdges());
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
    pointsNeedSorting = false;
    edgesNeedSorting = false;
    pointDataReady = false;
    boxValid = false;
}

void Shape::Copy(Shape const* other)
{
    if (other == nullptr) {
        Reset(0, 0);
        return;
    }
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

void Shape::MakePointData(bool on)
{
    if (on && !hasPointData) {
        hasPointData = true;
        pointDataReady = false;
        boxValid = false;
        prepareEmpty(pointData, static_cast<size_t>(pointCapacity));
        pointData.assign(pointCapacity, point_data{});
    }
}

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

void Shape::reservePoints(size_t count)
{
    reserveWithSpare(points, count);
}

void Shape::reserveEdges(size_t count)
{
    reserveWithSpare(edges, count);
}

// ---------------------------------------------------------------------------
// Data block initialisers

void Shape::initialisePointData()
{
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
    for (int i = 0; i < numberOfEdges(); i++) {
        edge_data& d = edgeData[i];
        d.roundedDx = pointData[edges[i].en].roundedPos - pointData[edges[i].st].roundedPos;
        d.lengthSq = Geom::dot(d.roundedDx, d.roundedDx);
        const double length = std::sqrt(d.lengthSq);
        d.invLengthSq = d.lengthSq > 0 ? 1.0 / d.lengthSq : 0.0;
        d.invLength = length > 0 ? 1.0 / length : 0.0;
        d.dirSin = std::fabs(d.roundedDx[Geom::Y] * d.invLength);
        sweep_src_data& s = sweepSrcData[i];
        s.treeNode = nullptr;
        s.nextShape = nullptr;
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

void Shape::pushIncidence(int edge, int point, double position)
{
    if (incidenceCount >= incidenceCapacity) {
        int capacity = 2 * incidenceCount + 1;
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
