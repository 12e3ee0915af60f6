// Screens and effects that write every call the manager makes into a shared log as
// "name:operation", with hooks to act from inside a call.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Screens/Screen.h"
#include "Screens/ScreenEffect.h"
#include "Screens/ScreenManager.h"

namespace qln_test {

using CallLog = std::vector<std::string>;

// Each override writes its log entry before it runs its hook, so whatever the hook causes appears
// after the call it acts in. The log is borrowed and has to outlive the screen.
class RecordingScreen : public Screen {
 public:
  using Hook = std::function<void(RecordingScreen*)>;

  RecordingScreen(const std::string& id, CallLog* log, bool poll = false) : id(id), log(log) {
    // The manager calls handler() without an event for screens that set this flag; events arrive
    // whatever its value.
    pollHandler = poll;
  }

  void gainFocus() override { record("gainFocus"); }
  void lostFocus() override { record("lostFocus"), run(onLostFocus); }
  void start() override { record("start"); }
  void process() override { record("process"), run(onProcess); }
  void draw(SDL_Surface*) override { record("draw"), run(onDraw); }
  void postProcess() override { record("postProcess"), run(onPostProcess); }
  void handler() override { record("poll"), run(onPoll); }
  void handler(SDL_Event* e) override {
    record("event");
    if (onEvent) onEvent(this, e);
  }
  // The screen deletes itself here, after its hook, so neither the manager nor a test may use the
  // pointer once it has been removed. A screen that was not accepted by the stack must be deleted
  // by its creator.
  void removed() override {
    record("removed");
    run(onRemoved);
    delete this;
  }

  std::string id;
  CallLog* log;
  Hook onLostFocus, onProcess, onDraw, onPostProcess, onPoll, onRemoved;
  std::function<void(RecordingScreen*, SDL_Event*)> onEvent;

 private:
  void record(const char* op) { log->push_back(id + ":" + op); }
  void run(const Hook& h) {
    if (h) h(this);
  }
};

class RecordingEffect : public ScreenEffect {
 public:
  RecordingEffect(CallLog* log, int screens, int removeTop, int removeBelow, int frames)
      : log(log), screens(screens), removeTop(removeTop), removeBelow(removeBelow), framesLeft(frames) {}
  ~RecordingEffect() override { log->push_back("effect:deleted"); }

  // Each process() takes one frame off, so an effect made with 2 frames is finished after its
  // second process().
  bool finished() override { return framesLeft <= 0; }
  int removeScreensWhenFinished() override { return removeTop; }
  int removeOtherScreensWhenFinished() override { return removeBelow; }
  int numberOfScreensRequiered() override { return screens; }
  // Takes over the array and frees it, keeping just the ids. The cast requires every screen handed
  // over to be a RecordingScreen.
  void setScreens(Screen** s) override {
    for (int i = 0; i < screens; i++) given.push_back(static_cast<RecordingScreen*>(s[i])->id);
    delete[] s;
  }
  void process() override {
    log->push_back("effect:process");
    framesLeft--;
  }
  void draw(SDL_Surface*) override { log->push_back("effect:draw"); }

  CallLog* log;
  int screens, removeTop, removeBelow, framesLeft;
  std::vector<std::string> given;
};

}  // namespace qln_test
