// The reset list: what a run leaves in the modules' shared state is back at its start
// once resetProgramState has run, as the tests and the soak rely on between runs.
#include <gtest/gtest.h>

#include <functional>

#include "Drawing/TextAnimation.h"
#include "ProgramState.h"
#include "Screens/Story/StageScreens.h"
#include "Screens/Story/StoryHelpScreen.h"

namespace {

// The next letter's typing sound plays exactly when the shared count is at a multiple
// of three, as it is at program start.
bool typewriterAtItsStart() {
  TextAnimation t("AB", nullptr, nullptr, 0, 0);
  t.setTypewriterAnimation(1);
  return t.typingSound();
}

TEST(ProgramState, TheResetPutsBackWhatARunLeftInTheSharedState) {
  // Only ever compared, never used.
  static int marker;
  struct Case {
    const char* what;
    std::function<void()> dirty;
    std::function<bool()> atStart;
  } cases[] = {
      {"the way back's transition", [] { backToMapCover = reinterpret_cast<Screen*>(&marker); }, [] { return backToMapCover == nullptr; }},
      {"the help windows opened", [] { StoryHelpScreen::built = 3; }, [] { return StoryHelpScreen::built == 0; }},
      {"the typewriters' sound count",
       [] {
         TextAnimation t("AB", nullptr, nullptr, 0, 0);
         t.setTypewriterAnimation(1);
         t.typingSound();
       },
       typewriterAtItsStart},
      {"the story's manager", [] { screen_manager = reinterpret_cast<ScreenManager*>(&marker); },
       [] { return screen_manager == nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    resetProgramState();
    c.dirty();
    resetProgramState();
    EXPECT_TRUE(c.atStart());
  }
}

}  // namespace
