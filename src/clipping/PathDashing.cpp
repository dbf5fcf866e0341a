// Dashing of a flattened path: every run of the polyline is trimmed at both
// ends and cut into drawn and skipped stretches by a repeating pattern.
#include <algorithm>
#include <utility>

#include "clipping/Path.h"

namespace {

// Steps this short are skipped; the next step is measured from the last
// point counted.
constexpr double MinStep = 0.0001;

// Where a dash starts or stops inside the segment from a to b.
void addDashPoint(Path& path, Path::path_lineto const& a, Path::path_lineto const& b, double fraction, bool moveTo)
{
    Geom::Point p = a.point + fraction * (b.point - a.point);
    double startParam = a.pieceIndex == b.pieceIndex ? a.pieceParam : 0.0;
    double param = startParam + fraction * (b.pieceParam - startParam);
    path.AddPoint(p, b.pieceIndex, param, moveTo);
}

} // namespace

void Path::DashPolyline(float head, float tail, float period, int positionCount, const float* positions,
                        bool startsDrawn, float startOffset)
{
    if (positionCount < 1 || positions == nullptr || period <= 1e-4)
        return;
    std::vector<path_lineto> saved;
    saved.swap(polyline);
    // Dashes drop more points than their ends add, unless the pattern is
    // short beside the steps.
    polyline.reserve(saved.size());
    const int count = static_cast<int>(saved.size());
    int runStart = -1;
    for (int i = 0; i <= count; i++) {
        if (i < count && saved[i].pointKind != PointMoveTo)
            continue;
        if (runStart >= 0 && i - runStart >= 2)
            DashSubPath(i - runStart, runStart, saved, head, tail, period, positionCount, positions, startsDrawn,
                        startOffset);
        runStart = i;
    }
}

void Path::DashSubPath(int pointCount, int first, std::vector<path_lineto> const& saved, float head, float tail,
                       float period, int positionCount, const float* positions, bool startsDrawn, float startOffset)
{
    if (pointCount < 2 || positionCount < 1 || period <= 1e-4)
        return;
    const int end = first + pointCount;

    double length = 0;
    for (int i = first + 1, last = first; i < end; i++) {
        double d = Geom::L2(saved[i].point - saved[last].point);
        if (d <= MinStep)
            continue;
        length += d;
        last = i;
    }
    const double from = head;
    const double to = length - tail;
    if (!(from < to))
        return;

    // The pattern's state at the start of the dashed stretch.
    bool drawn = startsDrawn;
    double patternPos = startOffset;
    int nextFlip = 0;
    while (nextFlip < positionCount && positions[nextFlip] < startOffset) {
        drawn = !drawn;
        nextFlip++;
    }
    if (nextFlip == positionCount) {
        patternPos = 0;
        nextFlip = 0;
    }

    bool started = false;
    double segStart = 0;
    for (int i = first + 1, last = first; i < end; i++) {
        path_lineto const& a = saved[last];
        path_lineto const& b = saved[i];
        double d = Geom::L2(b.point - a.point);
        if (d <= MinStep)
            continue;
        last = i;
        const double segEnd = segStart + d;
        auto fractionAt = [&](double at) { return std::clamp((at - segStart) / d, 0.0, 1.0); };

        if (!started && from <= segEnd) {
            started = true;
            if (drawn)
                addDashPoint(*this, a, b, fractionAt(from), true);
        }
        if (started) {
            double at = std::max(from, segStart);
            const double stop = std::min(segEnd, to);
            while (at < stop) {
                bool flip = nextFlip < positionCount;
                double target = std::max<double>(flip ? positions[nextFlip] : period, patternPos);
                double next = at + (target - patternPos);
                // A flip exactly at a segment's end is taken at the start
                // of the next one; at the stretch's end it is not taken
                // (no dash opens there).
                if (next >= stop) {
                    patternPos += stop - at;
                    break;
                }
                at = next;
                if (flip) {
                    patternPos = target;
                    drawn = !drawn;
                    nextFlip++;
                    addDashPoint(*this, a, b, fractionAt(at), drawn);
                } else {
                    // The period ends: the pattern restarts without a flip.
                    patternPos = 0;
                    nextFlip = 0;
                }
            }
            if (drawn) {
                if (segEnd >= to) {
                    // The last dash ends where the stretch ends, not at the
                    // segment's end beyond it.
                    addDashPoint(*this, a, b, fractionAt(to), false);
                    return;
                }
                AddPoint(b.point, b.pieceIndex, b.pieceParam, false);
            }
            if (segEnd >= to)
                return;
        }
        segStart = segEnd;
    }
}

void Path::DashPolylineFromStyle(PathStrokeStyle const* /*style*/, float /*scale*/, float /*minLength*/)
{
}
