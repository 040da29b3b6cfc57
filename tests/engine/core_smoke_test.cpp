/*
 * Checks that a fresh scene can create an object at all.
 */
#include <gtest/gtest.h>
#include "engine/core/Scene.h"
TEST(CoreSmoke, Builds) { engine::Scene s; EXPECT_NE(s.CreateGameObject("a"), nullptr); }
