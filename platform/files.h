#pragma once
// Files of the installation folder.
//
// Code names files the way the game's own material does: relative to the
// installation folder, separated by '\' or '/', in any letter case
// ("Data\nimet\d3nimet.div", "kuvat\osat\perä.jpg", "\kuvat\autokauppa.jpg").
// Each component is matched without regard to case (ä/Ä, ö/Ö, å/Å included)
// against what is on disk; components that do not exist yet keep the spelling
// given, so new files can be created through the same names.
//
// Text on disk is Windows-1252 with CR LF line ends; text in memory is UTF-8.
// Faults: a missing file throws Fault 53, a missing folder Fault 76.
#include <cstdint>
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Fault.h"

namespace files {

namespace fs = std::filesystem;

// ---- the installation folder ----------------------------------------------
// Found from the running program's own path (/proc/self/exe): the folder the
// executable lies in, `levelsUp` folders up (the race program lives in Data,
// so it passes 1). Never the current directory.
void initInstallDir(int levelsUp = 0);
// Tests and tools point the programs at another installation folder.
void setInstallDir(const fs::path& dir);
const fs::path& installDir();

// ---- the player's data folder ----------------------------------------------
// What the programs write (options, saves, rosters, the garage, the race
// exchange files, the log) lives in the player's own folder, which stands for
// the installation's `Data`: a design path starting with "Data" resolves there.
// The installation's shipped content of `Data` (the catalogues and lists, the
// `*.txt` files at its top, and the race program `kisa`) is read from the
// installation while the player's folder has no file of that name. Without a
// player's folder (portable mode, tests) "Data" is the installation's own.
void setDataDir(const fs::path& dir);
// The folder that stands for "Data" now.
fs::path dataDir();
// True for a path inside Data (given without the leading "Data") that is the
// installation's shipped content rather than the player's.
bool isShippedContent(std::string_view pathInData);

// ---- names ------------------------------------------------------------------
// Case-insensitive comparison of UTF-8 names, folding ä/Ä, ö/Ö, å/Å too
// (and the other Latin-1 capitals).
bool sameName(std::string_view a, std::string_view b);
// Lower-case fold used by sameName (ASCII and the Latin-1 letters).
std::string foldCase(std::string_view s);
// A name that comes from a file or from the player (a save name, a car name,
// a garage entry) is used only when it is a plain name in its folder: not
// empty, no '\' or '/', not "." or "..", no ".." component, no NUL or ':',
// no control character (DEL included), and at most kMaxNameBytes bytes, so
// that the name with its extensions and the writer's temporary name stays
// within the 255 bytes a file name may have.
inline constexpr std::size_t kMaxNameBytes = 200;
bool isSafeName(std::string_view name);
// Wildcard match with '*' and '?', case-insensitive ("*.car", "*.wav").
bool matchesPattern(std::string_view name, std::string_view pattern);

// ---- resolution --------------------------------------------------------------
// The real path of a design path inside the installation folder. A leading
// separator also means the installation folder; "." components are skipped.
// A ".." component (or a NUL) never resolves: Fault 52.
fs::path resolve(std::string_view designPath);
// The same inside any folder (used by tests and by resolve itself).
fs::path resolveIn(const fs::path& base, std::string_view designPath);
bool exists(std::string_view designPath);
bool isDirectory(std::string_view designPath);
// Files of a folder whose names match the pattern, sorted case-insensitively,
// names only (like a file list box). A missing folder throws Fault 76.
std::vector<std::string> listFiles(std::string_view designDir, std::string_view pattern = "*");
// Sorts names as the folder lists show them: by the case-folded name, then
// byte for byte; each name's key is made once.
void sortNames(std::vector<std::string>& names);

// Removes what an interrupted replacement (see writeBytes) left in a folder:
// hidden ".<name>.XXXXXX" files, after finishing a set of replacements that
// was cut short between its renames (see WriteBatch). Programs call it at
// start for the folders they write. Returns how many were removed; a missing
// folder removes none.
int removeStaleTemporaries(std::string_view designDir);

// ---- encoding ----------------------------------------------------------------
std::string cp1252ToUtf8(std::string_view bytes);
// Characters outside Windows-1252 become '?'; bytes that are not UTF-8 at all
// are kept as they are. The bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D, which
// Windows-1252 leaves undefined, stand for U+0081 .. U+009D both ways.
std::string utf8ToCp1252(std::string_view text);
// True when the UTF-8 text goes to Windows-1252 and back unchanged and holds
// no control character (CR, LF, TAB, ...): it can be written as one line of
// a text file and read back as itself.
bool isOneCp1252Line(std::string_view text);
// Bytes read from disk to UTF-8: text that is already valid UTF-8 and holds
// multi-byte sequences is taken as UTF-8 (a leading byte-order mark dropped),
// anything else as Windows-1252.
std::string decodeText(std::string_view bytes);

// ---- whole-file reads and writes --------------------------------------------
// No file of the installation comes near this; anything larger is not ours.
inline constexpr std::uintmax_t kMaxFileSize = 64u << 20;
// Raw bytes of a regular file. Missing file: Fault 53 (76 when its folder is
// missing); a folder or an unreadable file: Fault 75; a device, a FIFO or a
// socket (never waited on) or a file over kMaxFileSize: Fault 52.
std::string readBytes(const fs::path& path);
// The first `limit` bytes of the file (all of it when shorter), with the same
// checks and faults: what a header check needs, without reading the rest.
std::string readBytes(const fs::path& path, std::size_t limit);
// Lines of a text file, decoded to UTF-8; CR LF, LF and lone CR all end a line.
// A final line without a line end counts; an empty file has no lines.
std::vector<std::string> readLines(const fs::path& path);
// The same split of text already in memory.
std::vector<std::string> splitLines(std::string_view text);
// Writes the lines in Windows-1252, each ended by CR LF. The file is written
// to a temporary name in the same folder and renamed over the old one, so a
// crash or a full disk never leaves a half-written file in its place.
void writeLines(const fs::path& path, const std::vector<std::string>& lines);
// Same replacement rule for raw bytes. A missing folder throws Fault 76, a
// file that cannot be written Fault 75; a replaced file keeps its read and
// write bits within rw-rw-rw- under the umask, and a symbolic link in the
// file's place is replaced, never followed.
void writeBytes(const fs::path& path, std::string_view bytes);
// The fault of a write of `path` that failed with `err` (an errno): a full
// disk (ENOSPC, EDQUOT, or EFBIG: no room for the file) Fault 61 and a folder that takes no writing (EACCES,
// EPERM, EROFS) Fault 70, both naming the folder; anything else Fault 75
// naming the file.
Fault writeFault(const fs::path& path, int err);
// The permissions a replacement of `path` gets: a regular file's read and
// write bits kept, within rw-rw-rw- under the umask (never execute, setuid,
// setgid or sticky); anything else (no file, a link) the usual rw-rw-rw-
// under the umask.
mode_t replacementMode(const fs::path& path);

}  // namespace files
