#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kreto::test {

struct HostOptions {
  /// Runs a copy of the program made under this path or file name, in place of the program itself.
  std::string path;
  std::vector<std::string> arguments;
  /// Added to the test's environment; an empty value removes the variable.
  std::map<std::string, std::string> environment;
  /// The current folder; the test's own when empty.
  std::string folder;
  /// Runs this test program as built for the other word size, from a folder of its own that holds
  /// that build's libraries. Only where `otherWordSizeRuns`.
  bool otherWordSize = false;
  /// Runs it on another computer: a Wine prefix with a server of its own, whose drives C: and E:
  /// are this station's, so that the two share files and byte-range locks but no handle. Such a
  /// host hears nothing from `writeLine`, and `kill` waits for its end.
  bool otherWorkstation = false;
};

/// Whether this machine runs the test programs of the other word size too.
bool otherWordSizeRuns();

/// A second process. It is ended, if it still runs, with this object.
class Host {
 public:
  /// `program` is the name of a `HOST_PROGRAM`, or the path of any .EXE.
  explicit Host(const std::string& program, const HostOptions& options = {});
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  /// Waits for the next line of its standard output.
  std::string readLine();
  void writeLine(const std::string& line);
  /// All that it has written so far, with "\n" for line ends.
  std::string output() const;
  std::string errors() const;

  /// Waits for its end and gives the exit code.
  int wait();
  bool running() const;
  void kill();
  unsigned long id() const { return id_; }

 private:
  std::string name_;
  std::string outputPath_;
  std::string errorsPath_;
  /// Where the exit code of a host on another workstation comes, as Windows does not see its end.
  std::string endPath_;
  std::size_t consumed_ = 0;
  void* input_ = nullptr;
  void* process_ = nullptr;
  unsigned long id_ = 0;
};

/// Makes a program file that plays the role whoever starts it, for the library to start.
void installHost(const std::string& role, const std::string& path);

/// Inside a `HOST_PROGRAM`: its arguments, and the other ends of `readLine` and `writeLine`.
const std::vector<std::string>& hostArguments();
void tellTest(const std::string& line);
std::string hearTest();

/// For `main`: plays the role that this process was started in. False when it has none.
bool playHostRole(int argumentCount, char** arguments);
bool registerHostRole(const char* role, void (*program)());

}  // namespace kreto::test

/// Defines what the test program does when `Host("name")` starts it. The exit code is 0, or 1 after
/// a failed expectation; `std::exit` gives any other.
#define HOST_PROGRAM(name)                                                                        \
  static void hostProgram_##name();                                                               \
  static const bool hostRole_##name = ::kreto::test::registerHostRole(#name, hostProgram_##name); \
  static void hostProgram_##name()
