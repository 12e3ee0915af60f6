// The launcher's real windows on a virtual X server of the test's own: controls are
// pressed with X events, so every press goes through the toolkit as a user's would. The
// programs the launcher starts are stand-ins that record how they were started.
// GoogleTest comes before the X headers, whose macros (None, Bool) it would not survive.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/keysym.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Developers/Apps/QLN_Config/KeyLines.h"
#include "Developers/Apps/QLN_Config/VirtualXServer.h"
#include "Engine/ConfigFile.h"
#include "FormConfig.h"
#include "LauncherSettings.h"
#include "LauncherWidgets.h"

namespace fs = std::filesystem;

// The font library keeps its configuration until the process ends; under the leak
// checker that is not a leak of ours.
const char* const LIBRARY_LEAKS = "leak:libfontconfig.so\n";
// LeakSanitizer finds this hook by its exact name, hence the C linkage. It covers this test
// program only; the launcher started as a process of its own gets the same text through a file.
extern "C" const char* __lsan_default_suppressions() { return LIBRARY_LEAKS; }

namespace {

// A missing file reads as an empty string. Binary mode keeps the "\r\n" line ends that the
// comparisons depend on.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> readLines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The scale here is the number in the file, one more than the item chosen in the window: item 3 is
// "SCALE 4".
std::string eightLines(int scale, const char* fullscreen, const char* language) {
  return "// Scale (Zoom) x1, x2, x3, x4 (1,2,3,4)\r\nSCALE " + std::to_string(scale) +
         "\r\n\r\n// Fullscreen (YES,NO)\r\nFULLSCREEN " + fullscreen +
         "\r\n\r\n// Language (ENGLISH,JAPANESE)\r\nLANGUAGE " + language + "\r\n";
}

// A copy, so that the stand-in records under the name it was installed as.
void installProgram(const std::string& from, const std::string& to) {
  fs::create_directories(fs::path(to).parent_path());
  fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

// Runs the toolkit until done() holds; false when it does not within the time.
bool pumpUntil(const std::function<bool()>& done, double seconds = 5.0) {
  // The condition is tested before the deadline, so one that already holds succeeds at once. The
  // steady clock is not moved by changes of the system time.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    // The short wait matters because some conditions, such as a file appearing or a child ending,
    // send the toolkit no event that would wake it.
    Fl::wait(0.02);
  }
  return true;
}

// The condition never holds, so the full time passes. Tests use this before checking that
// something did not happen.
void pumpFor(double seconds) {
  pumpUntil([] { return false; }, seconds);
}

// Viewable means that the window and all its ancestors are mapped. Window 0 is ruled out first, as
// the server would answer it with an error.
bool viewable(Window window) {
  XWindowAttributes attributes;
  return window != 0 && XGetWindowAttributes(fl_display, window, &attributes) != 0 &&
         attributes.map_state == IsViewable;
}

// shown() is the toolkit's own view; the server is asked as well, because mapping takes effect
// later than the call that requests it.
bool viewable(Fl_Window& window) { return window.shown() && viewable(fl_xid(&window)); }

// Sends a press and its release straight to the window, with x and y relative to it. Nothing has
// reacted when this returns: the toolkit handles the events in a later Fl::wait, so callers must
// pump before they check a result.
void sendClick(Window window, int x, int y) {
  XEvent event = {};
  XButtonEvent& button = event.xbutton;
  button.type = ButtonPress;
  button.display = fl_display;
  button.window = window;
  button.root = DefaultRootWindow(fl_display);
  button.x = x;
  button.y = y;
  button.button = Button1;
  button.same_screen = True;
  XSendEvent(fl_display, window, True, ButtonPressMask, &event);
  button.type = ButtonRelease;
  // The state field describes the buttons just before the event, so button 1 still counts as held
  // in the release.
  button.state = Button1Mask;
  XSendEvent(fl_display, window, True, ButtonReleaseMask, &event);
  XFlush(fl_display);
}

// A press of the mouse button in the middle of the control.
void click(Fl_Widget& widget) {
  // A widget's x() and y() are relative to the window that encloses it, which is also the window
  // the events go to.
  sendClick(fl_xid(widget.window()), widget.x() + widget.w() / 2, widget.y() + widget.h() / 2);
}

void sendKey(Window window, KeySym symbol) {
  XEvent event = {};
  XKeyEvent& key = event.xkey;
  key.type = KeyPress;
  key.display = fl_display;
  key.window = window;
  key.root = DefaultRootWindow(fl_display);
  // Key events carry key codes, not symbols, and the server's key map turns one into the other.
  // The modifier state stays zero, so access keys are sent as plain letters without Alt.
  key.keycode = XKeysymToKeycode(fl_display, symbol);
  key.same_screen = True;
  XSendEvent(fl_display, window, True, KeyPressMask, &event);
  key.type = KeyRelease;
  XSendEvent(fl_display, window, True, KeyReleaseMask, &event);
  XFlush(fl_display);
}

// What a window manager sends when the user closes a window.
void closeWindow(Fl_Window& window) {
  // This is a request that the toolkit may act on, not a forced close, so the window's own closing
  // code runs.
  XEvent event = {};
  XClientMessageEvent& message = event.xclient;
  message.type = ClientMessage;
  message.window = fl_xid(&window);
  message.message_type = XInternAtom(fl_display, "WM_PROTOCOLS", False);
  message.format = 32;
  message.data.l[0] = (long)XInternAtom(fl_display, "WM_DELETE_WINDOW", False);
  // With an empty event mask the server delivers the event to the client that created the window.
  XSendEvent(fl_display, message.window, False, NoEventMask, &event);
  XFlush(fl_display);
}

// The top-level window with this caption, or 0.
Window windowNamed(const char* caption) {
  // Only direct children of the root window are searched. Xlib allocates both the list and each
  // name, so both are freed here, and the name is freed even when it is the one searched for.
  Window root, parent, *children = nullptr;
  unsigned int count = 0;
  Window found = 0;
  if (XQueryTree(fl_display, DefaultRootWindow(fl_display), &root, &parent, &children, &count) == 0) return 0;
  for (unsigned int i = 0; i < count && found == 0; i++) {
    char* name = nullptr;
    if (XFetchName(fl_display, children[i], &name) != 0 && name != nullptr) {
      if (std::string(name) == caption) found = children[i];
      XFree(name);
    }
  }
  if (children != nullptr) XFree(children);
  return found;
}

// Puts a folder in front of PATH while it lives.
class PathInFront {
 public:
  // The old value is copied before setenv runs, because the pointer from getenv need not stay
  // valid after the change.
  explicit PathInFront(const std::string& folder) : old_(std::getenv("PATH") ? std::getenv("PATH") : "") {
    setenv("PATH", (folder + ":" + old_).c_str(), 1);
  }
  ~PathInFront() { setenv("PATH", old_.c_str(), 1); }

 private:
  std::string old_;
};

// All tests of the suite share one X server and one connection, while each test opens its own
// launcher. A test prepares the launcher's folder first, then calls openLauncher, sends events and
// pumps the toolkit until the result shows.
class LauncherWindows : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Runs once before the first test. A failure here is only recorded in up_ and why_, and SetUp
    // then fails each test with that reason.
    server_ = new qln_test::VirtualXServer;
    up_ = server_->start(&why_);
    if (!up_) return;
    // Opening the connection here, instead of leaving it to the toolkit, turns a failure into a
    // message.
    Display* display = XOpenDisplay(server_->display().c_str());
    if (display == nullptr) {
      up_ = false;
      why_ = "no connection to " + server_->display();
      return;
    }
    // The toolkit takes over this connection, so its windows and the events sent by the helpers
    // use the same one.
    fl_open_display(display);
    prepareLauncherLook();
  }

  static void TearDownTestSuite() {
    // The toolkit lets go of the server before it stops.
    if (up_) fl_close_display();
    delete server_;
    server_ = nullptr;
  }

  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so no test touches the toolkit
    // without a display.
    ASSERT_TRUE(up_) << why_;
    // The launcher's folder is not the working folder, as when started from a menu.
    folder_ = (fs::current_path() / "game").string();
    fs::create_directories(folder_);
  }

  void TearDown() override {
    // The windows must go while the connection is still open. The short wait lets the toolkit deal
    // with what their removal leaves behind.
    form_.reset();
    Fl::wait(0.01);
  }

  // Loads the configuration as it is now, so a test must write its file before this call. Returns
  // once both windows are viewable, since events need a window to go to. The reference is valid
  // until TearDown or the next call.
  FormConfig& openLauncher() {
    form_ = std::make_unique<FormConfig>(folder_);
    form_->formLoad();
    EXPECT_TRUE(pumpUntil([&] { return viewable(*form_) && viewable(*form_->formKeyboard2); }));
    return *form_;
  }

  std::string configPath() const { return folder_ + "/qln_config.txt"; }

  static qln_test::VirtualXServer* server_;
  // True only when both the server and the connection are up; it also decides whether there is a
  // display to close at the end.
  static bool up_;
  static std::string why_;
  std::string folder_;
  std::unique_ptr<FormConfig> form_;
};

qln_test::VirtualXServer* LauncherWindows::server_ = nullptr;
bool LauncherWindows::up_ = false;
std::string LauncherWindows::why_;

TEST_F(LauncherWindows, OpeningShowsBothWindowsAndTheFileWithoutWritingIt) {
  // The launcher itself would write comments, capitals and "\r\n", so any rewriting of this text
  // would show in the final comparison.
  const std::string text = "scale 3\nFULLSCREEN YES\nLANGUAGE JAPANESE\n";
  std::ofstream(configPath(), std::ios::binary) << text;
  FormConfig& form = openLauncher();
  EXPECT_STREQ(form.label(), "Quillon: Tileduel - Configuration");
  EXPECT_STREQ(form.formKeyboard2->label(), "Keyboard Controls");
  EXPECT_STREQ(form.comboScale->text(), "3x (960 x 720)");
  EXPECT_TRUE(form.optionFull->value());
  EXPECT_FALSE(form.optionWindowed->value());
  EXPECT_EQ(form.language, "JAPANESE");
  EXPECT_EQ(form.Text1->shownText(),
            "When using Fullscreen: \n- CRT monitors: Set Scaling to 1x.\n- LCD Monitors: Set Scaling to the "
            "nearest \n  native resolution of your monitor.\n\nScaling consumes CPU, and runs faster on \n"
            "Fullscreen.");
  // Leaves time for a late write before the file is compared.
  pumpFor(0.2);
  EXPECT_EQ(readFile(configPath()), text);
}

// The keys a player is told are the keys the game reads.
TEST_F(LauncherWindows, TheKeyWindowNamesWhatTheGameDoesWithEachKey) {
  using namespace qln_test;
  FormKeyboard2& window = *openLauncher().formKeyboard2;
  // Each line is checked against the game's key tables. Comparing the returned names as well
  // catches a line that is missing, added or out of order.
  const std::vector<std::string> player1 = checkWindowLines(0, window.Text1->shownText());
  const std::vector<std::string> player2 = checkWindowLines(1, window.Text2->shownText());
  EXPECT_EQ(player1, (std::vector<std::string>{"S", "A", "Q", "W", "ENTER", "LEFT SHIFT", "ARROW KEYS"}));
  EXPECT_EQ(player2, (std::vector<std::string>{"END", "DELETE", "INSERT", "HOME", "RIGHT CTRL", "RIGHT SHIFT",
                                               "NUMPAD 8/5/4/6"}));
  // The letters that stand in for the arrows.
  EXPECT_NE(window.Text1->shownText().find("(Keys U, J, H, K"), std::string::npos);
  const BoardKeys& p1 = PLAYER1_BOARD_KEYS;
  // checkWindowLines compares MOVE with the four main keys only, so the alternative keys need this
  // check of their own.
  EXPECT_EQ((Keys{p1.upAlt, p1.downAlt, p1.leftAlt, p1.rightAlt}), (Keys{SDLK_u, SDLK_j, SDLK_h, SDLK_k}));
}

TEST_F(LauncherWindows, RunWritesTheFileStartsTheGameAndEnds) {
  installProgram(QLN_STANDIN_PROGRAM, folder_ + "/Quillon");
  ASSERT_TRUE(writeConfigLines(configPath().c_str(), 2, false, "ENGLISH"));
  FormConfig& form = openLauncher();
  click(*form.optionFull);
  // The click must have been handled before Run is pressed, or the old value could be saved.
  ASSERT_TRUE(pumpUntil([&] { return form.optionFull->value() != 0; }));
  // Item 3 is the fourth scale, so the file must say "SCALE 4". The language was not touched and
  // must come through unchanged.
  form.comboScale->value(3);
  click(*form.cmdRun);

  ASSERT_TRUE(pumpUntil([&] { return fs::exists(folder_ + "/Quillon.started"); }));
  EXPECT_EQ(readFile(configPath()), eightLines(4, "YES", "ENGLISH"));
  const std::vector<std::string> started = {folder_, folder_ + "/Quillon"};
  EXPECT_EQ(readLines(folder_ + "/Quillon.started"), started);
  EXPECT_TRUE(pumpUntil([&] { return !form.shown() && !form.formKeyboard2->shown(); }));
}

TEST_F(LauncherWindows, AMissingGameShowsTheMessageAndTheLauncherStaysOpen) {
  FormConfig& form = openLauncher();
  click(*form.cmdRun);
  ASSERT_TRUE(pumpUntil([&] { return viewable(*form.messageBox); }));
  EXPECT_STREQ(form.messageBox->label(), "Quillon - Config");
  EXPECT_STREQ(form.messageBox->message->label(), "Quillon not found!");
  // The settings are written although no game can be started, so saving comes before starting.
  // Without an earlier file they are the defaults.
  EXPECT_EQ(readFile(configPath()), eightLines(1, "NO", "ASK"));

  click(*form.messageBox->cmdOK);
  EXPECT_TRUE(pumpUntil([&] { return !form.messageBox->shown(); }));
  EXPECT_TRUE(viewable(form));
  EXPECT_TRUE(viewable(*form.formKeyboard2));
}

TEST_F(LauncherWindows, SettingsThatCannotBeSavedAreReportedAndTheGameIsNotStarted) {
  installProgram(QLN_STANDIN_PROGRAM, folder_ + "/Quillon");
  // A folder under the file's name cannot be opened for writing, whatever rights the test runs
  // with.
  fs::create_directory(configPath());
  FormConfig& form = openLauncher();
  click(*form.cmdRun);
  ASSERT_TRUE(pumpUntil([&] { return viewable(*form.messageBox); }));
  EXPECT_STREQ(form.messageBox->label(), "Quillon - Config");
  EXPECT_STREQ(form.messageBox->message->label(), "The settings could not be saved in qln_config.txt!");
  // A game started by mistake would need a moment to leave its record, so its absence is checked
  // only after a pause.
  pumpFor(0.3);
  EXPECT_FALSE(fs::exists(folder_ + "/Quillon.started"));
  EXPECT_TRUE(fs::is_directory(configPath()));
  EXPECT_TRUE(viewable(form));
}

TEST_F(LauncherWindows, TheLinksOpenTheirAddressesWithTheDesktopHandler) {
  const std::string bin = (fs::current_path() / "bin").string();
  installProgram(QLN_STANDIN_PROGRAM, bin + "/xdg-open");
  PathInFront path(bin);
  FormConfig& form = openLauncher();
  const std::string record = bin + "/xdg-open.started";
  const struct {
    Fl_Widget* link;
    const char* address;
  } links[] = {{form.Label3, LAUNCHER_FORUM_ADDRESS},
               {form.Label5, LAUNCHER_VERSION_PAGE},
               {form.imgVerLink, LAUNCHER_VERSION_PAGE}};
  for (const auto& link : links) {
    // Without this, the record of the previous link would satisfy the wait at once.
    fs::remove(record);
    click(*link.link);
    ASSERT_TRUE(pumpUntil([&] { return fs::exists(record); })) << link.address;
    // The handler runs in the test's working folder, unlike the game, which is started in the
    // launcher's folder.
    const std::vector<std::string> started = {fs::current_path().string(), "xdg-open", link.address};
    EXPECT_EQ(readLines(record), started);
  }
  EXPECT_TRUE(viewable(form));
  EXPECT_FALSE(fs::exists(configPath()));
}

TEST_F(LauncherWindows, AccessKeysAndClosingTheWindows) {
  FormConfig& form = openLauncher();
  // F and W choose between the two options, while S only moves the focus to the scale list.
  sendKey(fl_xid(&form), XK_f);
  EXPECT_TRUE(pumpUntil([&] { return form.optionFull->value() != 0; }));
  sendKey(fl_xid(&form), XK_w);
  EXPECT_TRUE(pumpUntil([&] { return form.optionWindowed->value() != 0; }));
  sendKey(fl_xid(&form), XK_s);
  EXPECT_TRUE(pumpUntil([&] { return Fl::focus() == form.comboScale; }));

  // The keys window closes alone, and comes back with Game Keys.
  sendKey(fl_xid(form.formKeyboard2.get()), XK_c);
  EXPECT_TRUE(pumpUntil([&] { return !form.formKeyboard2->shown(); }));
  EXPECT_TRUE(viewable(form));
  sendKey(fl_xid(&form), XK_k);
  EXPECT_TRUE(pumpUntil([&] { return viewable(*form.formKeyboard2); }));

  // The toolkit closes a window on Escape unless told otherwise; here the launcher must stay open.
  sendKey(fl_xid(&form), XK_Escape);
  pumpFor(0.2);
  EXPECT_TRUE(viewable(form));
  // Closing the main window ends the launcher with both windows, writing nothing.
  closeWindow(form);
  EXPECT_TRUE(pumpUntil([&] { return !form.shown() && !form.formKeyboard2->shown(); }));
  EXPECT_FALSE(fs::exists(configPath()));
}

// The built program itself, started from another folder: its window opens, Run is pressed
// with its access key, and it writes the file and starts the game beside itself.
TEST_F(LauncherWindows, TheProgramStartsTheGameFromItsOwnFolderAndEnds) {
  installProgram(QLN_LAUNCHER_PROGRAM, folder_ + "/Quillon_config");
  installProgram(QLN_STANDIN_PROGRAM, folder_ + "/Quillon");
  // The launcher is a separate program, so a leak checker in it reads its suppressions from this
  // file, named by its full path.
  std::ofstream("leaks.supp") << LIBRARY_LEAKS;
  std::vector<std::string> environment = {"DISPLAY=" + server_->display(),
                                          "LSAN_OPTIONS=suppressions=" + (fs::current_path() / "leaks.supp").string()};
  for (char** e = environ; *e != nullptr; e++) {
    const std::string variable = *e;
    // The inherited values of the two variables are left out, so that each name occurs once and
    // the test's value is the one that counts.
    if (variable.rfind("DISPLAY=", 0) != 0 && variable.rfind("LSAN_OPTIONS=", 0) != 0) environment.push_back(variable);
  }
  // The pointers are gathered only after the list is complete, because adding a string may move
  // the earlier ones. The closing null marks the end for posix_spawn.
  std::vector<char*> envp;
  for (std::string& e : environment) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string program = folder_ + "/Quillon_config";
  char* argv[] = {program.data(), nullptr};
  pid_t pid;
  // The child inherits the test's working folder, not the launcher's, so it has to find its folder
  // from its own path.
  ASSERT_EQ(posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, envp.data()), 0);

  Window window = 0;
  const bool opened = pumpUntil(
      [&] {
        // The window belongs to another process and has no widget here, so it is looked up on the
        // server by its caption. The result is kept for the key press that follows.
        window = windowNamed("Quillon: Tileduel - Configuration");
        return viewable(window);
      },
      10.0);
  if (opened) sendKey(window, XK_r);
  int status = -1;
  // WNOHANG makes this a poll. The call that returns the pid also collects the child, and
  // pumpUntil then stops, so it is not waited for twice.
  const bool ended = pumpUntil([&] { return waitpid(pid, &status, WNOHANG) == pid; }, 10.0);
  // Ending and collecting a stuck child comes before the assertions, since a failed ASSERT leaves
  // the test at once and the process would stay behind.
  if (!ended) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  ASSERT_TRUE(opened);
  ASSERT_TRUE(ended);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(readFile(configPath()), eightLines(1, "NO", "ASK"));
  // The game runs on its own and may leave its record only after the launcher has ended.
  ASSERT_TRUE(pumpUntil([&] { return fs::exists(folder_ + "/Quillon.started"); }));
  const std::vector<std::string> started = {folder_, folder_ + "/Quillon"};
  EXPECT_EQ(readLines(folder_ + "/Quillon.started"), started);
}

}  // namespace
