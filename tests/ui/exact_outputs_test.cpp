// Designs with their exact outputs, computed independently: every command
// of every folder runs on the design as the home screen opens it, through
// the program's own screens and writers, and each output must equal its
// file byte for byte (numbers to the last digit, messages word for word).
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <charconv>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "home/frmHome.h"
#include "model/hydrostatics.h"
#include "plans/screens/frmPrint.h"
#include "support/test_files.h"
#include "ui/screen_fixture.h"
#include "views/screens/frmBird.h"
#include "workbench/screens/frmCrossSec.h"
#include "workbench/screens/frmDrag.h"
#include "workbench/screens/frmWetSur.h"

namespace fs = std::filesystem;
using sw::ui::ScreenId;

namespace {

const fs::path kFixtures = SW_EXACT_FIXTURES_DIR;

std::vector<std::string> FixtureFolders() {
  std::vector<std::string> out;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(kFixtures, ec))
    if (e.is_directory() && fs::exists(e.path() / "commands.json")) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

// The quoted strings of commands.json, in order (the file is a flat list of
// strings without escapes).
std::vector<std::string> Commands(const fs::path& file) {
  const std::string text = swtest::readAll(file);
  std::vector<std::string> out;
  size_t at = 0;
  while ((at = text.find('"', at)) != std::string::npos) {
    const size_t end = text.find('"', at + 1);
    if (end == std::string::npos) break;
    out.push_back(text.substr(at + 1, end - at - 1));
    at = end + 1;
  }
  return out;
}

std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::string item;
  std::istringstream in(s);
  while (std::getline(in, item, sep)) out.push_back(item);
  if (!s.empty() && s.back() == sep) out.push_back("");
  return out;
}

std::string Joined(const std::vector<std::string>& items, char sep) {
  std::string out;
  for (size_t i = 0; i < items.size(); ++i) out += (i ? std::string(1, sep) : "") + items[i];
  return out;
}

// The output file of a command: ":" and "," become "_".
std::string OutputName(std::string command) {
  for (char& c : command)
    if (c == ':' || c == ',') c = '_';
  return command;
}

// "%.9g" of a single, without the C library's locale.
std::string Sig9(float v) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(v), std::chars_format::general, 9);
  return std::string(buf, r.ptr);
}

// A line with its invisible characters spelled out.
std::string Shown(const std::string& line) {
  std::string out;
  for (char c : line) {
    if (c == '\r') out += "\\r";
    else if (c == '\t') out += "\\t";
    else out.push_back(c);
  }
  return out;
}

// Empty when equal; otherwise where the texts part, line by line.
std::string Difference(const std::string& want, const std::string& got) {
  if (want == got) return "";
  const std::vector<std::string> w = Split(want, '\n'), g = Split(got, '\n');
  std::ostringstream out;
  out << "expected " << w.size() << " lines, got " << g.size() << "\n";
  int shown = 0;
  for (size_t i = 0; i < std::max(w.size(), g.size()) && shown < 5; ++i) {
    const std::string* a = i < w.size() ? &w[i] : nullptr;
    const std::string* b = i < g.size() ? &g[i] : nullptr;
    if (a && b && *a == *b) continue;
    // Long lines (rows of the tables) are shown around their first
    // difference.
    size_t from = 0;
    if (a && b) {
      size_t col = 0;
      while (col < a->size() && col < b->size() && (*a)[col] == (*b)[col]) ++col;
      if (col > 60) from = col - 60;
    }
    auto part = [&](const std::string* l) {
      if (!l) return std::string("(none)");
      return (from ? "..." : "") + Shown(l->substr(std::min(from, l->size()), 120));
    };
    out << "  line " << i + 1 << (from ? " from column " + std::to_string(from + 1) : "")
        << "\n    expected: " << part(a) << "\n    got:      " << part(b) << "\n";
    ++shown;
  }
  return out.str();
}

// What a command gave: its output and its messages in the form of the
// expected messages file.
struct Output {
  std::string content;
  std::string messages;  // empty: the command has no messages file
};

// One command's run: the design opened by the home screen's "Open Kayak",
// in a scratch folder of its own that receives the files written.
class Session {
 public:
  explicit Session(const fs::path& design) : folder_("sw_exact_") {
    nav_ = swtest::StartScreens(ds, svc);
    nav_->open(ScreenId::Home);
    auto& home = current<sw::ui::frmHome>();
    svc.dialogs.answers.push_back({true, design.string(), design.filename().string()});
    QTest::mouseClick(home.cmdOpenKayak, Qt::LeftButton);
    EXPECT_EQ(svc.messages.texts(), std::vector<std::string>{}) << "opening " << design;
    svc.messages.shown.clear();
  }
  ~Session() { nav_.reset(); }

  template <class T>
  T& open(ScreenId id) {
    nav_->open(id);
    return current<T>();
  }
  // The screen a click has led to, once the events have run.
  template <class T>
  T& current() {
    QApplication::processEvents();
    auto* s = dynamic_cast<T*>(nav_->current());
    if (s == nullptr) throw std::runtime_error("not on the expected screen");
    s->activateWindow();
    if (!QTest::qWaitForWindowActive(s)) ADD_FAILURE() << "screen never active";
    return *s;
  }
  static void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton);
    QApplication::processEvents();
  }

  // The one file the command wrote, and the messages: "file: " and
  // "message: " lines, or the file's name alone where that is all the
  // expected file lists.
  Output written(bool nameOnly) const {
    Output w;
    const std::vector<std::string> names = folder_.names();
    if (names.size() != 1) {
      w.messages = std::to_string(names.size()) + " files written\n";
      return w;
    }
    w.content = swtest::readAll(folder_.path() / names[0]);
    if (nameOnly) {
      w.messages = names[0] + "\n";
    } else {
      w.messages = "file: " + names[0] + "\n";
      for (const std::string& m : svc.messages.texts()) w.messages += "message: " + m + "\n";
    }
    return w;
  }

  sw::DesignState ds;
  swtest::ScriptedServices svc;

 private:
  swtest::InFreshFolder folder_;
  std::unique_ptr<sw::ui::Navigator> nav_;
};

std::string Text(const QLineEdit* box) { return box->text().toStdString(); }
std::string Text(const QLabel* label) { return label->text().toStdString(); }

// Runs one command on a freshly opened design.
Output RunCommand(const fs::path& design, const std::string& command, bool messagesNameOnly) {
  const std::vector<std::string> arg = Split(command, ':');
  const std::string& what = arg[0];
  Output out;
  auto fromFile = [&](const Session& s) { out = s.written(messagesNameOnly); };

  if (what == "record") {
    Session s(design);
    Session::click(s.current<sw::ui::frmHome>().cmdSaveRecord);
    fromFile(s);
  } else if (what == "volumes") {
    Session s(design);
    sw::ComputeVolumes(s.ds);
    out.content = "rVolume " + Sig9(s.ds.rVolume) + "\nrVolumeBow " + Sig9(s.ds.rVolumeBow) +
                  "\nrVolumeStern " + Sig9(s.ds.rVolumeStern) + "\nrCenterOfBuoyancy " +
                  Sig9(s.ds.rCenterOfBuoyancy) + "\n";
  } else if (what == "table" || what == "values") {
    Session s(design);
    auto& print = s.open<sw::ui::frmPrint>(ScreenId::Print);
    swtest::ScreenFixture::typeAndLeave(print.txtStart, arg[1]);
    swtest::ScreenFixture::typeAndLeave(print.txtStop, arg[2]);
    swtest::ScreenFixture::typeAndLeave(print.txtSkip, arg[3]);
    if (what == "table") {
      sw::ui::OptionButton* layout[] = {print.optDefault, print.optSimpleGrid, print.optTolvern};
      layout[std::stoi(arg[4])]->click();
      print.vsbGridSize->setValue(std::stoi(arg[5]));
      Session::click(print.CmdTableValues);
    } else {
      Session::click(print.cmdValueX_Sec);
    }
    fromFile(s);
  } else if (what == "wetsur" || what == "wetvalues") {
    Session s(design);
    auto& xs = s.open<sw::ui::frmCrossSec>(ScreenId::CrossSec);
    Session::click(xs.cmdWetSur);
    auto& wet = s.current<sw::ui::frmWetSur>();
    if (what == "wetsur") {
      const sw::DesignState& ds = s.ds;
      std::string t = "rWetSurface " + Sig9(ds.rWetSurface) + "\nrWetSurfaceSemiCirc " +
                      Sig9(ds.rWetSurfaceSemiCirc) + "\nrMaxWetGirth " + Sig9(ds.rMaxWetGirth) +
                      "\nrMaxGirthExcess " + Sig9(ds.rMaxGirthExcess) + "\n";
      const int n = static_cast<int>(ds.rWetGirth.ubound());
      t += "n " + std::to_string(n) + "\n";
      for (int i = 1; i <= n; ++i) t += std::to_string(ds.iEnter + i - 1) + " " + Sig9(ds.rWetGirth[i]) + "\n";
      out.content = t;
    } else {
      s.svc.messages.shown.clear();
      Session::click(wet.cmdValuesAtPosition);
      fromFile(s);
    }
  } else if (what == "drag") {
    Session s(design);
    Session::click(s.open<sw::ui::frmCrossSec>(ScreenId::CrossSec).cmdDrag);
    out.content = Text(s.current<sw::ui::frmDrag>().txtGlue) + "\n";
  } else if (what == "halfangles") {
    Session s(design);
    auto& bird = s.open<sw::ui::frmBird>(ScreenId::Bird);
    out.content = Joined({Text(bird.txtLocHalfAngMea), Text(bird.txtHalfAngleEntry),
                          Text(bird.txtLocHalfAngMeaLeave), Text(bird.txtHalfAngleEntryLeave)},
                         '\t') +
                  "\n";
  } else if (what == "range") {
    Session s(design);
    auto& xs = s.open<sw::ui::frmCrossSec>(ScreenId::CrossSec);
    swtest::ScreenFixture::typeAndLeave(xs.txtStart, arg[1]);
    swtest::ScreenFixture::typeAndLeave(xs.txtStop, arg[2]);
    swtest::ScreenFixture::typeAndLeave(xs.txtSkip, arg[3] == "-" ? "" : arg[3]);
    Session::click(xs.cmdRedraw);
    out.content = Text(xs.txtAllWet) + "\n";
  } else if (what == "readouts") {
    // One opening, the stations typed one after another: the labels that
    // only a drawn section writes keep the last station's text.
    Session s(design);
    auto& xs = s.open<sw::ui::frmCrossSec>(ScreenId::CrossSec);
    for (const std::string& p : Split(arg[1], ',')) {
      swtest::ScreenFixture::typeAndLeave(xs.txtPosition, p);
      out.content += Joined({p, Text(xs.lblAreaVal), Text(xs.lblDepthVal), Text(xs.lblSeamHtVal),
                             Text(xs.lblSeamWidthVal), Text(xs.lblWatWidVal), Text(xs.lblDeckHtVal),
                             Text(xs.lblWetSurVal), Text(xs.lblMinWetVal), Text(xs.lblSecCoefVal),
                             Text(xs.lblWaterAng)},
                            '\t') +
                     "\n";
    }
  } else {
    ADD_FAILURE() << "unknown command " << command;
  }
  return out;
}

}  // namespace

TEST(ExactOutputs, FixturesArePresent) {
  ASSERT_TRUE(fs::is_directory(kFixtures)) << kFixtures;
  EXPECT_FALSE(FixtureFolders().empty()) << kFixtures;
}

class ExactOutputs : public ::testing::TestWithParam<std::string> {};

TEST_P(ExactOutputs, EveryCommandWritesItsFile) {
  const fs::path dir = kFixtures / GetParam();
  const std::vector<std::string> commands = Commands(dir / "commands.json");
  ASSERT_FALSE(commands.empty());
  for (const std::string& command : commands) {
    const fs::path expected = dir / OutputName(command);
    const fs::path expectedMessages = dir / (OutputName(command) + ".messages");
    std::string wantMessages;
    if (fs::exists(expectedMessages)) wantMessages = swtest::readAll(expectedMessages);
    const bool nameOnly = !wantMessages.empty() && wantMessages.rfind("file: ", 0) != 0;
    Output got;
    try {
      got = RunCommand(dir / "design", command, nameOnly);
    } catch (const std::exception& e) {
      ADD_FAILURE() << GetParam() << " " << command << ": " << e.what();
      continue;
    }
    const std::string want = swtest::readAll(expected);
    const std::string d = Difference(want, got.content);
    EXPECT_TRUE(d.empty()) << GetParam() << " " << command << "\n" << d;
    if (!wantMessages.empty()) {
      const std::string m = Difference(wantMessages, got.messages);
      EXPECT_TRUE(m.empty()) << GetParam() << " " << command << " messages\n" << m;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ExactOutputs, ::testing::ValuesIn(FixtureFolders()),
                         [](const auto& info) { return info.param; });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ExactOutputs);
