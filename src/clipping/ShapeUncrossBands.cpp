// The uncrossing sweep of a large source in bands of rows. A source whose
// points fall into groups far apart in y, no edge joining two groups (the
// rows of a tile grid, stacked drawings), is swept group by group: the
// sweep of the whole meets the groups one after the other anyway. Between
// two groups the status tree and the crossing queue are empty, no row holds
// items of both, and the points and edges of the result are numbered in
// row order; so each band can be swept into a shape of its own, on its own
// thread, and the results appended in order with their indices moved on
// give exactly what the sweep of the whole leaves.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "clipping/ClippingThresholds.h"
#include "clipping/ClippingWorkers.h"
#include "clipping/Shape.h"
#include "clipping/SweepEvents.h"
#include "clipping/SweepTree.h"

namespace {

// The gap in y, in grid steps, that separates two bands. The items of a band
// (its points and the crossings of its edges, which lie on those edges up to
// rounding errors far below a step) round to within a step of its points,
// so a few steps keep the rows of two bands apart and every crossing of the
// upper band ahead of the lower band's first point.
constexpr double BandGap = 8.0 / 512.0;

struct Band {
    int first = 0, end = 0;
    int edgeCount = 0;
};

// The bands of a source whose points are sorted on their rounded positions:
// a cut falls between two consecutive points where no edge spans the cut and
// the rows lie more than BandGap apart.
std::vector<Band> bandsOf(Shape const& s)
{
    const int pointCount = s.numberOfPoints();
    // The first points of rows more than BandGap below the row before: most
    // large sources have rows all over their height and none of these. A
    // source with such gaps everywhere (points spread thinly over its height,
    // as a large noisy star has) is swept whole rather than have every edge
    // looked at for a split that is rarely there.
    std::vector<int> cuts;
    const size_t mostCuts = static_cast<size_t>(pointCount / clippingThresholds().pointsPerBandGap);
    double previousY = pointCount > 0 ? s.getPointData(0).roundedPos[Geom::Y] : 0.0;
    for (int p = 1; p < pointCount; p++) {
        const double y = s.getPointData(p).roundedPos[Geom::Y];
        if (y - previousY > BandGap) {
            cuts.push_back(p);
            if (cuts.size() > mostCuts)
                return {};
        }
        previousY = y;
    }
    if (cuts.empty())
        return {};
    // An edge from point lo to point hi (in sorted order) rules out the cuts
    // at lo + 1 to hi: counted as differences along the points.
    std::vector<int> spans(pointCount + 1, 0);
    for (int e = 0; e < s.numberOfEdges(); e++) {
        Shape::dg_arete const& edge = s.getEdge(e);
        if (edge.st < 0 || edge.en < 0 || edge.st == edge.en)
            continue;
        spans[std::min(edge.st, edge.en) + 1]++;
        spans[std::max(edge.st, edge.en) + 1]--;
    }
    std::vector<Band> bands(1);
    int spanning = 0;
    size_t next = 0;
    for (int p = 0; p < pointCount; p++) {
        Geom::Point const& at = s.getPointData(p).roundedPos;
        if (!std::isfinite(at[Geom::X]) || !std::isfinite(at[Geom::Y]))
            return {};
        spanning += spans[p];
        if (next < cuts.size() && cuts[next] == p) {
            next++;
            if (spanning == 0) {
                bands.back().end = p;
                bands.push_back(Band{p, p, 0});
            }
        }
    }
    bands.back().end = pointCount;
    if (bands.size() < 2)
        return bands;
    std::vector<int> firsts(bands.size());
    for (size_t b = 0; b < bands.size(); b++)
        firsts[b] = bands[b].first;
    for (int e = 0; e < s.numberOfEdges(); e++) {
        Shape::dg_arete const& edge = s.getEdge(e);
        if (edge.st < 0 || edge.en < 0)
            continue;
        const int lo = std::min(edge.st, edge.en);
        bands[std::upper_bound(firsts.begin(), firsts.end(), lo) - firsts.begin() - 1].edgeCount++;
    }
    return bands;
}

} // namespace

bool Shape::sweepBands(Shape* source, bool& swept)
{
    if (source->numberOfEdges() < clippingThresholds().bandsFromEdges)
        return false;
    std::vector<Band> const bands = bandsOf(*source);
    if (bands.size() < 2)
        return false;

    // Contiguous runs of bands, of about equal edge counts.
    const int bandCount = static_cast<int>(bands.size());
    std::vector<long long> edgesBefore(bandCount + 1, 0);
    for (int b = 0; b < bandCount; b++)
        edgesBefore[b + 1] = edgesBefore[b] + bands[b].edgeCount;
    std::vector<int> const runStarts = clippingworkers::contiguousRuns(edgesBefore);

    std::vector<std::unique_ptr<Shape>> results(bandCount);
    std::vector<SweepSpan> spans(bandCount);
    std::vector<char> complete(bandCount, 0);
    const bool backData = source->hasBackData;
    clippingworkers::forEach(static_cast<int>(runStarts.size()) - 1, [&](int run) {
        for (int b = runStarts[run]; b < runStarts[run + 1]; b++) {
            Band const& band = bands[b];
            auto part = std::make_unique<Shape>();
            part->crossingBudget = crossingBudget;
            const int points = band.end - band.first;
            part->fitBlocks(points + points / 8 + 16, band.edgeCount + band.edgeCount / 4 + 16);
            part->sweepTree = new SweepTreeList(std::max(band.edgeCount, 1));
            part->sweepEvents = new SweepEventQueue(std::max(band.edgeCount, 1));
            part->MakePointData(true);
            part->MakeEdgeData(true);
            part->MakeSweepSrcData(true);
            part->MakeSweepDestData(true);
            part->MakeBackData(backData);
            spans[b].first = band.first;
            spans[b].end = band.end;
            complete[b] = part->sweepRows(source, nullptr, BoolUnion, &spans[b]);
            // Only the points and edges are kept for the join.
            delete part->sweepTree;
            delete part->sweepEvents;
            part->sweepTree = nullptr;
            part->sweepEvents = nullptr;
            results[b] = std::move(part);
        }
    });

    // The sweep of the whole counts the crossings of all bands against one
    // budget, and gives up once it is spent.
    long long events = 0;
    bool allComplete = true;
    for (int b = 0; b < bandCount; b++) {
        events += spans[b].events;
        allComplete = allComplete && complete[b];
    }
    if (!allComplete || events > sweepEventBudget(source->numberOfEdges())) {
        endSweep(source, nullptr);
        Reset(0, 0);
        swept = false;
        return true;
    }
    for (auto const& part : results)
        appendBand(*part);
    swept = true;
    return true;
}

void Shape::appendBand(Shape const& band)
{
    const int pointBase = numberOfPoints();
    const int edgeBase = numberOfEdges();
    const int pointCount = band.numberOfPoints();
    const int edgeCount = band.numberOfEdges();
    if (pointBase + pointCount > pointCapacity) {
        pointCapacity = pointBase + pointCount;
        resizePointBlocks();
    }
    if (edgeBase + edgeCount > edgeCapacity) {
        edgeCapacity = edgeBase + edgeCount;
        resizeEdgeBlocks();
    }
    auto movePoint = [&](int p) { return p >= 0 ? p + pointBase : p; };
    auto moveEdge = [&](int e) { return e >= 0 ? e + edgeBase : e; };

    // A point's winding request names a result edge once an edge was emitted
    // along the source edge it waited on (the point then sits in that result
    // edge's waiting list), and the source edge itself until then.
    std::vector<char> served(pointCount, 0);
    for (int e = 0; e < edgeCount; e++) {
        int steps = pointCount;
        for (int p = band.sweepSrcData[e].firstWaiting; p >= 0 && steps-- >= 0; p = band.pointData[p].nextWaiting)
            served[p] = 1;
    }

    for (int p = 0; p < pointCount; p++) {
        points.push_back(pointMovedOn(band.points[p], edgeBase));
        point_data data = band.pointData[p];
        data.previousIndex = movePoint(data.previousIndex);
        data.assembledIndex = movePoint(data.assembledIndex);
        data.nextWaiting = movePoint(data.nextWaiting);
        if (served[p])
            data.windingEdge = moveEdge(data.windingEdge);
        pointData[pointBase + p] = data;
    }
    for (int e = 0; e < edgeCount; e++) {
        edges.push_back(edgeMovedOn(band.edges[e], pointBase, edgeBase));
        edgeData[edgeBase + e] = band.edgeData[e];
        sweep_src_data src = band.sweepSrcData[e];
        src.firstWaiting = movePoint(src.firstWaiting);
        sweepSrcData[edgeBase + e] = src;
        if (hasBackData && band.hasBackData)
            backData[edgeBase + e] = band.backData[e];
    }
    if (edgeCount > 0) {
        kind = ShapeKindGraph;
        edgesNeedSorting = true;
    }
}
