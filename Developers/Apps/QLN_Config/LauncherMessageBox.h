// The launcher's message box: one line of text and an OK button in a modal window. It
// returns at once; the OK button, Return or closing the window hide it again.
#pragma once

#include <FL/Fl_Box.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Return_Button.H>

#include <string>

class LauncherMessageBox : public Fl_Double_Window {
 public:
  LauncherMessageBox();
  // Shows the box centred over owner.
  void showMessage(const Fl_Window& owner, const std::string& title, const std::string& text);

  Fl_Box* message;
  Fl_Return_Button* cmdOK;
};
