#include "support/design_file_check.h"

#include <cmath>
#include <fstream>
#include <initializer_list>
#include <sstream>

#include "model/design_file.h"
#include "model/design_state.h"
#include "support/scripted_services.h"

namespace swtest {

namespace {

// The design open before the file: the Generic design with its own deck
// points and two keel points, so a refused file has lists to disturb.
void previousDesign(sw::DesignState& ds) {
  sw::StartUpDesign(ds);
  ds.sKayakName = "Previous";
  ds.sFilePath = "previous";
  ds.iUseCustomKeel = 1;
  ds.iNumKeelPts = 2;
  ds.iKeelPos.redim(2);
  ds.rKeelDepth.redim(2);
  ds.iKeelPos[1] = 60;
  ds.rKeelDepth[1] = 4.75f;
  ds.iKeelPos[2] = 300;
  ds.rKeelDepth[2] = 13.5f;
  ds.iMultiSkip = 17;  // remembered, not in the file
}

template <class A>
bool allFinite(const A& a) {
  for (int k = 1; k <= a.ubound(); ++k)
    if (!std::isfinite(a[k])) return false;
  return true;
}

std::string checkOpened(sw::DesignState& ds) {
  if (ds.iNumDeckPts > ds.iDeckPos.ubound() || ds.iNumDeckPts > ds.rDeckHt.ubound())
    return "deck point count beyond its arrays";
  if (ds.iNumKeelPts > ds.iKeelPos.ubound() || ds.iNumKeelPts > ds.rKeelDepth.ubound())
    return "keel point count beyond its arrays";
  if (ds.iNumDeckPts < 0 || ds.iNumKeelPts < 0) return "negative point count";
  if (!allFinite(ds.rDeckHt) || !allFinite(ds.rKeelDepth)) return "a point that is not a number";
  // A volume beyond the largest single is infinite and its readouts say
  // "NA"; it is never NaN, and the centre of buoyancy is always a number.
  for (float v : {ds.rVolume, ds.rVolumeBow, ds.rVolumeStern})
    if (std::isnan(v)) return "a volume that is not a number";
  if (!std::isfinite(ds.rCenterOfBuoyancy)) return "centre of buoyancy not finite";
  // Saving what was opened and reading it back gives the same file: every
  // stored single was finite and within range (the reader refuses others).
  // A name read from a line without quotes may hold one; "Save" refuses
  // such a name and says so, so the rest is compared under another name.
  sw::DesignState named = ds;
  if (sw::NameBreaksDesignFile(named.sKayakName)) named.sKayakName = "Renamed";
  const std::string saved = sw::DesignFileText(named);
  sw::DesignState again = named;
  std::istringstream in(saved);
  const sw::DesignReadResult res = sw::ReadDesignStream(in, named.sSignature, again);
  if (!res.ok()) return "the opened design does not read back once saved: " + res.message();
  if (sw::DesignFileText(again) != saved) return "the opened design reads back different";
  return {};
}

}  // namespace

std::string CheckDesignFileOpen(const std::string& bytes, const std::string& scratchFile) {
  {
    std::ofstream out(scratchFile, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) return "cannot write the scratch file " + scratchFile;
  }
  sw::DesignState ds;
  ScriptedServices svc;
  svc.install(ds);
  previousDesign(ds);
  const sw::DesignState before = ds;

  sw::FileDialogResult chosen;
  chosen.accepted = true;
  chosen.filePath = scratchFile;
  chosen.fileTitle = "candidate";
  svc.dialogs.answers.push_back(chosen);
  const sw::OpenOutcome out = sw::OpenKayak(ds);

  if (out == sw::OpenOutcome::Opened) {
    if (!svc.messages.shown.empty()) return "a message after a successful open";
    return checkOpened(ds);
  }
  if (out == sw::OpenOutcome::Cancelled) return "the dialog's answer was not taken";
  if (svc.messages.shown.size() != 1) return "a refused file without exactly one message";
  if (!(ds == before)) return "a refused file changed the open design";
  return {};
}

}  // namespace swtest
