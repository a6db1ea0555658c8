/*
 * Checks how TriangleTreeCache shares its trees: equal triangles give back the same tree, any
 * tested change gives another, and a tree still held outlives a flood of new ones. Tests build a
 * strip of triangles, ask for its tree through TreeOf and compare pointers, so holding or dropping
 * the returned shared_ptr is part of what is tested. One test sets a tree's bounds against a shape
 * built directly with Bullet, and one asks from several threads at once.
 */
#include "engine/physics/TriangleTreeCache.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace engine {
namespace {

struct Triangles {
    std::vector<Vector3> vertices;
    std::vector<int> indices;
};

// A strip of `count` triangles at height `lift`, with one vertex no triangle uses, far out.
Triangles Strip(int count, float lift = 0) {
    // Each triangle shares two vertices with the one before: a count of 3 gives vertices 0 to 4
    // and triangles 0-1-2, 1-2-3 and 2-3-4. The far vertex then sits at index 5, where bounds
    // taken over all vertices rather than the triangles' own would show it.
    Triangles strip;
    for (int i = 0; i < count + 2; ++i) strip.vertices.push_back({0.5f * i, i % 2 + lift, 0.25f * (i % 3)});
    for (int i = 0; i < count; ++i) strip.indices.insert(strip.indices.end(), {i, i + 1, i + 2});
    strip.vertices.push_back({100, 100, 100});
    return strip;
}

std::shared_ptr<TriangleTreeCache::Tree> TreeOf(const Triangles& triangles) {
    return TriangleTreeCache::Get(triangles.vertices, triangles.indices);
}

TEST(TriangleTreeCacheTest, TheSameTrianglesGiveTheSameTreeAndAnyChangeANewOne) {
    const Triangles strip = Strip(8);
    const auto first = TreeOf(strip);
    EXPECT_EQ(TreeOf(strip), first);

    Triangles nudged = strip;
    // Vertex 3 has y = 1, so this is the next float above 1: the smallest change must already
    // count as other triangles.
    nudged.vertices[3].y = std::nextafter(nudged.vertices[3].y, 2.0f);
    Triangles turned = strip;
    std::swap(turned.indices[0], turned.indices[1]);
    Triangles longer = strip;
    // No index points at the added vertex, so the triangles themselves are equal and only the
    // vertex list differs.
    longer.vertices.push_back({0, 0, 0});
    for (const Triangles& changed : {nudged, turned, longer}) EXPECT_NE(TreeOf(changed), first);
}

// The bounds are taken from the triangles' vertices rather than by the shape's own search: they
// must come out the same.
TEST(TriangleTreeCacheTest, ATreesBoundsAreThoseBulletFindsOverItsTriangles) {
    for (int count : {3, 600}) {
        Triangles strip = Strip(count, 0.125f);
        // Bullet reads the strip in place through these pointers, so the strip and the arrays have
        // to outlive the shape built on them.
        btTriangleIndexVertexArray arrays(count, strip.indices.data(), 3 * sizeof(int),
                                          static_cast<int>(strip.vertices.size()), &strip.vertices[0].x, sizeof(Vector3));
        btBvhTriangleMeshShape searched(&arrays, true);
        btVector3 expectedLow, expectedHigh, low, high;
        searched.getAabb(btTransform::getIdentity(), expectedLow, expectedHigh);
        TreeOf(strip)->shape().getAabb(btTransform::getIdentity(), low, high);
        EXPECT_EQ(low, expectedLow) << count;
        EXPECT_EQ(high, expectedHigh) << count;
    }
}

TEST(TriangleTreeCacheTest, OverItsLimitTheCacheLetsGoOnlyOfTreesNobodyHolds) {
    const auto held = TreeOf(Strip(16, -1));
    const Triangles unheld = Strip(16, -2);
    // The shared_ptr returned here dies with the statement, which leaves no holder in the test.
    const auto* unheldTree = TreeOf(unheld).get();
    const int count = TriangleTreeCache::kTreeOnThreadTriangles - 1;
    // The running total starts at 0 and the limit itself still gets a pass, so the strips add up
    // to more than the limit. With a limit of 100 and strips of 30, the passes at 0, 30, 60 and 90
    // ask for 120 triangles.
    for (size_t triangles = 0; triangles <= TriangleTreeCache::kMaxTriangles; triangles += count)
        TreeOf(Strip(count, 1.0f + triangles));
    EXPECT_EQ(TreeOf(Strip(16, -1)), held);
    const auto again = TreeOf(unheld);
    EXPECT_NE(again.get(), unheldTree);
    EXPECT_EQ(again->triangleCount(), 16u);
}

TEST(TriangleTreeCacheTest, ThreadsAskingForOneTreeShareItAndItsShape) {
    const Triangles grid = Strip(2000, 3);
    std::vector<std::shared_ptr<TriangleTreeCache::Tree>> trees(4);
    // Both vectors have their full size before a thread starts, so each thread writes only its own
    // element and nothing is reallocated under it.
    std::vector<btBvhTriangleMeshShape*> shapes(trees.size());
    std::vector<std::thread> threads;
    for (size_t i = 0; i < trees.size(); ++i)
        threads.emplace_back([&, i] {
            trees[i] = TreeOf(grid);
            shapes[i] = &trees[i]->shape();
        });
    // The results may be read only after the joins, and the locals captured by reference must live
    // until then.
    for (std::thread& thread : threads) thread.join();
    for (size_t i = 1; i < trees.size(); ++i) {
        EXPECT_EQ(trees[i], trees[0]);
        EXPECT_EQ(shapes[i], shapes[0]);
    }
}

} // namespace
} // namespace engine
