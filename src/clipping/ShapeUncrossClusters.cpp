// The uncrossing of a large source in clusters that lie apart. A source made
// of many separate drawings (the dashes of a stroked line, scattered marks)
// is split into clusters of connected edges whose boxes, widened by a few
// grid steps, do not meet: no crossing, snap or winding of one cluster can
// then depend on another, and outside every cluster the winding is zero.
// Each cluster is uncrossed as a small shape of its own, on the clipping
// threads, where its sweep stays in the caches; the results are appended
// cluster after cluster, in the order of their first points in the sweep.
// The result holds the same points, edges and back data as the uncrossing
// of the whole; only their numbering differs.
#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "clipping/ClippingThresholds.h"
#include "clipping/ClippingWorkers.h"
#include "clipping/CrossingBudget.h"
#include "clipping/Shape.h"

namespace {

// How far apart, in grid steps, two clusters' points must stay. Points move
// by at most half a step when rounded, crossings lie on their edges up to
// errors far below a step, and a point snaps only onto edges through its own
// grid cell: a few steps keep every item of one cluster off the other's.
constexpr double ClusterMargin = 8.0 / 512.0;

struct Box {
    double x0, y0, x1, y1;
    bool meets(Box const& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
    void add(Box const& o)
    {
        x0 = std::min(x0, o.x0);
        y0 = std::min(y0, o.y0);
        x1 = std::max(x1, o.x1);
        y1 = std::max(y1, o.y1);
    }
};

int findRoot(std::vector<int>& parent, int i)
{
    while (parent[i] != i) {
        parent[i] = parent[parent[i]];
        i = parent[i];
    }
    return i;
}

void join(std::vector<int>& parent, int a, int b)
{
    a = findRoot(parent, a);
    b = findRoot(parent, b);
    if (a != b)
        parent[std::max(a, b)] = std::min(a, b);
}

// The cluster of every point, numbered in the order of the clusters' first
// points; empty when the source is one cluster, or when its clusters cannot
// be told apart cheaply.
std::vector<int> clustersOf(Shape const& s, int& clusterCount)
{
    const int pointCount = s.numberOfPoints();
    std::vector<int> parent(pointCount);
    std::iota(parent.begin(), parent.end(), 0);
    for (int e = 0; e < s.numberOfEdges(); e++) {
        Shape::dg_arete const& edge = s.getEdge(e);
        if (edge.st < 0 || edge.en < 0)
            return {};
        join(parent, edge.st, edge.en);
    }
    // Most large sources are one connected piece.
    int components = 0;
    for (int p = 0; p < pointCount && components < 2; p++)
        components += parent[p] == p;
    if (components < 2)
        return {};
    // The widened box of every connected component, held at its root.
    std::vector<Box> boxes(pointCount);
    std::vector<int> live;
    for (int p = 0; p < pointCount; p++) {
        Geom::Point const& at = s.getPoint(p).x;
        if (!std::isfinite(at[Geom::X]) || !std::isfinite(at[Geom::Y]))
            return {};
        Box box{at[Geom::X] - ClusterMargin, at[Geom::Y] - ClusterMargin, at[Geom::X] + ClusterMargin,
                at[Geom::Y] + ClusterMargin};
        const int root = findRoot(parent, p);
        if (root == p) {
            boxes[p] = box;
            live.push_back(p);
        } else {
            boxes[root].add(box);
        }
    }
    if (live.size() < 2)
        return {};

    // Clusters whose boxes meet are joined, round after round, until the
    // joined boxes meet no more.
    // Merging boxes stops (and the source is uncrossed whole) beyond the
    // comparisons or rounds the thresholds allow.
    ClippingThresholds const& thresholds = clippingThresholds();
    long long budget = thresholds.clusterComparisonsPerPiece * static_cast<long long>(live.size());
    for (int round = 0;; round++) {
        if (round == thresholds.clusterMergeRounds)
            return {};
        std::sort(live.begin(), live.end(), [&](int a, int b) { return boxes[a].x0 < boxes[b].x0; });
        bool joined = false;
        for (size_t i = 0; i < live.size(); i++) {
            Box const& a = boxes[live[i]];
            for (size_t j = i + 1; j < live.size() && boxes[live[j]].x0 <= a.x1; j++) {
                if (--budget < 0)
                    return {};
                if (a.meets(boxes[live[j]])) {
                    join(parent, live[i], live[j]);
                    joined = true;
                }
            }
        }
        if (!joined)
            break;
        std::vector<int> roots;
        for (int c : live) {
            const int root = findRoot(parent, c);
            if (root == c)
                roots.push_back(c);
        }
        for (int c : live) {
            const int root = findRoot(parent, c);
            if (root != c)
                boxes[root].add(boxes[c]);
        }
        live.swap(roots);
        if (live.size() < 2)
            return {};
    }

    std::vector<int> cluster(pointCount);
    std::vector<int> number(pointCount, -1);
    clusterCount = 0;
    for (int p = 0; p < pointCount; p++) {
        const int root = findRoot(parent, p);
        if (number[root] < 0)
            number[root] = clusterCount++;
        cluster[p] = number[root];
    }
    return cluster;
}

// The uncrossed clusters of one run, appended one after the other.
struct RunResult {
    std::vector<Shape::dg_point> points;
    std::vector<Shape::dg_arete> edges;
    std::vector<Shape::back_data> backData;
    bool edgesNeedSorting = false;
    int code = SweepOk;
};

} // namespace

bool Shape::uncrossClusters(Shape* source, FillRule rule, bool invert, int& code)
{
    // Without a fill rule, coincident edges of opposite directions are
    // merged into the one the sweep met first: the directions of the result
    // would follow the clusters' order rather than the sweep's.
    if (rule == FillNone || source->numberOfEdges() < clippingThresholds().clustersFromEdges)
        return false;
    int clusterCount = 0;
    std::vector<int> const clusterOf = clustersOf(*source, clusterCount);
    if (clusterOf.empty() || clusterCount < 2)
        return false;

    // The points and edges of every cluster, in the source's order.
    const int pointCount = source->numberOfPoints();
    const int edgeCount = source->numberOfEdges();
    std::vector<int> pointStart(clusterCount + 1, 0), edgeStart(clusterCount + 1, 0);
    for (int p = 0; p < pointCount; p++)
        pointStart[clusterOf[p] + 1]++;
    for (int e = 0; e < edgeCount; e++)
        edgeStart[clusterOf[source->getEdge(e).st] + 1]++;
    for (int c = 0; c < clusterCount; c++) {
        pointStart[c + 1] += pointStart[c];
        edgeStart[c + 1] += edgeStart[c];
    }
    std::vector<int> pointList(pointCount), edgeList(edgeCount), local(pointCount);
    {
        std::vector<int> at(pointStart.begin(), pointStart.end() - 1);
        for (int p = 0; p < pointCount; p++) {
            local[p] = at[clusterOf[p]] - pointStart[clusterOf[p]];
            pointList[at[clusterOf[p]]++] = p;
        }
        std::vector<int> edgeAt(edgeStart.begin(), edgeStart.end() - 1);
        for (int e = 0; e < edgeCount; e++)
            edgeList[edgeAt[clusterOf[source->getEdge(e).st]]++] = e;
    }

    // Contiguous runs of clusters, of about equal edge counts.
    std::vector<int> const runStarts =
        clippingworkers::contiguousRuns(std::vector<long long>(edgeStart.begin(), edgeStart.end()));

    const bool backData = source->hasBackData;
    std::vector<RunResult> runs(runStarts.size() - 1);
    clippingworkers::forEach(static_cast<int>(runs.size()), [&](int r) {
        RunResult& run = runs[r];
        Shape part;
        part.crossingBudget = crossingBudget;
        for (int c = runStarts[r]; c < runStarts[r + 1] && run.code == SweepOk; c++) {
            Shape cut;
            const int points = pointStart[c + 1] - pointStart[c];
            const int edges = edgeStart[c + 1] - edgeStart[c];
            cut.fitBlocks(points, edges);
            if (backData)
                cut.MakeBackData(true);
            for (int i = pointStart[c]; i < pointStart[c + 1]; i++)
                cut.AddPoint(source->getPoint(pointList[i]).x);
            for (int i = edgeStart[c]; i < edgeStart[c + 1]; i++) {
                const int e = edgeList[i];
                dg_arete const& edge = source->getEdge(e);
                const int added = cut.AddEdge(local[edge.st], local[edge.en]);
                if (backData && added >= 0)
                    cut.backData[added] = source->backData[e];
            }
            run.code = part.ConvertToShape(&cut, rule, invert);
            if (run.code != SweepOk)
                break;
            const int pointBase = static_cast<int>(run.points.size());
            const int edgeBase = static_cast<int>(run.edges.size());
            for (int p = 0; p < part.numberOfPoints(); p++)
                run.points.push_back(pointMovedOn(part.getPoint(p), edgeBase));
            for (int e = 0; e < part.numberOfEdges(); e++) {
                run.edges.push_back(edgeMovedOn(part.getEdge(e), pointBase, edgeBase));
                if (backData)
                    run.backData.push_back(part.backData[e]);
            }
            run.edgesNeedSorting = run.edgesNeedSorting || part.edgesNeedSorting;
        }
    });
    // A cluster that breaks its own crossing budget leaves the decision to
    // the uncrossing of the whole; one that spent the job's budget ends it.
    for (RunResult const& run : runs) {
        if (run.code == SweepOk)
            continue;
        if (crossingBudget == nullptr || !crossingBudget->exceeded())
            return false;
        endSweep(source, nullptr);
        Reset(0, 0);
        code = SweepResultBroken;
        return true;
    }

    endSweep(source, nullptr);
    size_t totalPoints = 0, totalEdges = 0;
    for (RunResult const& run : runs) {
        totalPoints += run.points.size();
        totalEdges += run.edges.size();
    }
    Reset(0, 0);
    fitBlocks(static_cast<int>(totalPoints), static_cast<int>(totalEdges));
    MakeBackData(backData);
    bool needsSorting = false;
    for (RunResult const& run : runs) {
        const int pointBase = numberOfPoints();
        const int edgeBase = numberOfEdges();
        for (dg_point const& point : run.points)
            points.push_back(pointMovedOn(point, edgeBase));
        for (size_t e = 0; e < run.edges.size(); e++) {
            edges.push_back(edgeMovedOn(run.edges[e], pointBase, edgeBase));
            if (backData)
                this->backData[static_cast<size_t>(edgeBase) + e] = run.backData[e];
        }
        needsSorting = needsSorting || run.edgesNeedSorting;
    }
    edgesNeedSorting = needsSorting;
    kind = ShapeKindPolygon;
    code = SweepOk;
    return true;
}
