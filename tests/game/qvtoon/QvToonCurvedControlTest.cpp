/*
 * Checks which of the control's vectors reach the shader globals: Validate publishes all three
 * with a w of 0, while UpdateNow publishes bend and bias and leaves the offset alone.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Shader.h"
#include "game/qvtoon/QvToonCurvedControl.h"
#include "tests/support/World.h"

using Dorvik::UltimateQvToon::QvToonCurvedControl;
using engine::Shader;
using engine::Vector4;

namespace {

class QvToonCurvedControlTest : public ::testing::Test {
protected:
    QvToonCurvedControlTest() {
        // Every component starts at 9, a value the control never holds, so a global that was not
        // written can be told from one that was, w included.
        for (const char* name : {"_V_CW_Bend", "_V_CW_Bias", "_V_CW_Offset"}) Shader::SetGlobalVector(name, {9, 9, 9, 9});
        control.Blend = {1, 2, 3};
        control.Bias = {4, 5, 6};
        control.Offset = {7, 8, 9.5f};
    }

    engine::testing::World world;
    // Declared after `world` because members are built in order and the object is created inside
    // that world.
    QvToonCurvedControl& control = engine::GameObject::Create("curved world").AddComponent<QvToonCurvedControl>();
};

TEST_F(QvToonCurvedControlTest, ValidatePublishesAllThreeWithAZeroW) {
    control.Validate();
    EXPECT_EQ(Shader::GetGlobalVector("_V_CW_Bend"), Vector4(1, 2, 3, 0));
    EXPECT_EQ(Shader::GetGlobalVector("_V_CW_Bias"), Vector4(4, 5, 6, 0));
    EXPECT_EQ(Shader::GetGlobalVector("_V_CW_Offset"), Vector4(7, 8, 9.5f, 0));
}

TEST_F(QvToonCurvedControlTest, UpdateNowLeavesTheOffsetAsItWas) {
    control.UpdateNow();
    EXPECT_EQ(Shader::GetGlobalVector("_V_CW_Bend"), Vector4(1, 2, 3, 0));
    EXPECT_EQ(Shader::GetGlobalVector("_V_CW_Bias"), Vector4(4, 5, 6, 0));
    EXPECT_EQ(Shader::GetGlobalVector("_V_CW_Offset"), Vector4(9, 9, 9, 9));
}

} // namespace
