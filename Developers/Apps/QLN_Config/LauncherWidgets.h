// The launcher's own small controls on top of the toolkit, and the look shared by both
// windows.
#pragma once

#include <FL/Fl_Box.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/Fl_Text_Buffer.H>
#include <FL/Fl_Text_Display.H>
#include <FL/Fl_Widget.H>

#include <initializer_list>
#include <string>

// One free sans-serif face for every control, and the toolkit's scheme.
void prepareLauncherLook();
// True while a window's close callback runs for the Escape key, which closes nothing here.
bool closedByEscape();

// A caption whose access key (the letter after '&') moves the focus to the control it
// names.
class AccessLabel : public Fl_Box {
 public:
  AccessLabel(int x, int y, int w, int h, const char* label);
  void target(Fl_Widget* widget) { target_ = widget; }
  int handle(int event) override;

 private:
  Fl_Widget* target_ = nullptr;
};

// A caption that opens something: link colour, underlined, the hand pointer; a click runs
// the callback. The caption is drawn as it stands ('&' included).
class LinkLabel : public Fl_Box {
 public:
  LinkLabel(int x, int y, int w, int h, const char* label);
  int handle(int event) override;

 protected:
  void draw() override;
};

// A picture strip of frames side by side, each as wide as the control, shown one after
// the other; a click runs the callback. Without a strip it shows nothing.
class AnimatedPicture : public Fl_Widget {
 public:
  AnimatedPicture(int x, int y, int w, int h, double secondsPerFrame);
  ~AnimatedPicture() override;
  void strip(Fl_RGB_Image* frames);
  int frame() const { return frame_; }
  int handle(int event) override;

 protected:
  void draw() override;

 private:
  static void nextFrame(void* self);
  Fl_RGB_Image* strip_ = nullptr;
  int frames_ = 0;
  int frame_ = 0;
  double secondsPerFrame_;
};

// The buffer must outlive the display that shows it, so it is built first.
struct TextBoxBuffer {
  Fl_Text_Buffer text_;
};

// A read-only text box of whole lines.
class TextBox : private TextBoxBuffer, public Fl_Text_Display {
 public:
  TextBox(int x, int y, int w, int h, std::initializer_list<const char*> lines);
  // The text shown, the lines separated by line feeds.
  std::string shownText() const;
};
