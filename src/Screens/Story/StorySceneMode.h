// Scene mode of the world map: a scene script played over the dimmed map. Letterbox
// bars slide in, the story logo drops and the dialogue window rises; the portraits act
// out the script and the dialogue box shows each line under its speaker's name tab; when
// the script ends the screen fades into the stage or the shop, or slides the bars out
// and goes back to the map. The frame's logic runs in step(); draw() only draws.
#pragma once

#include <SDL/SDL.h>

#include <cstdint>
#include <memory>

#include "Drawing/Owned.h"
#include "Drawing/TextAnimation.h"
#include "Screens/Story/StoryMapMode.h"
#include "Story/SceneMode.h"

// What scene mode asks of its screen.
class SceneHost {
 public:
  virtual ~SceneHost() = default;
  // The covering transition into the stage (its boss form for a boss) or the shop.
  virtual void sceneCovers(bool shop) = 0;
  // Answer 0 of a lesson question: the lesson is to start under a covering transition.
  virtual void sceneStartsLesson() = 0;
  virtual bool sceneOnTop() = 0;
  // The map's status bar, moved down by dy while the scene opens and closes.
  virtual void sceneDrawsStatusBar(SDL_Surface* target, int dy) = 0;
};

// The screen's fields scene mode reads and writes.
struct SceneRefs {
  int32_t& mode;
  int32_t& mapState;
  int32_t& frameCounter;
  int32_t& scenePhase;
  int32_t& sceneReturnState;
  int32_t& lastSceneStage;
};

const int STORY_NAME_TABS = 24;

class StorySceneMode {
 public:
  StorySceneMode();
  ~StorySceneMode();
  StorySceneMode(const StorySceneMode&) = delete;
  StorySceneMode& operator=(const StorySceneMode&) = delete;

  // The scene opens from the next frame: `purpose` is the phase it hands over to.
  void start(SceneRefs s, const StorySceneAction* script, int purpose, bool skippable);
  // The logic of a frame's drawing step, before and after its draw.
  void beforeDraw(SceneRefs s, StoryMapMode& map, SceneHost& host);
  void afterDraw(SceneRefs s, SceneHost& host);
  void draw(SDL_Surface* target, SceneRefs s, StoryMapMode& map, SceneHost& host);
  void handleKeys(SceneRefs s, SceneHost& host);
  // The tab of character id chr; NULL for an id without one.
  SDL_Surface* getCharTab(int chr);

  int32_t scenePurpose;
  const StorySceneAction* sceneScript;
  int32_t questionFrames;
  bool skippable;

  // The scene's pictures, which the checks of a frame's drawing tell apart.
  OwnedSurface formatBarTop, formatBarBottom, storyModeBigLogo, sceneDialog, storyTabSkip;
  OwnedSurface tabTalk[STORY_NAME_TABS];
  OwnedSurface imgMapFade, imgMapFadeStatic;

 private:
  void openingCount(SceneRefs s, StoryMapMode& map);
  void openingEnds(SceneRefs s);
  void runningBeforeDraw(SceneHost& host);
  void runningAfterDraw(SceneRefs s, SceneHost& host);
  void closingCount(SceneRefs s);
  void portraitsStep();
  void dialogBeforeDraw();
  void dialogAfterDraw();
  void drawOpening(SDL_Surface* target, int count, StoryMapMode& map, SceneHost& host);
  void startSong();
  void composeStatic(StoryMapMode& map);
  void drawBackdrop(SDL_Surface* target, StoryMapMode& map, int oy, int frameY);
  void drawLayout(SDL_Surface* target, int barTop, int barBottom, int logoY, int windowY);
  void drawSceneChars(SDL_Surface* target);
  void drawSceneDialog(SDL_Surface* target);

  OwnedAnimation animArrow;
  OwnedFont statsFont, largeBlackFont, largeGameFont;
  OwnedFontUTF8 largeJapaneseFont;
  Font* dialogFont;
  FontUTF8* dialogFontUTF8;
  std::unique_ptr<TextAnimation> textAnimation;
  int shakeOffset[STORY_CHARACTER_SLOTS];
  bool shakeLeft[STORY_CHARACTER_SLOTS];
  int skipAlpha;
  int fadeAlpha;
};
