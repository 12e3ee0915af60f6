// The cut scenes the game ships, loaded the way the story's cut-scene screen loads them
// and played to their end in its 160 x 120 picture window at (80, 52).
#include <gtest/gtest.h>

#include "Drawing/Scenes/ScenePlayer.h"
#include "PLIB.h"
#include "support/BuiltArchiveFixture.h"

namespace {

class ShippedScenesTest : public qln_test::BuiltArchiveTest {};

TEST_F(ShippedScenesTest, EveryWorldCutLoadsItsPicturesStaysInTheWindowAndPlaysToItsEnd) {
  const int entries[] = {PLIB_scenes_story_movies_cut_scene_movie_of_world_a_dotscene_dotscene,
                         PLIB_scenes_story_movies_cut_scene_movie_of_world_b_dotscene_dotscene,
                         PLIB_scenes_story_movies_cut_scene_movie_of_world_c_dotscene_dotscene};
  for (int entry : entries) {
    SCOPED_TRACE(entry);
    SceneInfo si{};
    ASSERT_EQ(initSceneLib(&si, &QuillonEPLib, entry, 80, 52), 1);
    ASSERT_GT(si.sc.frameCount, 0u);
    int ticks = 0;
    for (int k = 0; k < si.imageCount; k++) ASSERT_NE(si.image[k], nullptr) << "picture " << k;
    for (Uint64 f = 0; f < si.sc.frameCount; f++) {
      const SceneFrame& frame = si.sc.fra[f];
      ticks += frame.duration + 1;
      for (Uint64 s = 0; s < frame.spriteCount; s++) {
        const Spr& spr = frame.Spr[s];
        ASSERT_LT(spr.index, si.imageCount);
        const SDL_Surface* picture = si.image[spr.index];
        EXPECT_TRUE(spr.sx >= 0 && spr.sy >= 0 && spr.sx + spr.w <= picture->w && spr.sy + spr.h <= picture->h)
            << "frame " << f << " cuts outside its picture";
        EXPECT_TRUE(spr.dx >= 0 && spr.dy >= 0 && spr.dx + spr.w <= 160 && spr.dy + spr.h <= 120)
            << "frame " << f << " draws outside the window";
      }
    }
    // The story holds the first frame for 30 frames, then plays; a cut lasts seconds.
    EXPECT_GE(ticks, 90);
    EXPECT_LE(ticks, 900);
    int calls = 0;
    while (DrawScene(screen, &si, true, false) == 0 && calls < 10000) calls++;
    EXPECT_EQ(calls + 1, ticks);
    EXPECT_EQ(si.curFrame, -1);
    killScene(&si);
  }
}

}  // namespace
