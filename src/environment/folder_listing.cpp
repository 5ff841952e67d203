/*
 * Lists the files of a folder, sorts them, writes a text report of them if wanted and returns them
 * as nested arrays. `GDE_FILE` runs the steps in that order on one vector, so the report and the
 * returned array agree in content and order. The report always goes to the current folder,
 * whichever folder is listed.
 */
#include "environment/folder_listing.h"

#include <algorithm>

#include "common/routine.h"
#include "common/text.h"
#include "environment/program_facts.h"
#include "messages/short_boxes.h"
#include "runtime/system/files.h"

namespace kreto::environment {
namespace {

constexpr char kReportFile[] = "t.txt";
constexpr double kBytesPerMegabyte = 1'000'000;
constexpr int kMegabytesWidth = 12;
constexpr int kMegabytesDecimals = 3;

// Only the beginning of `order` counts, in small letters; any other text leaves the files as they
// were listed. "datum" compares days without the time, so files of one day come in no fixed order.
void sortFiles(std::vector<FileEntry>& files, std::string_view order) {
  if (order.starts_with("naziv")) {
    std::ranges::sort(files, {}, &FileEntry::name);
  } else if (order.starts_with("datum")) {
    std::ranges::sort(files, std::greater(),
                      [](const FileEntry& file) { return file.lastWrite.date; });
  } else if (order.starts_with("size")) {
    std::ranges::sort(files, std::greater(), &FileEntry::size);
  }
}

std::string inMegabytes(std::int64_t bytes) {
  // A megabyte is a million bytes here, and the division is done in floating point: 1,500,000
  // bytes show as 1.500.
  return Number(bytes / kBytesPerMegabyte).text(kMegabytesWidth, kMegabytesDecimals) + " MB";
}

std::string reportOf(const std::string& folder, const std::vector<FileEntry>& files) {
  size_t nameWidth = 0;
  std::int64_t totalSize = 0;
  // The longest name has to be known before the first line is built, so that the dates and sizes
  // stand in columns.
  for (const FileEntry& file : files) {
    nameWidth = std::max(nameWidth, file.name.size());
    totalSize += file.size;
  }

  std::vector<std::string> lines = {"", "  Folder: " + folder,
                                    "  Ukupno: " + std::to_string(files.size()), ""};
  for (const FileEntry& file : files) {
    lines.push_back("  " + padRight(file.name, nameWidth) + " " + file.lastWrite.date.text() + " " +
                    inMegabytes(file.size));
  }
  lines.insert(lines.end(), {" ", "  Svega:" + inMegabytes(totalSize)});
  return join(lines, kCrLf);
}

Array asArray(const std::vector<FileEntry>& files) {
  Array entries;
  for (const FileEntry& file : files) {
    entries.add(Array{file.name, file.size, file.lastWrite.date, file.lastWrite.timeText(),
                      file.attributes});
  }
  return entries;
}

}  // namespace

Opt<Array> GDE_FILE(Opt<std::string> mask, Opt<std::string> folder, Opt<std::string> order,
                    Opt<Number> output) {
  const Routine routine;
  // Done before the listing, so that an old report is not listed among the current folder's files
  // and none is left behind when the listing fails.
  removeFile(kReportFile);
  usePackageDateFormat();

  const std::string location = folder.value_or(GDE_SAM());
  auto files =
      folderExists(location) ? tryListFiles(location + "\\" + mask.value_or("*.*")) : std::nullopt;
  // Reached both when the folder does not exist and when it exists but cannot be listed; the box
  // is the same.
  if (!files) {
    messages::C_GRESKA(location, "* Ne postoji lokacija:");
    return {};
  }

  sortFiles(*files, order.value_or("naziv"));
  // A report that cannot be written only brings up a box; the caller still gets the array.
  if (output.value_or(1) == 1 && !replaceFile(kReportFile, reportOf(location, *files))) {
    messages::C_GRESKA(fullPath(kReportFile), "Nemoguć upis u fajl:");
  }
  return asArray(*files);
}

}  // namespace kreto::environment
