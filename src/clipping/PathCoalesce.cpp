// Coalescing: consecutive drawing commands merge into one cubic while a
// single cubic fits the points flattening placed along them. Unlike Simplify
// no end point moves: every merged cubic ends where an input command ended.
#include <memory>

#include "clipping/Path.h"

// Walks the commands once, holding back one pending command that grows into a cubic as long as the
// flattened points since the run's start still fit. When a fit fails or the subpath ends, the
// pending command is written to a separate path, which finally replaces this one. Each command's
// pointIndex links it to the polyline, so flattening must come first and the polyline must stay
// unchanged during the walk.
void Path::FlushPendingAddition(Path* dest, PathDescr* command, PathDescrCubicTo& pendingCubic, int index)
{
    // Only the kind of command is read; coordinates come from commands[index], so a negative index
    // writes nothing for a moveto, lineto or arc.
    switch (command->kind()) {
    case CmdMoveTo:
        if (index >= 0)
            dest->MoveTo(static_cast<PathDescrMoveTo const*>(commands[index].get())->point);
        break;
    case CmdLineTo:
        if (index >= 0)
            dest->LineTo(static_cast<PathDescrLineTo const*>(commands[index].get())->point);
        break;
    case CmdArcTo:
        if (index >= 0) {
            auto const* arc = static_cast<PathDescrArcTo const*>(commands[index].get());
            dest->ArcTo(arc->point, arc->radiusX, arc->radiusY, arc->rotation, arc->largeArc, arc->negativeSweep);
        }
        break;
    case CmdCubicTo:
        // A merged cubic matches no single input command, so its data comes from pendingCubic and
        // index is ignored.
        dest->CubicTo(pendingCubic.point, pendingCubic.startTangent, pendingCubic.endTangent);
        break;
    case CmdClose:
        dest->Close();
        break;
    default:
        break;
    }
}

void Path::Coalesce(double threshold)
{
    if (flags & SubpathOpen)
        CloseSubpath();
    if (commands.size() < 3)
        return;

    // This must precede the flattening, because a change of mode drops the polyline.
    SetBackData(false);
    Path merged;
    merged.SetBackData(false);
    // The spacing scales with the threshold: 2 gives 0.5.
    ConvertEvenLines(0.25 * threshold);

    // A pending moveto means nothing is pending.
    std::unique_ptr<PathDescr> pending(new PathDescrMoveTo(Geom::Point(0, 0)));
    PathDescrCubicTo pendingCubic(Geom::Point(0, 0), Geom::Point(0, 0), Geom::Point(0, 0));
    int runStart = commands[0]->pointIndex;
    int previousEnd = runStart;
    int pendingIndex = -1;
    bool forcedInside = false;

    auto somethingPending = [&]() { return pending->kind() != CmdMoveTo; };
    // A merge over only two polyline points fills no fit: it counts as failed.
    // Most attempts only ask whether the run still fits; the fit itself is
    // made once, for the cubic that is finally written.
    fitting_tables whole;
    auto fits = [&](int end, double tolerance) {
        // Both ends count: a run from point 4 to point 5 has 2 points and fails, one to point 6
        // has 3 and is tried.
        const int count = end - runStart + 1;
        return count > 2 && RangeFits(runStart, count, tolerance, whole);
    };
    // Keeps its own copy of the range, since runStart may already have moved on when flush makes
    // the fit.
    struct {
        bool waiting = false;
        int first = 0;
        int count = 0;
        double tolerance = 0;
    } deferredFit;
    auto flush = [&]() {
        if (deferredFit.waiting) {
            int worst = -1;
            AttemptSimplify(deferredFit.first, deferredFit.count, deferredFit.tolerance, pendingCubic, worst);
            deferredFit.waiting = false;
        }
        FlushPendingAddition(&merged, pending.get(), pendingCubic, pendingIndex);
    };
    auto becomeCopy = [&](int i) {
        pending.reset(commands[i]->clone());
        if (commands[i]->kind() == CmdCubicTo)
            pendingCubic = *static_cast<PathDescrCubicTo const*>(commands[i].get());
        pendingIndex = i;
        forcedInside = false;
    };
    auto becomeFit = [&](int end, double tolerance) {
        // A longer run simply overwrites the waiting range, so only the last accepted one is ever
        // fitted.
        deferredFit.waiting = true;
        deferredFit.first = runStart;
        deferredFit.count = end - runStart + 1;
        deferredFit.tolerance = tolerance;
        pendingCubic.pointIndex = runStart;
        // Only the kind of this placeholder matters; flush fills pendingCubic with the real
        // control points.
        pending.reset(new PathDescrCubicTo(Geom::Point(0, 0), Geom::Point(0, 0), Geom::Point(0, 0)));
        pendingIndex = -1;
    };

    const int n = static_cast<int>(commands.size());
    for (int i = 0; i < n; i++) {
        const int e = commands[i]->pointIndex;
        switch (commands[i]->kind()) {
        case CmdMoveTo:
            if (somethingPending())
                flush();
            pending.reset(commands[i]->clone());
            pendingIndex = i;
            // A moveto is written at once, and staying in pending it then marks that nothing is
            // pending.
            FlushPendingAddition(&merged, pending.get(), pendingCubic, pendingIndex);
            forcedInside = false;
            runStart = previousEnd = e;
            break;
        case CmdClose:
            if (somethingPending()) {
                // A run that absorbed a forced point must pass the stricter limit to take in the
                // closing segment: threshold 2 gives 0.1.
                const double tolerance = forcedInside ? 0.05 * threshold : threshold;
                if (fits(e, tolerance))
                    becomeFit(e, tolerance);
                // If the fit failed, the pending command is written as it was and the close draws
                // the last segment.
                flush();
            }
            merged.Close();
            pending.reset(new PathDescrMoveTo(Geom::Point(0, 0)));
            forcedInside = false;
            runStart = previousEnd = e;
            pendingIndex = i;
            break;
        case CmdForced:
            if (!somethingPending())
                break;
            if (fits(e, 0.05 * threshold)) {
                // The forced command is absorbed: the run goes on and nothing is written for it.
                forcedInside = true;
            } else {
                flush();
                pending.reset(new PathDescrMoveTo(Geom::Point(0, 0)));
                forcedInside = false;
                // Otherwise the run is cut here, so the next merge cannot reach across the forced
                // point.
                runStart = previousEnd = e;
                pendingIndex = i;
            }
            break;
        case CmdLineTo:
        case CmdCubicTo:
        case CmdArcTo:
            // With end points 0, 4, 8 and 12 for a moveto and three linetos, the first lineto is
            // held as a copy and the second tries points 0 to 8. If that fits but 0 to 12 does
            // not, the cubic over 0 to 8 is written and the third lineto starts a run at 8.
            if (!somethingPending()) {
                runStart = previousEnd;
                becomeCopy(i);
            } else if (fits(e, threshold)) {
                becomeFit(e, threshold);
            } else {
                // The next merge starts where the command just flushed ends.
                runStart = previousEnd;
                flush();
                becomeCopy(i);
            }
            previousEnd = e;
            break;
        default:
            break;
        }
    }
    if (somethingPending())
        flush();
    Copy(&merged);
    // Copy leaves flags alone, so the open state of the merged path is taken over here.
    flags = merged.flags;
}
