/*
 * Shows a short text in a small modal window that is built once and reused: each call moves it
 * over its owner, replaces title and text, and shows it.
 */
#include "LauncherMessageBox.h"

LauncherMessageBox::LauncherMessageBox() : Fl_Double_Window(300, 100) {
  message = new Fl_Box(10, 14, 280, 34);
  message->align(FL_ALIGN_CENTER | FL_ALIGN_INSIDE | FL_ALIGN_WRAP);
  cmdOK = new Fl_Return_Button(110, 60, 80, 28, "OK");
  cmdOK->callback([](Fl_Widget* button, void*) { button->window()->hide(); });
  end();
  set_modal();
}

void LauncherMessageBox::showMessage(const Fl_Window& owner, const std::string& title, const std::string& text) {
  position(owner.x() + (owner.w() - w()) / 2, owner.y() + (owner.h() - h()) / 2);
  // Title and text are copied because callers may pass temporary strings that are gone while the
  // box is still open.
  copy_label(title.c_str());
  message->copy_label(text.c_str());
  show();
}
