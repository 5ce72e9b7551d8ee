#include "model/design_file.h"

#include <cerrno>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

#include "model/formatting.h"
#include "model/hump_dent.h"
#include "model/numeric.h"

namespace sw {

namespace {

constexpr const char* kEol = "\r\n";

// Longest line a number item may take (blanks included) and a text item.
// Real items are a few characters; a longer line is not an item of ours.
constexpr size_t kMaxNumberLength = 256;
constexpr size_t kMaxTextLength = 4096;

// The items from iEnter (3) to iReserved3 (84), in file order, for both
// the writer and the reader. `afterPreferences` runs right after item 34.
template <class Visitor, class After>
void visitItems3To84(DesignState& d, Visitor& v, After afterPreferences) {
  v.i16(d.iEnter);
  v.i16(d.iLeave);
  v.i16(d.iLength);
  v.f32(d.rLocMaxArea);
  v.f32(d.rMaxArea);
  v.f32(d.rAb);
  v.f32(d.rAmb);
  v.f32(d.rAms);
  v.f32(d.rAs);
  v.f32(d.rMaxSeamWidth);
  v.i16(d.iLocMaxSeamWidth);
  v.f32(d.rPb);
  v.f32(d.rPmb);
  v.f32(d.rPms);
  v.f32(d.rPs);
  v.f32(d.rMaxWatWidth);
  v.i16(d.iLocMaxWatWidth);
  v.f32(d.rWb);
  v.f32(d.rWmb);
  v.f32(d.rWms);
  v.f32(d.rWs);
  v.f32(d.rSeamHtBow);
  v.f32(d.rSeamHtLow);
  v.f32(d.rSeamHtStern);
  v.i16(d.iLocLowSeam);
  v.f32(d.rSb);
  v.f32(d.rSmb);
  v.f32(d.rSms);
  v.f32(d.rSs);
  v.i16(d.iLocMaxDepth);
  v.f32(d.rMaxDepth);
  v.f64(d.rPreferences);
  afterPreferences();
  v.f32(d.rReserved7);
  v.f32(d.rRb);
  v.f32(d.rRmb);
  v.f32(d.rRms);
  v.f32(d.rRs);
  v.i16(d.iSideShape);
  v.i16(d.iDeckShape);
  v.i16(d.iHowPeak);
  v.f32(d.rMinKeelWidth);
  v.f32(d.rMinSeamWidth);
  v.f32(d.rFairCircle);
  v.f32(d.rFairCircleWL);
  v.i16(d.iSideWLcp);
  v.i16(d.iSideSLcp);
  v.i16(d.iDeckSLcp);
  v.i16(d.iDeckPeakCP);
  v.i16(d.iDeckSoft);
  v.f32(d.rCSThirdPtHt);
  v.f32(d.rCSThirdPtWidth);
  v.f32(d.rCSTanDeck);
  v.f32(d.rCSTanWater);
  v.f32(d.rCSTanThirdSeam);
  v.f32(d.rCSTanThirdWater);
  v.f32(d.rCSThirdSlope);
  v.i16(d.iHatch1Pos);
  v.f32(d.rHatch1Ht);
  v.f32(d.rHatch1Radius);
  v.f32(d.rHatch1Slope);
  v.i16(d.iHatch2Pos);
  v.f32(d.rHatch2Ht);
  v.f32(d.rHatch2Radius);
  v.f32(d.rHatch2Slope);
  v.i16(d.iHatch3Pos);
  v.f32(d.rHatch3Ht);
  v.f32(d.rHatch3Radius);
  v.f32(d.rHatch3Slope);
  v.i16(d.iStartDoubleDeck);
  v.i16(d.iEndDoubleDeck);
  v.f32(d.rStartDoubleDeckHt);
  v.f32(d.rEndDoubleDeckHt);
  v.f32(d.rMaxWaterAngle);
  v.f32(d.rMaxKeelAngle);
  v.i16(d.iStartHump);
  v.i16(d.iEndHump);
  v.i16(d.iSideConstraint);
  v.f32(d.rATS);
  v.f32(d.rAddAngle);
  v.i16(d.iReserved1);
  v.i16(d.iReserved2);
  v.i16(d.iReserved3);
}

struct Writer {
  std::string out;
  void text(const std::string& s) { out += QuotedItem(s) + kEol; }
  void i16(int16_t v) { out += NumberItem(v) + kEol; }
  void f32(float v) { out += NumberItem(v) + kEol; }
  void f64(double v) { out += NumberItem(v) + kEol; }
};

// The pairs actually held: the count, kept within both arrays.
template <class A, class B>
int heldPairs(int16_t count, const A& a, const B& b) {
  int n = count;
  if (n > a.ubound()) n = a.ubound();
  if (n > b.ubound()) n = b.ubound();
  return n > 0 ? n : 0;
}

// ---- reading

// A text item: the characters between the double quotes, or the line
// itself (without surrounding blanks) when it holds none.
std::string textOfLine(const std::string& s) {
  const size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  if (s[b] == '"') {
    const size_t e = s.find('"', b + 1);
    return s.substr(b + 1, e == std::string::npos ? std::string::npos : e - b - 1);
  }
  const size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

// Lines of at most `limit` characters, ended by LF, CR LF or CR.
class LineSource {
 public:
  explicit LineSource(std::istream& in) : buf_(in.rdbuf()), in_(in) {}

  enum Status { Line, End, TooLong, ReadError };

  Status next(std::string& line, size_t limit) {
    line.clear();
    if (!buf_) return End;
    bool any = false;
    for (;;) {
      int c;
      try {
        c = buf_->sbumpc();
      } catch (...) {
        return ReadError;
      }
      if (c == std::char_traits<char>::eof()) {
        if (in_.bad()) return ReadError;
        return any ? Line : End;
      }
      any = true;
      if (c == '\n') return Line;
      if (c == '\r') {
        if (buf_->sgetc() == '\n') buf_->sbumpc();
        return Line;
      }
      if (line.size() >= limit) return TooLong;
      line.push_back(static_cast<char>(c));
    }
  }

 private:
  std::streambuf* buf_;
  std::istream& in_;
};

struct Reader {
  explicit Reader(std::istream& in) : src(in) {}
  LineSource src;
  DesignReadResult result;
  bool failed() const { return !result.ok(); }

  void fail(DesignReadResult::Kind kind, int code = 0, const std::string& description = {}) {
    if (failed()) return;
    result.kind = kind;
    result.code = code;
    result.description = description;
  }
  void mismatch() { fail(DesignReadResult::OtherError, 13, "Type mismatch"); }
  void overflow() { fail(DesignReadResult::OtherError, 6, "Overflow"); }

  bool line(std::string& s, size_t limit) {
    if (failed()) return false;
    switch (src.next(s, limit)) {
      case LineSource::Line:
        return true;
      case LineSource::End:
        fail(DesignReadResult::EndsEarly);
        return false;
      case LineSource::TooLong:
        mismatch();
        return false;
      case LineSource::ReadError:
        fail(DesignReadResult::OtherError, 57, "Device I/O error");
        return false;
    }
    return false;
  }

  // The line may hold the quotes the writer puts around a text of the
  // longest length read, so a text that was read is read again once saved.
  bool textItem(std::string& out) {
    std::string s;
    if (!line(s, kMaxTextLength + 2)) return false;
    out = textOfLine(s);
    if (out.size() > kMaxTextLength) {
      mismatch();
      return false;
    }
    return true;
  }

  bool number(double& v) {
    std::string s;
    if (!line(s, kMaxNumberLength)) return false;
    if (!parseNumber(s, v) || !std::isfinite(v)) {
      mismatch();
      return false;
    }
    return true;
  }

  void i16(int16_t& field) {
    double v;
    if (!number(v)) return;
    if (!tryCInt(v, field)) overflow();
  }
  void f32(float& field) {
    double v;
    if (!number(v)) return;
    // A value within half a step above the largest single rounds down to
    // it: that is how the writer spells the largest single itself.
    if (std::fabs(v) >= static_cast<double>(FLT_MAX) + 0x1p103) {
      overflow();
      return;
    }
    field = sng(v);
  }
  void f64(double& field) {
    double v;
    if (number(v)) field = v;
  }

  // A point list: its count was just read; a count of 0 keeps the arrays,
  // a negative one cannot size them.
  template <class A, class B>
  void pairs(int16_t count, A& stations, B& values) {
    if (failed() || count == 0) return;
    if (count < 0) {
      fail(DesignReadResult::OtherError, 9, "Subscript out of range");
      return;
    }
    stations.clear();
    values.clear();
    stations.redim(count);
    values.redim(count);
    for (int k = 1; k <= count && !failed(); ++k) {
      i16(stations[k]);
      f32(values[k]);
    }
  }
};

std::string writeFailure(const std::string& path) {
  return "The file " + path + " could not be written. The kayak was not saved.";
}

}  // namespace

std::string QuotedItem(const std::string& s) { return "\"" + s + "\""; }

std::string NumberItem(int16_t v) { return std::to_string(v); }

namespace {

// x with `digits` significant digits in the same layout as numText ("."
// always, "E-05" for an exponent), whatever the locale.
std::string withDigits(double x, int digits) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, digits);
  std::string s(buf, res.ptr);
  for (char& c : s)
    if (c == 'e') c = 'E';
  return s;
}

}  // namespace

std::string NumberItem(float x) {
  // Seven digits do not pin every single down (pi/2 needs eight): add
  // digits until the text reads back to the same value.
  std::string s = numText(x);
  for (int digits = 8; digits <= 9; ++digits) {
    double back = 0;
    if (parseNumber(s, back) && sng(back) == x) break;
    s = withDigits(x, digits);
  }
  return s;
}

std::string NumberItem(double x) {
  std::string s = numText(x);
  for (int digits = 16; digits <= 17; ++digits) {
    double back = 0;
    if (parseNumber(s, back) && back == x) break;
    s = withDigits(x, digits);
  }
  return s;
}

void PackPreferences(DesignState& ds) {
  ds.rPreferences = 0;
  ds.rPreferences = SetDecimalDigit(ds.rPreferences, 1, ds.bBowRight ? 1 : 0);
  ds.rPreferences = SetDecimalDigit(ds.rPreferences, 2, ds.bJumbo ? 1 : 0);
  ds.rPreferences = SetDecimalDigit(ds.rPreferences, 3, ds.bDecimalFeet ? 1 : 0);
}

std::string DesignReadResult::message() const {
  switch (kind) {
    case Ok:
      return {};
    case NotAKayak:
      return "That is not a kayak. It is some other file.";
    case EndsEarly:
      return "That file cannot be opened by this version of the program.";
    case OtherError:
      return "Err " + std::to_string(code) + ". " + description;
  }
  return {};
}

std::string DesignFileText(DesignState& ds) {
  PackPreferences(ds);
  Writer w;
  w.text(ds.sSignature);
  w.text(ds.sKayakName);
  visitItems3To84(ds, w, [] {});
  // Each count written is the number of pairs that follow it.
  const int n = heldPairs(ds.iNumDeckPts, ds.iDeckPos, ds.rDeckHt);
  w.i16(static_cast<int16_t>(n));
  for (int k = 1; k <= n; ++k) {
    w.i16(ds.iDeckPos[k]);
    w.f32(ds.rDeckHt[k]);
  }
  w.i16(ds.iUseCustomKeel);
  const int m = heldPairs(ds.iNumKeelPts, ds.iKeelPos, ds.rKeelDepth);
  w.i16(static_cast<int16_t>(m));
  for (int k = 1; k <= m; ++k) {
    w.i16(ds.iKeelPos[k]);
    w.f32(ds.rKeelDepth[k]);
  }
  return w.out;
}

namespace {

constexpr const char* kTemporaryMark = ".sw-tmp-";

// The designer's words for why a file could not be written.
std::string causeOf(int err) {
  switch (err) {
    case ENAMETOOLONG: return "the file name is too long";
    case ENOSPC:
    case EFBIG:
#ifdef EDQUOT
    case EDQUOT:
#endif
      return "the disk is full";
    case EACCES:
    case EPERM:
    case EROFS: return "the folder cannot be written to";
    case ENOENT:
    case ENOTDIR: return "the folder does not exist";
    case EISDIR: return "a folder has that name";
    default: return "the disk could not write it";
  }
}

void setCause(std::string* cause, int err) {
  if (cause) *cause = causeOf(err);
}

// Most file systems take names of up to 255 bytes; a temporary beside a
// file whose name is near that keeps only the first bytes of it.
constexpr size_t kLongestTemporaryStem = 255 - 20;

// The name of the temporaries of the file `target` without their number:
// `<name>.sw-tmp-`.
std::string temporaryPrefix(const std::filesystem::path& target) {
  return target.filename().string().substr(0, kLongestTemporaryStem) + kTemporaryMark;
}

// The folder of `path`, "." for a bare name.
std::string folderOf(const std::string& path) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  return folder.empty() ? std::string(".") : folder.string();
}

// Removes the temporaries that a save killed part-way left beside `path`:
// `<name>.sw-tmp-<digits>`, this program's own names.
void removeStaleTemporaries(const std::string& path) {
  std::error_code ec;
  const std::string prefix = temporaryPrefix(path);
  std::vector<std::filesystem::path> stale;
  for (std::filesystem::directory_iterator it(folderOf(path), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
    if (name.find_first_not_of("0123456789", prefix.size()) != std::string::npos) continue;
    if (it->is_regular_file(ec)) stale.push_back(it->path());
  }
  for (const auto& p : stale) std::filesystem::remove(p, ec);
}

// Flushes a file or a folder to the disk. A folder that cannot be opened
// for it (some file systems) is not an error of the write.
bool flushToDisk(const std::string& path, bool folder) {
#ifndef _WIN32
  const int fd = ::open(path.c_str(), O_RDONLY | (folder ? O_DIRECTORY : 0));
  if (fd < 0) return folder;
  const bool ok = ::fsync(fd) == 0 || folder;
  return ::close(fd) == 0 && ok;
#else
  (void)path;
  (void)folder;
  return true;
#endif
}

// Creates a temporary file beside `path` under a name no file has yet, so a
// save never overwrites a file of the user's. Null when none can be made.
std::FILE* CreateTemporaryBeside(const std::string& path, std::string& tmp, std::string* cause) {
  static unsigned counter = 0;
  const std::filesystem::path target(path);
  const std::string stem = (target.parent_path() / temporaryPrefix(target)).string();
  for (int attempt = 0; attempt < 100; ++attempt) {
    tmp = stem + std::to_string(++counter);
    // "x": fail rather than open a file that already exists.
    if (std::FILE* f = std::fopen(tmp.c_str(), "wbx")) return f;
    if (errno != EEXIST) break;
  }
  setCause(cause, errno == EEXIST ? 0 : errno);
  tmp.clear();
  return nullptr;
}

}  // namespace

std::string BeginFileReplacing(const std::string& path, std::string* cause) {
  if (path.empty()) {
    setCause(cause, ENOENT);
    return {};
  }
  removeStaleTemporaries(path);
  std::string tmp;
  std::FILE* f = CreateTemporaryBeside(path, tmp, cause);
  if (f && std::fclose(f) != 0) {
    setCause(cause, errno);
    std::remove(tmp.c_str());
    return {};
  }
  return tmp;
}

bool FinishFileReplacing(const std::string& tmp, const std::string& path, bool whole, std::string* cause) {
  errno = 0;
  if (!whole) setCause(cause, ENOSPC);
  if (!whole || !flushToDisk(tmp, false) || std::rename(tmp.c_str(), path.c_str()) != 0) {
    if (whole) setCause(cause, errno);
    std::remove(tmp.c_str());
    return false;
  }
  flushToDisk(folderOf(path), true);
  return true;
}

bool WriteFileReplacing(const std::string& path, const std::string& content, std::string* cause) {
  const std::string tmp = BeginFileReplacing(path, cause);
  if (tmp.empty()) return false;
  std::FILE* f = std::fopen(tmp.c_str(), "wb");
  if (f == nullptr) {
    setCause(cause, errno);
    std::remove(tmp.c_str());
    return false;
  }
  errno = 0;
  bool whole = std::fwrite(content.data(), 1, content.size(), f) == content.size();
  whole = std::fflush(f) == 0 && whole;
  const int writeError = errno;
  whole = std::fclose(f) == 0 && whole;
  if (!whole) {
    setCause(cause, writeError ? writeError : errno);
    std::remove(tmp.c_str());
    return false;
  }
  return FinishFileReplacing(tmp, path, true, cause);
}

std::string UnusedFileName(const std::string& base, const std::string& extension) {
  std::error_code ec;
  std::string name = base + extension;
  for (int n = 2; n < 100000 && std::filesystem::exists(name, ec); ++n)
    name = base + " " + std::to_string(n) + extension;
  return name;
}

bool NameBreaksDesignFile(const std::string& name) {
  return name.find_first_of("\"\r\n") != std::string::npos;
}

bool WriteDesignFile(DesignState& ds, std::string* error) {
  // A name from a file may hold what its line cannot: the name is at fault,
  // not the file.
  if (NameBreaksDesignFile(ds.sKayakName)) {
    if (error)
      *error = "The kayak name contains a double quote (\") or a line break, which a kayak file cannot hold. "
               "The kayak was not saved; use \"Save as...\" to give it another name.";
    return false;
  }
  if (NameBreaksDesignFile(ds.sSignature) || !WriteFileReplacing(ds.sFilePath, DesignFileText(ds))) {
    if (error) *error = writeFailure(ds.sFilePath);
    return false;
  }
  return true;
}

DesignReadResult ReadDesignStream(std::istream& in, const std::string& signature,
                                  DesignState& into) {
  Reader r(in);
  std::string first;
  {
    std::string s;
    switch (r.src.next(s, kMaxTextLength)) {
      case LineSource::End:
        r.fail(DesignReadResult::EndsEarly);
        return r.result;
      case LineSource::TooLong:
        r.fail(DesignReadResult::NotAKayak);
        return r.result;
      case LineSource::ReadError:
        r.fail(DesignReadResult::OtherError, 57, "Device I/O error");
        return r.result;
      case LineSource::Line:
        break;
    }
    first = textOfLine(s);
  }
  if (first != signature) {
    r.fail(DesignReadResult::NotAKayak);
    return r.result;
  }
  std::string name;
  if (!r.textItem(name)) return r.result;
  visitItems3To84(into, r, [&] {
    if (r.failed()) return;
    into.bBowRight = GetDecimalDigit(into.rPreferences, 1) == 1;
    into.bJumbo = GetDecimalDigit(into.rPreferences, 2) == 1;
    into.bDecimalFeet = GetDecimalDigit(into.rPreferences, 3) == 1;
  });
  r.i16(into.iNumDeckPts);
  r.pairs(into.iNumDeckPts, into.iDeckPos, into.rDeckHt);
  r.i16(into.iUseCustomKeel);
  r.i16(into.iNumKeelPts);
  r.pairs(into.iNumKeelPts, into.iKeelPos, into.rKeelDepth);
  if (r.failed()) return r.result;
  into.sKayakName = name;
  return r.result;
}

DesignReadResult ReadDesignFile(const std::string& path, const std::string& signature,
                                DesignState& into) {
  DesignReadResult res;
  std::error_code ec;
  const std::filesystem::path p(path);
  if (!std::filesystem::exists(p, ec)) {
    res.kind = DesignReadResult::OtherError;
    res.code = 53;
    res.description = "File not found";
    return res;
  }
  std::ifstream in;
  if (!std::filesystem::is_directory(p, ec)) in.open(p, std::ios::binary);
  if (!in.is_open()) {
    res.kind = DesignReadResult::OtherError;
    res.code = 75;
    res.description = "Path/File access error";
    return res;
  }
  return ReadDesignStream(in, signature, into);
}

OpenOutcome OpenKayak(DesignState& ds) {
  FileDialogRequest req;
  req.title = "Select a kayak to design";
  req.filter = "All files (*.*)";
  req.initialName = "";
  req.save = false;
  const FileDialogResult chosen = ds.fileDialog().run(req);
  if (!chosen.accepted) {
    ds.msg("User Canceled");
    return OpenOutcome::Cancelled;
  }

  // Everything is read into a copy; the design changes only when the whole
  // file was read.
  DesignState next = ds;
  DesignReadResult res = ReadDesignFile(chosen.filePath, ds.sSignature, next);
  if (res.ok()) {
    // The 16-bit differences taken after the read must fit as well.
    int16_t diff;
    if (!tryCInt(static_cast<double>(next.iEndHump) - next.iStartHump, diff) ||
        !tryCInt(static_cast<double>(next.iLeave) - next.iEnter, diff)) {
      res.kind = DesignReadResult::OtherError;
      res.code = 6;
      res.description = "Overflow";
    }
  }
  if (!res.ok()) {
    ds.msg(res.message());
    return res.kind == DesignReadResult::NotAKayak ? OpenOutcome::NotAKayak : OpenOutcome::Failed;
  }

  ds = std::move(next);
  ds.sFilePath = chosen.filePath;
  ds.iRockerBowAngle = -1;
  ds.iRockerSternAngle = -1;
  ds.bHumpDent = HumpDentRule(ds.iStartHump, ds.iEndHump);
  RefreshDerivedValues(ds);
  return OpenOutcome::Opened;
}

bool SaveKayak(DesignState& ds) {
  std::string error;
  if (!WriteDesignFile(ds, &error)) {
    ds.msg(error);
    return false;
  }
  ds.msg("Kayak parameters (" + ds.sKayakName + ") saved to disk.");
  return true;
}

SaveAsOutcome SaveKayakAs(DesignState& ds) {
  FileDialogRequest req;
  req.title = "Save Using Name of Kayak";
  req.filter = "All files (*.*)";
  req.save = true;
  const FileDialogResult chosen = ds.fileDialog().run(req);
  if (!chosen.accepted) {
    ds.msg("User Canceled");
    return SaveAsOutcome::Cancelled;
  }
  if (NameBreaksDesignFile(chosen.fileTitle)) {
    ds.msg("A kayak name cannot contain a double quote (\") or a line break. "
           "Please choose another name.");
    return SaveAsOutcome::Refused;
  }

  const std::string oldPath = ds.sFilePath, oldName = ds.sKayakName;
  ds.sFilePath = chosen.filePath;
  ds.sKayakName = chosen.fileTitle;
  SaveAsOutcome outcome;
  if (!ds.sKayakName.empty() && ds.sKayakName != "Generic") {
    std::string error;
    if (!WriteDesignFile(ds, &error)) {
      ds.sFilePath = oldPath;
      ds.sKayakName = oldName;
      ds.msg(error);
      return SaveAsOutcome::Failed;
    }
    outcome = SaveAsOutcome::Saved;
  } else {
    SetGenericDefaults(ds);
    RefreshDerivedValues(ds);
    outcome = SaveAsOutcome::GenericRestored;
  }
  ds.iRockerBowAngle = -1;
  ds.iRockerSternAngle = -1;
  return outcome;
}

}  // namespace sw
