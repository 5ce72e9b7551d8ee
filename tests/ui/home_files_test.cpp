// The home screen's file buttons ("Open Kayak", "Save", "Save as...") and
// the text-record button, driven through the real widgets with scripted
// file dialogs and message boxes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "home/frmHome.h"
#include "home/screen_registry.h"
#include "model/design_file.h"
#include "platform/navigator.h"
#include "platform/qt_services.h"
#include "support/scripted_services.h"
#include "support/test_files.h"
#include "ui/screen_fixture.h"

using sw::ui::frmHome;
using sw::ui::Navigator;
using sw::ui::ScreenId;
namespace fs = std::filesystem;

namespace {

using swtest::readAll;
using swtest::writeAll;

// One run of the program: a design record, its services and the screens.
struct ProgramRun {
  // Members are destroyed in reverse order, so the record and the services declared before nav
  // outlive the screens that use them. Keep nav last.
  sw::DesignState ds;
  swtest::ScriptedServices svc;
  std::unique_ptr<Navigator> nav;
  ProgramRun() { nav = swtest::StartScreens(ds, svc); }
  // Opens home only when it is not already the current screen, so repeated calls return the same
  // object. Use reopenHome when a new activation is needed, and drop references taken before it.
  frmHome& home() {
    if (!dynamic_cast<frmHome*>(nav->current())) nav->open(ScreenId::Home);
    return *dynamic_cast<frmHome*>(nav->current());
  }
  // Leaves home and comes back: a fresh screen, activated again.
  frmHome& reopenHome() {
    nav->open(ScreenId::Home);
    return *dynamic_cast<frmHome*>(nav->current());
  }
  // Queues one answer for the next file dialog: accepted, with the full path and the bare file
  // name. Each dialog uses up one answer, and a dialog that finds none counts as cancelled.
  void choose(const fs::path& p) {
    svc.dialogs.answers.push_back({true, p.string(), p.filename().string()});
  }
  void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
};

class HomeFiles : public ::testing::Test {
 protected:
  // The old directory is remembered before it is changed, and the program starts only once the new
  // one is in place, so files written by relative name land in dir.
  void SetUp() override {
    previous = fs::current_path();
    dir = swtest::FreshTestFolder("sw_home_files_");
    fs::current_path(dir);
    run = std::make_unique<ProgramRun>();
  }
  // The screens go first, then the process steps out of the folder, and only then is it deleted.
  // Some platforms refuse to remove a directory that is still current.
  void TearDown() override {
    run.reset();
    fs::current_path(previous);
    fs::remove_all(dir);
  }

  // A design file written by the program itself.
  fs::path designFile(const std::string& name, double preferences = 0, int16_t startHump = 0,
                      int16_t endHump = 0) {
    sw::DesignState d;
    sw::StartUpDesign(d);
    d.sKayakName = name;
    d.iStartHump = startHump;
    d.iEndHump = endHump;
    d.iLength = 460;
    d.iLeave = 450;
    d.bBowRight = static_cast<int>(preferences) % 10 == 1;
    d.bJumbo = static_cast<int>(preferences) / 10 % 10 == 1;
    d.bDecimalFeet = static_cast<int>(preferences) / 100 == 1;
    d.sFilePath = (dir / ("file of " + name)).string();
    EXPECT_TRUE(sw::WriteDesignFile(d));
    return d.sFilePath;
  }

  fs::path dir, previous;
  std::unique_ptr<ProgramRun> run;
};

}  // namespace

TEST_F(HomeFiles, FileButtonsWorkFromTheStart) {
  frmHome& h = run->home();
  EXPECT_TRUE(h.cmdOpenKayak->isEnabled());
  EXPECT_TRUE(h.cmdNewKayak->isEnabled());
  EXPECT_TRUE(h.cmdSaveRecord->isEnabled());
  EXPECT_FALSE(h.cmdSaveKayak->isEnabled());  // the name is "Generic"
}

TEST_F(HomeFiles, OpenShowsTheDesignAndSetsButtonsAndPreferences) {
  // 110 means jumbo and decimal feet on, bow right off.
  const fs::path file = designFile("Tern", 110);
  frmHome& h = run->home();
  run->choose(file);
  run->click(h.cmdOpenKayak);
  EXPECT_TRUE(run->svc.messages.shown.empty());
  EXPECT_EQ(h.lblName->text(), "Tern");
  EXPECT_TRUE(h.cmdSaveKayak->isEnabled());
  EXPECT_TRUE(h.cmdGeneric->isEnabled());
  EXPECT_FALSE(h.chkMirror->isChecked());
  EXPECT_TRUE(h.chkJumbo->isChecked());
  EXPECT_TRUE(h.chkDecimalFt->isChecked());
  EXPECT_FALSE(run->ds.bBowRight);
  EXPECT_TRUE(run->ds.bJumbo);
  EXPECT_TRUE(run->ds.bDecimalFeet);
  EXPECT_EQ(run->ds.iLength, 460);
  // The helper never sets this length. It matches iLeave 450 less the default iEnter of 20.
  EXPECT_EQ(run->ds.iWaterlineLength, 430);
  EXPECT_EQ(run->ds.sFilePath, file.string());

  // A second design with every preference off unticks the boxes again.
  run->choose(designFile("Skua", 0));
  run->click(h.cmdOpenKayak);
  EXPECT_EQ(h.lblName->text(), "Skua");
  EXPECT_FALSE(h.chkJumbo->isChecked());
  EXPECT_FALSE(h.chkDecimalFt->isChecked());
  EXPECT_FALSE(run->ds.bJumbo);
}

TEST_F(HomeFiles, CancelledOpenSetsBothButtonsByTheName) {
  frmHome& h = run->home();
  ASSERT_TRUE(h.cmdGeneric->isEnabled());
  run->click(h.cmdOpenKayak);  // no answer queued: the dialog is cancelled
  EXPECT_EQ(run->svc.messages.texts(), std::vector<std::string>{"User Canceled"});
  EXPECT_FALSE(h.cmdSaveKayak->isEnabled());
  EXPECT_FALSE(h.cmdGeneric->isEnabled());
  // Until the next activation, which enables "Restore Generic Kayak Defaults" again.
  EXPECT_TRUE(run->reopenHome().cmdGeneric->isEnabled());

  // The same cancelled dialog, now with a name other than "Generic". Both buttons are switched off
  // by hand first, so finding them enabled proves that the cancelled open set them.
  run->ds.sKayakName = "Gannet";
  frmHome& named = run->reopenHome();
  named.cmdSaveKayak->setEnabled(false);
  named.cmdGeneric->setEnabled(false);
  run->click(named.cmdOpenKayak);
  EXPECT_TRUE(named.cmdSaveKayak->isEnabled());
  EXPECT_TRUE(named.cmdGeneric->isEnabled());
  EXPECT_EQ(named.lblName->text(), "Gannet");
}

TEST_F(HomeFiles, DesignNamedGenericDisablesBothUntilNextActivation) {
  // Another name is put in place first, so that "Generic" on the label can only come from the
  // opened file.
  run->ds.sKayakName = "Gannet";
  frmHome& h = run->reopenHome();
  run->choose(designFile("Generic"));
  run->click(h.cmdOpenKayak);
  EXPECT_EQ(h.lblName->text(), "Generic");
  EXPECT_FALSE(h.cmdSaveKayak->isEnabled());
  EXPECT_FALSE(h.cmdGeneric->isEnabled());
  EXPECT_TRUE(run->reopenHome().cmdGeneric->isEnabled());
}

TEST_F(HomeFiles, FailedOpenKeepsTheDesignAndTheScreen) {
  run->ds.sKayakName = "Gannet";
  run->ds.bJumbo = true;
  frmHome& h = run->reopenHome();
  // The whole record as file text, so that one comparison later shows whether a failed open
  // changed any saved field.
  const std::string before = sw::DesignFileText(run->ds);

  // Ends early: the buttons follow the (unchanged) name.
  writeAll(dir / "short", "\"Bramwel\"\r\n\"Short\"\r\n20\r\n");
  // Disabled by hand to show whether the failed open touches the button. This file starts with a
  // recognised first line but stops after three, and the button is enabled again. The shopping
  // list below fails at once and leaves it disabled.
  h.cmdGeneric->setEnabled(false);
  run->choose(dir / "short");
  run->click(h.cmdOpenKayak);
  EXPECT_EQ(run->svc.messages.texts(),
            std::vector<std::string>{"That file cannot be opened by this version of the program."});
  EXPECT_TRUE(h.cmdGeneric->isEnabled());
  EXPECT_EQ(h.lblName->text(), "Gannet");
  EXPECT_TRUE(h.chkJumbo->isChecked());
  EXPECT_EQ(sw::DesignFileText(run->ds), before);

  // Not a design: nothing at all changes, the buttons included.
  writeAll(dir / "notes", "shopping list\r\n");
  h.cmdGeneric->setEnabled(false);
  // Emptied so that the next comparison sees only the second failure's message.
  run->svc.messages.shown.clear();
  run->choose(dir / "notes");
  run->click(h.cmdOpenKayak);
  EXPECT_EQ(run->svc.messages.texts(),
            std::vector<std::string>{"That is not a kayak. It is some other file."});
  EXPECT_FALSE(h.cmdGeneric->isEnabled());
  EXPECT_EQ(h.lblName->text(), "Gannet");
  EXPECT_EQ(sw::DesignFileText(run->ds), before);
}

TEST_F(HomeFiles, SaveAsThenSaveThenReopenAfterARestart) {
  frmHome& h = run->home();
  run->ds.rMaxArea = 470;
  run->ds.bBowRight = true;
  run->choose(dir / "Kestrel");
  // Saving under a new name both writes the file and renames the kayak in the record and on the
  // label.
  run->click(h.cmdNewKayak);
  EXPECT_TRUE(run->svc.messages.shown.empty());
  EXPECT_EQ(h.lblName->text(), "Kestrel");
  EXPECT_FALSE(h.cmdSaveKayak->isEnabled());  // follows at the next activation
  ASSERT_TRUE(fs::exists(dir / "Kestrel"));

  frmHome& again = run->reopenHome();
  ASSERT_TRUE(again.cmdSaveKayak->isEnabled());
  // Changed after the first save, so the 480 found after the restart proves that the plain save
  // wrote the file again. No dialog answer is queued for it, because it reuses the stored path.
  run->ds.rMaxArea = 480;
  run->click(again.cmdSaveKayak);
  EXPECT_EQ(run->svc.messages.texts(), std::vector<std::string>{"Kayak parameters (Kestrel) saved to disk."});
  const std::string saved = readAll(dir / "Kestrel");

  // A new run of the program opens what the old one saved.
  run = std::make_unique<ProgramRun>();
  // The earlier references h and again belonged to the previous run and must not be used from here
  // on. Only the file on disk carries over.
  frmHome& fresh = run->home();
  EXPECT_EQ(fresh.lblName->text(), "Generic");
  run->choose(dir / "Kestrel");
  run->click(fresh.cmdOpenKayak);
  EXPECT_EQ(fresh.lblName->text(), "Kestrel");
  EXPECT_EQ(run->ds.rMaxArea, 480);
  EXPECT_TRUE(fresh.chkMirror->isChecked());
  EXPECT_EQ(sw::DesignFileText(run->ds), saved);
}

TEST_F(HomeFiles, SaveAsGenericAndRefusedNames) {
  run->ds.sKayakName = "Gannet";
  run->ds.iEnter = 35;
  frmHome& h = run->reopenHome();

  // A double quote in the name is refused with one message that is not the cancel text, and the
  // old name stays. The exact wording is left open.
  run->choose(dir / "Bad\"name");
  run->click(h.cmdNewKayak);
  ASSERT_EQ(run->svc.messages.shown.size(), 1u);
  EXPECT_NE(run->svc.messages.shown[0].text, "User Canceled");
  EXPECT_EQ(h.lblName->text(), "Gannet");
  EXPECT_EQ(run->ds.sKayakName, "Gannet");

  run->svc.messages.shown.clear();
  run->choose(dir / "Generic");
  // Choosing "Generic" restores the defaults instead of saving: iEnter goes from 35 back to 20, no
  // file appears and no message is shown.
  run->click(h.cmdNewKayak);
  EXPECT_TRUE(run->svc.messages.shown.empty());
  EXPECT_EQ(h.lblName->text(), "Generic");
  EXPECT_EQ(run->ds.iEnter, 20);
  EXPECT_FALSE(fs::exists(dir / "Generic"));

  run->click(h.cmdNewKayak);  // cancelled
  EXPECT_EQ(run->svc.messages.texts(), std::vector<std::string>{"User Canceled"});
}

TEST_F(HomeFiles, FailedSaveSaysSo) {
  run->ds.sKayakName = "Gannet";
  // The parent folder does not exist, so the write has to fail. The message must name the path and
  // must not claim success.
  run->ds.sFilePath = (dir / "no such folder" / "Gannet").string();
  frmHome& h = run->reopenHome();
  run->click(h.cmdSaveKayak);
  ASSERT_EQ(run->svc.messages.shown.size(), 1u);
  EXPECT_NE(run->svc.messages.shown[0].text.find(run->ds.sFilePath), std::string::npos);
  EXPECT_EQ(run->svc.messages.shown[0].text.find("saved to disk"), std::string::npos);
}

TEST_F(HomeFiles, TextRecordButtonWritesIntoTheCurrentFolder) {
  frmHome& h = run->home();
  run->click(h.chkMirror);  // ticked, not saved
  ASSERT_TRUE(run->ds.bBowRight);
  run->click(h.cmdSaveRecord);
  EXPECT_EQ(run->svc.messages.texts(),
            std::vector<std::string>{
                "Data on this kayak saved as 261226_0905_Generic. It may be examined with Excel or Word."});
  // Read back through dir, which SetUp made the current directory. The preferences value 1 is bow
  // right alone, taken from the live record although the design was never saved.
  const std::string text = readAll(dir / "261226_0905_Generic");
  EXPECT_NE(text.find("\"Preferences\",1\r\n"), std::string::npos);
}

// The visible hump-dent boxes show the stations of each design put in place,
// at once; clicking into a box and out again, nothing typed, changes nothing.
TEST_F(HomeFiles, HumpBoxesShowEachNewDesignsStationsAtOnce) {
  run->ds.iStartHump = 200;
  run->ds.iEndHump = 236;
  frmHome& h = run->reopenHome();
  h.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&h));
  ASSERT_FALSE(h.txtStartHump->isHidden());
  auto open = [&](const fs::path& file) {
    run->choose(file);
    run->click(h.cmdOpenKayak);
  };
  struct Step {
    const char* what;
    std::function<void()> act;
    const char *start, *end;
    bool dent;
  } steps[] = {
      {"open a design with a dent", [&] { open(designFile("Tern", 0, 150, 170)); }, "150", "170", true},
      {"open a design without one", [&] { open(designFile("Skua")); }, "0", "0", false},
      {"open stations too far apart", [&] { open(designFile("Auk", 0, 90, 140)); }, "90", "140", false},
      {"restore", [&] { run->click(h.cmdGeneric); }, "0", "0", false},
  };
  for (const Step& step : steps) {
    step.act();
    EXPECT_TRUE(run->svc.messages.shown.empty()) << step.what;
    for (int pass = 0; pass < 2; ++pass) {
      EXPECT_EQ(h.txtStartHump->string(), step.start) << step.what;
      EXPECT_EQ(h.txtEndHump->string(), step.end) << step.what;
      EXPECT_EQ(run->ds.iStartHump, std::stoi(step.start)) << step.what;
      EXPECT_EQ(run->ds.iEndHump, std::stoi(step.end)) << step.what;
      EXPECT_EQ(run->ds.bHumpDent, step.dent) << step.what;
      for (sw::ui::EntryBox* box : {h.txtStartHump, h.txtEndHump}) {
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_Tab);
      }
    }
  }
}

namespace {

// Every file under a folder, as paths relative to it.
std::set<std::string> filesUnder(const fs::path& dir) {
  std::set<std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file()) out.insert(fs::relative(e.path(), dir).string());
  return out;
}

// The program's own file dialog, answered by keys: `typed` goes into the
// name box of the next dialog, then Enter or a click on its accept button. A
// dialog still open afterwards is cancelled and a question it asks is
// answered No (both reported), so a test never hangs on them.
struct TypedDialogAnswer {
  bool seen = false;
  bool stayedOpen = false;
  bool asked = false;
  QTimer typer, watcher;
  TypedDialogAnswer(const QString& typed, bool byButton) {
    typer.setInterval(10);
    watcher.setInterval(50);
    QObject::connect(&typer, &QTimer::timeout, [this, typed, byButton] {
      auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (dlg == nullptr) return;
      typer.stop();
      seen = true;
      QObject::connect(dlg, &QDialog::finished, &watcher, &QTimer::stop);
      // The watcher starts once, just before the answer, or on a failed
      // check below, so a failure closes the dialog instead of hanging.
      bool armed = false;
      auto arm = [this, &armed] {
        if (!armed) watcher.start();
        armed = true;
      };
      struct OnExit {
        std::function<void()> run;
        ~OnExit() { run(); }
      } armOnFailure{arm};
      auto* box = dlg->findChild<QLineEdit*>("fileNameEdit");
      ASSERT_NE(box, nullptr);
      auto* buttons = dlg->findChild<QDialogButtonBox*>("buttonBox");
      ASSERT_NE(buttons, nullptr);
      QPushButton* accept = buttons->button(dlg->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                                          : QDialogButtonBox::Open);
      ASSERT_NE(accept, nullptr);
      // Typed as a designer types: into the active dialog's focused box
      // (Qt rewrites an unfocused box from the list's selection).
      QApplication::setActiveWindow(dlg);
      ASSERT_TRUE(QTest::qWaitForWindowActive(dlg));
      box->setFocus();
      ASSERT_TRUE(box->hasFocus());
      QTest::keyClicks(box, typed);
      // Qt lists the typed folder in the background and keeps its button
      // grey until then; a designer waits for it, and so does the test (a
      // slow build can take longer than one keystroke). A button still grey
      // leaves the dialog open, which the test reports.
      static_cast<void>(QTest::qWaitFor([accept] { return accept->isEnabled(); }, 5000));
      arm();
      if (!byButton) {
        QTest::keyClick(box, Qt::Key_Return);
        return;
      }
      QTest::mouseClick(accept, Qt::LeftButton);
    });
    QObject::connect(&watcher, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* question = qobject_cast<QMessageBox*>(modal)) {
        asked = true;
        question->reject();
      } else if (auto* dlg = qobject_cast<QFileDialog*>(modal)) {
        stayedOpen = true;
        dlg->reject();
      }
    });
    typer.start();
  }
};

}  // namespace

// Whatever is typed into the real dialog is one name: the file goes exactly
// where it was typed, or nothing is written and a message says why. Qt's own
// reading takes a name holding a double quote apart.
TEST_F(HomeFiles, TypedNameInTheRealDialogIsOneName) {
  sw::ui::QtFileDialog dialog;
  run->ds.services.fileDialog = &dialog;
  run->ds.sKayakName = "Gannet";
  frmHome& h = run->reopenHome();
  h.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&h));
  fs::create_directory(dir / "odd");
  const std::string refused = "A kayak name cannot contain a double quote (\") or a line break. "
                              "Please choose another name.";
  struct Case {
    std::string typed;  // below the test folder
    std::string savedAs;  // empty: refused
    bool byButton;
  } cases[] = {
      {"odd/quo\"te", "", false},
      {"odd/\"te\"", "", false},
      {"odd/a\"b\" \"c", "", false},
      {"odd/quo\"", "", true},
      {"odd/Plain Tern", "odd/Plain Tern", false},
  };
  for (const Case& c : cases) {
    run->svc.messages.shown.clear();
    const auto before = filesUnder(dir);
    TypedDialogAnswer answer(QString::fromStdString((dir / c.typed).string()), c.byButton);
    run->click(h.cmdNewKayak);
    ASSERT_TRUE(answer.seen) << c.typed;
    EXPECT_FALSE(answer.stayedOpen) << c.typed;
    EXPECT_FALSE(answer.asked) << c.typed;
    auto after = before;
    if (c.savedAs.empty()) {
      EXPECT_EQ(run->svc.messages.texts(), std::vector<std::string>{refused}) << c.typed;
      EXPECT_EQ(h.lblName->text(), "Gannet") << c.typed;
    } else {
      EXPECT_TRUE(run->svc.messages.shown.empty()) << c.typed;
      EXPECT_EQ(run->ds.sFilePath, (dir / c.savedAs).string());
      EXPECT_EQ(h.lblName->text(), QString::fromStdString(fs::path(c.savedAs).filename().string()));
      after.insert(c.savedAs);
    }
    EXPECT_EQ(filesUnder(dir), after) << c.typed;
  }

  // Open reads the file whose whole name was typed, never a piece of it.
  const fs::path quoted = designFile("Quoted");
  fs::rename(quoted, dir / "odd" / "quo\"te");
  fs::copy_file(designFile("Decoy"), dir / "odd" / "te");
  fs::copy_file(dir / "odd" / "te", dir / "te");
  struct OpenCase {
    std::string typed;
    std::string name;     // the design's name afterwards
    std::string message;  // empty: none
    bool byButton;
  } opens[] = {
      {"odd/quo\"te", "Quoted", "", true},
      {"odd/no\"such", "Quoted", "Err 53. File not found", false},
  };
  for (const OpenCase& c : opens) {
    run->svc.messages.shown.clear();
    TypedDialogAnswer answer(QString::fromStdString((dir / c.typed).string()), c.byButton);
    run->click(h.cmdOpenKayak);
    ASSERT_TRUE(answer.seen) << c.typed;
    EXPECT_FALSE(answer.stayedOpen) << c.typed;
    EXPECT_EQ(run->ds.sKayakName, c.name) << c.typed;
    EXPECT_EQ(run->svc.messages.texts(),
              c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message})
        << c.typed;
  }
  EXPECT_EQ(run->ds.sFilePath, (dir / "odd" / "quo\"te").string());
}
