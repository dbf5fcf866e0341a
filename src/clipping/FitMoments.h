// Running sums over the points of a curve fit that tell, without visiting
// the points again, whether the least-squares cubic through the first count
// of them stays within an error limit.
//
// A long fit's parameters are the running chord lengths over the last one,
// so every sum of the fit (its normal equations and its squared error) is a
// polynomial in those lengths of degree six at most: sums of their powers,
// kept from the first point, give the fit of any count in constant time. The
// answer is made in other arithmetic than the fit's own, so it comes with a
// bound on how far it can lie from the fit's own sum; where the limit falls
// inside that bound the answer is Unsure and the caller fits the points.
#pragma once

#include <cstddef>
#include <vector>

class FitMoments {
public:
    enum Answer { Within, NotWithin, Unsure };

    // Forgets every point.
    void clear() { entries.clear(); }
    // Points held.
    int size() const { return static_cast<int>(entries.size()); }
    // Room for count points.
    void reserve(int count) { entries.reserve(static_cast<size_t>(count)); }
    // Keeps the first count points only.
    void truncate(int count);
    // Adds the next point: its running chord length from point 0 and its
    // coordinates. Point 0 is the fit's start and the origin of the sums.
    void add(double running, double x, double y) { add(1, &running, &x, &y); }
    // Adds the next count points, their values in the arrays.
    void add(int count, double const* running, double const* xs, double const* ys);

    // The fit of points 0 to count-1 (more than three): the sum of the
    // squared distances of its inner points to the least-squares cubic over
    // the parameters running / running of the last point, estimated, with a
    // bound on how far the fit's own sum (its normal equations solved, its
    // distances summed in point order) can lie from the estimate. The bound
    // is NaN where the sums cannot give one, or where the fit's determinant
    // may fall below singular, the least one it solves with.
    void estimate(int count, double singular, double& error, double& bound) const;
    // Whether the fit's own sum lies below limit, or Unsure.
    Answer judge(int count, double limit, double singular) const;

private:
    struct Entry {
        Entry() {} // filled as the point is added, not zeroed first
        double running;
        double x, y;        // from point 0
        double largest;     // the largest |x| or |y| of points 1 to this one
        double powers[6];  // sums over points 1 to this one of running^k, k = 1..6
        double moments[6]; // of x running^k and y running^k, k = 1..3, x first
        double squares;    // of x^2 + y^2
    };

    double originX = 0, originY = 0;
    std::vector<Entry> entries;
};
