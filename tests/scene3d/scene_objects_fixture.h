// The fixture of the scene tests: a scene that the test fills, released
// before the check that no scene object outlives the test.

#ifndef GK_TESTS_SCENE3D_SCENE_OBJECTS_FIXTURE_H
#define GK_TESTS_SCENE3D_SCENE_OBJECTS_FIXTURE_H

#include <gtest/gtest.h>

#include <memory>

#include "scene3d/scene_objects.h"

class SceneObjectsTest : public ::testing::Test {
protected:
    std::unique_ptr<KSVDraw3dScene> scene = std::make_unique<KSVDraw3dScene>();

    void SetUp() override { live_at_start_ = KSVDraw3d_LiveObjects(); }
    void TearDown() override {
        scene.reset();
        EXPECT_EQ(KSVDraw3d_LiveObjects(), live_at_start_) << "a scene object outlived the test";
        EXPECT_EQ(KSVDraw3d_LiveObjects(), 0);
    }

private:
    int live_at_start_ = 0;
};

#endif
