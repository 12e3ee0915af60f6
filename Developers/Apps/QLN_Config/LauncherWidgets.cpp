/*
 * Provides the launcher's font setup, its Escape test and its small custom controls. The link
 * caption and the animated picture share one click handler and pass what it does not take to their
 * base class. The animation runs on a toolkit timer that renews itself until the control is
 * destroyed.
 */
#include "LauncherWidgets.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <cstdlib>

// Has to run before any control is made, since controls take over FL_NORMAL_SIZE when they are
// constructed.
void prepareLauncherLook() {
  // The leading character tells the toolkit the face's style: ' ' regular, 'B' bold.
  Fl::set_font(FL_HELVETICA, " DejaVu Sans");
  Fl::set_font(FL_HELVETICA_BOLD, "BDejaVu Sans");
  FL_NORMAL_SIZE = 12;
  Fl::scheme("gtk+");
}

bool closedByEscape() { return Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape; }

namespace {

// Press and release on the control run its callback, as a button does.
int handleClick(Fl_Widget* widget, int event) {
  switch (event) {
    // Taking the press is what makes the toolkit send the matching release to this control.
    case FL_PUSH:
      return 1;
    case FL_RELEASE:
      // Letting go outside the control cancels the click.
      if (Fl::event_inside(widget)) widget->do_callback();
      return 1;
    case FL_ENTER:
      widget->window()->cursor(FL_CURSOR_HAND);
      return 1;
    case FL_LEAVE:
      widget->window()->cursor(FL_CURSOR_DEFAULT);
      return 1;
    default:
      return 0;
  }
}

}  // namespace

AccessLabel::AccessLabel(int x, int y, int w, int h, const char* label) : Fl_Box(x, y, w, h, label) {
  align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
  // Without this flag the '&' would be drawn as it is and test_shortcut would find no access key.
  set_flag(SHORTCUT_LABEL);
}

int AccessLabel::handle(int event) {
  if (event == FL_SHORTCUT && target_ != nullptr && test_shortcut()) {
    target_->take_focus();
    return 1;
  }
  return Fl_Box::handle(event);
}

LinkLabel::LinkLabel(int x, int y, int w, int h, const char* label) : Fl_Box(x, y, w, h, label) {
  labelcolor(fl_rgb_color(0, 64, 192));
}

int LinkLabel::handle(int event) {
  int handled = handleClick(this, event);
  return handled ? handled : Fl_Box::handle(event);
}

void LinkLabel::draw() {
  draw_box();
  fl_font(labelfont(), labelsize());
  fl_color(active_r() ? labelcolor() : fl_inactive(labelcolor()));
  // Centres the text line by its full height, then goes up by the descent: with h 20, font height
  // 14 and descent 3 the baseline is 17 - 3 = 14 below the top. The font must be set first, as
  // these measures are those of the current font.
  const int baseline = y() + (h() + fl_height()) / 2 - fl_descent();
  // The same margin as the toolkit's own captions inside a box.
  const int left = x() + 3;
  fl_draw(label(), left, baseline);
  fl_line(left, baseline + 1, left + (int)fl_width(label()) - 1, baseline + 1);
}

AnimatedPicture::AnimatedPicture(int x, int y, int w, int h, double secondsPerFrame)
    : Fl_Widget(x, y, w, h), secondsPerFrame_(secondsPerFrame) {
  Fl::add_timeout(secondsPerFrame_, nextFrame, this);
}

// A timer still pending would otherwise call nextFrame with a destroyed control.
AnimatedPicture::~AnimatedPicture() { Fl::remove_timeout(nextFrame, this); }

// Keeps the pointer without owning the picture, which must outlive its use here. The frame count
// is a whole division: a strip 55 wide in a control 11 wide has 5 frames. Null gives 0 frames and
// stops the drawing.
void AnimatedPicture::strip(Fl_RGB_Image* frames) {
  strip_ = frames;
  frames_ = frames != nullptr ? frames->w() / w() : 0;
  frame_ = 0;
  redraw();
}

void AnimatedPicture::nextFrame(void* self) {
  auto* picture = static_cast<AnimatedPicture*>(self);
  if (picture->frames_ > 0) {
    picture->frame_ = (picture->frame_ + 1) % picture->frames_;
    picture->redraw();
  }
  // Renewed even without frames, so a strip set later starts moving by itself.
  Fl::repeat_timeout(picture->secondsPerFrame_, nextFrame, self);
}

int AnimatedPicture::handle(int event) {
  int handled = handleClick(this, event);
  return handled ? handled : Fl_Widget::handle(event);
}

void AnimatedPicture::draw() {
  if (strip_ == nullptr || frames_ == 0) return;
  // The offset picks the frame: frame 2 of an 11 wide control starts at column 22 of the strip.
  strip_->draw(x(), y(), w(), h(), frame_ * w(), 0);
}

TextBox::TextBox(int x, int y, int w, int h, std::initializer_list<const char*> lines)
    : Fl_Text_Display(x, y, w, h) {
  std::string text;
  for (auto line = lines.begin(); line != lines.end(); ++line) {
    if (line != lines.begin()) text += '\n';
    text += *line;
  }
  text_.text(text.c_str());
  buffer(&text_);
  textfont(FL_HELVETICA);
  textsize(FL_NORMAL_SIZE);
  // Each box is made to hold its lines, so it has no scroll bars.
  scrollbar_align(FL_ALIGN_CENTER);
}

std::string TextBox::shownText() const {
  // The buffer returns a copy allocated with malloc, which the caller has to free.
  char* text = text_.text();
  std::string copy = text;
  std::free(text);
  return copy;
}
