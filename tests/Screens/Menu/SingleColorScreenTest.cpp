/*
 * Runs a one-colour overlay above a screen that logs its calls, to check which events reach the
 * lower screen, what removes the overlay and how its alpha blends. Events are queued first and
 * handled by the next `process`, so the log is read after that call.
 */
#include <gtest/gtest.h>

#include "Screens/Menu/SingleColorScreen.h"
#include "Screens/RecordingScreen.h"
#include "support/ManagerFixture.h"

namespace {

class SingleColorScreenTest : public qln_test::ManagerTest {
 protected:
  void pushJoystickButton(int button) {
    SDL_Event e = {};
    e.type = SDL_JOYBUTTONDOWN;
    e.jbutton.type = SDL_JOYBUTTONDOWN;
    e.jbutton.button = static_cast<Uint8>(button);
    e.jbutton.state = SDL_PRESSED;
    // A failed ASSERT returns from this helper only; the calling test runs on.
    ASSERT_EQ(SDL_PushEvent(&e), 0);
  }
  qln_test::CallLog log;
};

TEST_F(SingleColorScreenTest, LiesOverThePictureUntilReturnOrButtonEightAndPassesOtherEventsWhenAsked) {
  const struct {
    bool passEvents;
    bool joystick;
  } cases[] = {{true, false}, {false, true}, {true, true}};
  for (const auto& c : cases) {
    log.clear();
    mgr->addScreen(new qln_test::RecordingScreen("below", &log));
    auto* overlay = new SingleColorScreen(0, 0, 248, 255, c.passEvents);
    mgr->addScreen(overlay);
    pushKey(SDLK_s);
    // Button 3 does not dismiss, so with events passed on the screen below logs two: the key and
    // the button.
    if (c.joystick) pushJoystickButton(3);
    mgr->process();
    EXPECT_EQ(GetPixel(video, 160, 120), SDL_MapRGB(video->format, 0, 0, 248));
    EXPECT_EQ(mgr->getTopScreen(), overlay);
    const long passed = std::count(log.begin(), log.end(), "below:event");
    EXPECT_EQ(passed, c.passEvents ? (c.joystick ? 2 : 1) : 0);

    // Dismissed at once; an event after it in the same frame goes to the screen below.
    if (c.joystick) {
      pushJoystickButton(SingleColorScreen::kDismissButton);
    } else {
      pushKey(SDLK_RETURN);
    }
    // Queued behind the dismissing event. The count of 1 below holds with passing on or off, so
    // the dismissing event itself is never handed down.
    pushKey(SDLK_a);
    log.clear();
    mgr->process();
    ASSERT_EQ(mgr->stack->size(), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "below:event"), 1);
    mgr->removeTopScreen();
  }
}

TEST_F(SingleColorScreenTest, ItsAlphaLetsThePictureBelowShowThrough) {
  // A black base leaves the overlay as the only source of colour.
  struct Black : qln_test::RecordingScreen {
    using RecordingScreen::RecordingScreen;
    void draw(SDL_Surface* target) override { SDL_FillRect(target, nullptr, 0); }
  };
  mgr->addScreen(new Black("below", &log));
  mgr->addScreen(new SingleColorScreen(248, 248, 248, 128, false));
  mgr->process();
  Uint8 r, g, b;
  SDL_GetRGB(GetPixel(video, 10, 10), video->format, &r, &g, &b);
  // 248 * 128 / 255 is about 124; the margin of 8 absorbs rounding in the blend and the pixel
  // format.
  EXPECT_NEAR(r, 124, 8);
  EXPECT_NEAR(g, 124, 8);
  EXPECT_NEAR(b, 124, 8);
}

}  // namespace
