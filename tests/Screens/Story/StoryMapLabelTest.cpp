// The stage label on the built map frame: every stage's code and title, and every place's
// line, stays on the frame's label plate, as the text-in-box check of the walks judges it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Drawing/DrawingHelpers.h"
#include "Screens/Story/StoryMapDrawing.h"
#include "Screens/Story/StoryMapMode.h"
#include "Story/StoryStages.h"
#include "TextInBoxCheck.h"
#include "support/ManagerFixture.h"

namespace {

class StoryMapLabel : public qln_test::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    startAfterTheLogos();
    pictures.loadMapLayers();
    pictures.loadRest();
    target = CreateBuffer(320, 240);
    look.stageLabelFade = 8;  // fully shown
  }
  void TearDown() override {
    SDL_FreeSurface(target);
    ManagerTest::TearDown();
  }

  // What the check finds with the frame and the label drawn as the map draws them.
  std::vector<std::string> findings(const char* code, const char* title) {
    SDL_FillRect(target, nullptr, 0);
    DrawnPieces record;
    DrawImage(target, pictures.mapFrame.get(), 0, 0);
    MapScene scene{};
    scene.look = &look;
    scene.labelCode = code;
    scene.labelTitle = title;
    drawStageLabel(target, pictures, scene);
    return textsOutsideTheirBoxes(record.pieces());
  }

  SDL_Surface* target = nullptr;
  StoryMapPictures pictures;
  MapLook look;
};

TEST_F(StoryMapLabel, EveryStageAndPlaceIsNamedOnThePlate) {
  ASSERT_NE(pictures.mapFrame.get(), nullptr);
  // A title a letter longer than the longest runs past the plate's border, and is found.
  EXPECT_FALSE(findings("STAGE F10", "Real Battle against Zazuro!").empty());
  for (int i = 0; i < sizeof_storyStages(); i++) {
    const StoryStage* stage = storyStageAt(i);
    char code[24];
    std::snprintf(code, sizeof code, "STAGE %c%02i", 'A' + stage->id / 100 - 1, stage->id % 100);
    for (const std::string& f : findings(code, stage->title)) ADD_FAILURE() << stage->id << " " << stage->title << ": " << f;
  }
  for (int place : {PLACE_SHOP, PLACE_MUSEUM, PLACE_MAKING_OF, PLACE_GAME_CENTER, PLACE_SECOND_ENDING}) {
    ASSERT_NE(mapPlaceTitle(place), nullptr) << place;
    for (const std::string& f : findings(nullptr, mapPlaceTitle(place))) ADD_FAILURE() << mapPlaceTitle(place) << ": " << f;
  }
}

}  // namespace
