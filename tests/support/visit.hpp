// The fixture of a test that is a learner's visit. Any visit fails if a behaviour misses a child or
// a label on the way.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/learner.hpp"

namespace tamsel {

using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class course_visit : public testing::Test, protected learner {
protected:
    using learner::learner;

    void TearDown() override { EXPECT_THAT(run.take_faults(), IsEmpty()); }
};

inline void PrintTo(point p, std::ostream* out) {
    *out << '(' << p.x << ", " << p.y << ')';
}

/// For a point, to within a hundredth of a unit.
inline testing::Matcher<point> is_at(point expected) {
    return testing::AllOf(testing::Field("x", &point::x, testing::DoubleNear(expected.x, 0.01)),
                          testing::Field("y", &point::y, testing::DoubleNear(expected.y, 0.01)));
}

}  // namespace tamsel
