// The program's printer output through a real CUPS: a cupsd of the test's own, started in a temporary
// folder, with PDF queues whose device is a file in that folder.

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "pictures/text_pages.h"
#include "platform/printing/child_process.h"
#include "platform/printing/spooler_printer.h"
#include "tests/charts/chart_families.h"
#include "tests/e2e/program_run.h"
#include "tests/support/environment_variable.h"
#include "tests/support/temp_folder.h"
#include "tools/writer/family_writer.h"

namespace gorven::test {
namespace {

using test::TempFolder;

// cups-filters' PDF printer: its jobs leave the filters as PDF, which a file: device writes as it is.
constexpr const char* kPdfPpd = "/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd";
constexpr auto kPatience = std::chrono::seconds(60);

bool isExecutable(const std::string& path) { return access(path.c_str(), X_OK) == 0; }

// The program's path on PATH or in the administrator's folders, where cupsd and lpadmin lie; empty when
// it is not installed.
std::string findProgram(const std::string& name) {
  const char* searchPath = std::getenv("PATH");
  std::stringstream folders(std::string(searchPath != nullptr ? searchPath : "") + ":/usr/sbin:/sbin");
  for (std::string folder; std::getline(folders, folder, ':');) {
    std::string path = folder;
    path.append("/").append(name);
    if (!folder.empty() && isExecutable(path)) return path;
  }
  return "";
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The golden printer file's bytes: "<XX>" is the byte XX, each line end CR LF.
std::string goldenPrinterBytes(const std::string& name) {
  const std::string text = readFile(std::string(GORVEN_SOURCE_DIR) + "/tests/charts/golden/" + name);
  std::string bytes;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') {
      bytes += "\r\n";
    } else if (text[i] == '<' && i + 3 < text.size() && text[i + 3] == '>') {
      bytes += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 3;
    } else {
      bytes += text[i];
    }
  }
  return bytes;
}

// A cupsd of the test's own. Its configuration, spool, cache, state, logs and socket lie in a temporary
// folder; it listens on that socket only, lets every local client do everything, and may write to file:
// devices. Nothing of the machine's spooler is read or changed: the machine's cupsd, if there is one, is
// not involved, since every client of this one reaches it through CUPS_SERVER. Run as root, cupsd runs its
// filters as the user lp, so the folder is open for passing through and cupsd sets its own folders'
// owners; run as another user, everything runs as that user.
class PrivateSpooler {
 public:
  // "@" stands for the folder's path, which ends in "/".
  static constexpr const char* kCupsdConf = R"(Listen @cups.sock
LogLevel info
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
)";
  static constexpr const char* kCupsFilesConf = R"(ServerRoot @etc
CacheDir @cache
StateDir @state
RequestRoot @spool
ErrorLog @error_log
AccessLog @access_log
PageLog @page_log
Printcap @printcap
FileDevice Yes
)";

  // Empty when cupsd runs and answers; otherwise what went wrong.
  std::string start(const std::string& cupsd) {
    chmod(folder_.path().c_str(), 0711);
    for (const char* sub : {"etc", "cache", "state", "spool", "out"}) {
      std::filesystem::create_directory(folder_.path() + sub);
    }
    folder_.write("etc/cupsd.conf", inFolder(kCupsdConf));
    folder_.write("etc/cups-files.conf", inFolder(kCupsFilesConf));
    const std::string& f = folder_.path();
    daemon_ = fork();
    if (daemon_ < 0) return "cannot fork";
    if (daemon_ == 0) {
      // The daemon ends with the test, however the test ends.
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      const int out = open((f + "cupsd.out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      dup2(out, STDOUT_FILENO);
      dup2(out, STDERR_FILENO);
      execl(cupsd.c_str(), "cupsd", "-f", "-c", (f + "etc/cupsd.conf").c_str(), "-s",
            (f + "etc/cups-files.conf").c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < deadline) {
      int status = 0;
      if (waitpid(daemon_, &status, WNOHANG) == daemon_) {
        daemon_ = -1;
        return "cupsd ended at once:\n" + readFile(f + "cupsd.out") + readFile(f + "error_log");
      }
      if (runChildProcess({"lpstat", "-r"}).output.starts_with("scheduler is running")) return "";
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return "cupsd did not answer in time:\n" + readFile(f + "error_log");
  }

  ~PrivateSpooler() {
    if (daemon_ <= 0) return;
    kill(daemon_, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (waitpid(daemon_, nullptr, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        kill(daemon_, SIGKILL);
        waitpid(daemon_, nullptr, 0);
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }

  std::string socket() const { return folder_.path() + "cups.sock"; }
  std::string inFolder(std::string text) const {
    for (size_t at; (at = text.find('@')) != std::string::npos;) text.replace(at, 1, folder_.path());
    return text;
  }
  std::string path(const std::string& name) const { return folder_.path() + name; }
  std::string log() const { return readFile(folder_.path() + "error_log"); }

 private:
  TempFolder folder_;
  pid_t daemon_ = -1;
};

// A printer on a loopback port, as a queue's socket:// device reaches it: it takes one connection and keeps
// every byte until the spooler closes it.
class SocketPrinter {
 public:
  SocketPrinter() {
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(listener_, 1) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      return;
    }
    port_ = ntohs(address.sin_port);
    receiver_ = std::thread([this] { receive(); });
  }
  ~SocketPrinter() {
    if (receiver_.joinable()) receiver_.join();
    close(listener_);
  }
  SocketPrinter(const SocketPrinter&) = delete;
  SocketPrinter& operator=(const SocketPrinter&) = delete;

  int port() const { return port_; }
  // The bytes of the connection, once it has ended (or the patience has run out).
  const std::string& bytes() {
    if (receiver_.joinable()) receiver_.join();
    return bytes_;
  }

 private:
  // Waits for `fd` to be readable until the deadline.
  static bool readable(int fd, std::chrono::steady_clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd waiting{fd, POLLIN, 0};
    return left.count() > 0 && poll(&waiting, 1, static_cast<int>(left.count())) == 1;
  }
  void receive() {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    if (!readable(listener_, deadline)) return;
    const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    char chunk[4096];
    ssize_t n;
    while (connection >= 0 && readable(connection, deadline) &&
           (n = read(connection, chunk, sizeof chunk)) > 0) {
      bytes_.append(chunk, static_cast<size_t>(n));
    }
    if (connection >= 0) close(connection);
  }

  int listener_ = -1;
  int port_ = 0;
  std::thread receiver_;
  std::string bytes_;
};

// pdftotext's text of one page of a PDF.
std::string pageText(const std::string& pdf, int page) {
  const std::string number = std::to_string(page);
  return runChildProcess({"pdftotext", "-layout", "-f", number, "-l", number, pdf, "-"}).output;
}

// The text with each run of blanks taken as one: pdftotext guesses the blanks between the words of a line
// from where they stand.
std::string blanksTogether(const std::string& text) {
  std::string result;
  for (char c : text) {
    if (c != ' ' || result.empty() || result.back() != ' ') result += c;
  }
  return result;
}

// The share of the page's height that the words of page `page` span, from the top of the highest to the
// bottom of the lowest, as pdftotext -bbox finds the words (its page and word elements carry their
// measures as attributes).
double heightSpanned(const std::string& pdf, int page) {
  const std::string number = std::to_string(page);
  const std::string boxes =
      runChildProcess({"pdftotext", "-bbox", "-f", number, "-l", number, pdf, "-"}, -1, kPatience, SIZE_MAX)
          .output;
  const auto valuesOf = [&](const std::string& name) {
    std::vector<double> values;
    const std::string key = " " + name + "=\"";
    for (size_t at = boxes.find(key); at != std::string::npos; at = boxes.find(key, at + 1)) {
      values.push_back(std::stod(boxes.substr(at + key.size())));
    }
    return values;
  };
  const std::vector<double> tops = valuesOf("yMin"), bottoms = valuesOf("yMax"), heights = valuesOf("height");
  if (tops.empty() || heights.empty()) return 0;
  return (*std::max_element(bottoms.begin(), bottoms.end()) - *std::min_element(tops.begin(), tops.end())) /
         heights.front();
}

// The two papers a chart page must fit, how pdfinfo names their size, and how PAPERSIZE names them for a
// system whose paper is the queue's.
const struct QueuePaper {
  const char* name;
  const char* pdfSize;
  const char* systemName;
} kPapers[] = {{"Letter", "612 x 792 pts (letter)", "letter"}, {"A4", "595 x 842 pts (A4)", "a4"}};

class RealSpoolerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const bool inCi = std::getenv("CI") != nullptr;
    const std::string cupsd = findProgram("cupsd");
    if (cupsd.empty() && !inCi) {
      GTEST_SKIP() << "cupsd is not installed, so printing through a real spooler is not tried; "
                      ".ci/install-packages installs it (cups, cups-filters, poppler-utils)";
    }
    std::string missing;
    for (const char* program : {"cupsd", "lpadmin", "lpstat", "lp", "lpoptions", "pdfinfo", "pdftotext"}) {
      if (findProgram(program).empty()) missing += std::string(" ") + program;
    }
    if (!std::filesystem::exists(kPdfPpd)) missing += std::string(" ") + kPdfPpd;
    ASSERT_TRUE(missing.empty()) << "the real-spooler test cannot run; missing:" << missing
                                 << " (.ci/install-packages installs them)";
    lpadmin_ = findProgram("lpadmin");
    const std::string failure = spooler_.start(cupsd);
    ASSERT_TRUE(failure.empty()) << "cannot start a private cupsd: " << failure;
  }

  // Adds a queue whose jobs go to the device `uri`.
  void addQueue(const std::string& name, const std::string& uri, std::vector<std::string> options) {
    std::vector<std::string> arguments = {lpadmin_, "-p", name, "-E", "-v", uri};
    arguments.insert(arguments.end(), options.begin(), options.end());
    const ChildProcessResult run = runChildProcess(arguments);
    ASSERT_TRUE(run.succeeded) << "lpadmin: " << run.errors;
  }

  // Runs the program on the pedigree of six generations: a new index of RIN 1, the Ahnentafel chart to
  // the printer, quit, erase the index. Returns the exit status.
  int printAhnentafelChart() {
    TempFolder work;
    std::filesystem::create_directory(work.path() + "data");
    writer::Family family;
    EXPECT_TRUE(writer::parseFamily(test::pedigreeFamily(6), &family).ok());
    EXPECT_TRUE(writer::writeDatabase(family, work.path() + "data/").ok());
    const test::ProgramResult result = test::runWithInput(work.path(), "data\n\nA\nP\nQ\nE\n");
    EXPECT_EQ(result.errors, "");
    return result.exitStatus;
  }

  // Adds a PDF queue named for `paper`, whose jobs go to a file of that name.
  std::string addPdfQueue(const QueuePaper& paper);

  // The path of the PDF that the queue has written, once the spooler has no job left; empty when that
  // did not happen in time.
  std::string waitForPdf(const std::string& queue) {
    std::string pdf = spooler_.path("out/" + queue + ".pdf");
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < deadline) {
      std::error_code error;
      const auto size = std::filesystem::file_size(pdf, error);
      if (!error && size > 0 && runChildProcess({"lpstat", "-o"}).output.empty()) return pdf;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return "";
  }

  // The children reach the private spooler only, whatever the user has chosen: no LPDEST or PRINTER,
  // and a home without the user's own lpoptions.
  TempFolder homeFolder_;
  EnvironmentVariable lpdest_{"LPDEST", nullptr};
  EnvironmentVariable printer_{"PRINTER", nullptr};
  EnvironmentVariable home_{"HOME", homeFolder_.path().c_str()};
  PrivateSpooler spooler_;
  EnvironmentVariable server_{"CUPS_SERVER", spooler_.socket().c_str()};
  std::string lpadmin_;
};

std::map<std::string, std::string> pdfInfo(const std::string& pdf) {
  std::map<std::string, std::string> info;
  std::stringstream lines(runChildProcess({"pdfinfo", "-enc", "UTF-8", pdf}).output);
  for (std::string line; std::getline(lines, line);) {
    const size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    const size_t value = line.find_first_not_of(' ', colon + 1);
    info[line.substr(0, colon)] = value == std::string::npos ? "" : line.substr(value);
  }
  return info;
}

TEST_F(RealSpoolerTest, AThreePageChartPrintsOnThreeSheetsOfLetterAndOfA4) {
  const std::string kTitle = "GORVEN Ahnentafel chart of BRANT, Tobias Ansel";
  for (const QueuePaper& paper : kPapers) {
    const std::string queue = addPdfQueue(paper);
    EnvironmentVariable systemPaper("PAPERSIZE", paper.systemName);
    // The default destination, chosen as a user would, on the spooler's side.
    ASSERT_TRUE(runChildProcess({lpadmin_, "-d", queue}).succeeded);
    ASSERT_EQ(printAhnentafelChart(), 0) << queue;
    const std::string pdf = waitForPdf(queue);
    ASSERT_FALSE(pdf.empty()) << queue << ": no PDF in time\n" << spooler_.log();
    std::map<std::string, std::string> info = pdfInfo(pdf);
    EXPECT_EQ(info["Pages"], "3") << queue;
    EXPECT_EQ(info["Page size"], paper.pdfSize) << queue;
    EXPECT_EQ(info["Title"], kTitle) << queue;
    // The text is real text, each page's lines where the chart put them.
    const std::string first = pageText(pdf, 1);
    EXPECT_NE(first.find("AHNENTAFEL CHART"), std::string::npos) << queue << ":\n" << first;
    EXPECT_EQ(first.find("Page"), std::string::npos) << queue;
    for (int page : {2, 3}) {
      const std::string text = blanksTogether(pageText(pdf, page));
      EXPECT_NE(text.find(" Page " + std::to_string(page) + "\n"), std::string::npos)
          << queue << " page " << page << ":\n"
          << text;
    }
    EXPECT_NE(pageText(pdf, 3).find("THE END"), std::string::npos) << queue;
    // A full page's lines fill the sheet from top to bottom, but for the margins and the header's two
    // empty lines.
    EXPECT_GT(heightSpanned(pdf, 2), 0.8) << queue;
    // The spooler counts the job's three pages and knows the job by its title.
    const std::string log = readFile(spooler_.path("page_log"));
    const size_t start = log.find(queue + " ");
    ASSERT_NE(start, std::string::npos) << log;
    const std::string entry = log.substr(start, log.find('\n', start) - start);
    EXPECT_NE(entry.find(" total 3 "), std::string::npos) << entry;
    EXPECT_NE(entry.find(" " + kTitle + " "), std::string::npos) << entry;
  }
}

// The longest page a chart can make has 87 lines (27 generation headings of two lines each on an
// Ahnentafel page); a line longer than 80 characters stays whole, its sheet set in the size that fits it.
TEST_F(RealSpoolerTest, TheLongestChartPageFitsOnOneSheetAndALongLineStaysWhole) {
  std::string page = std::string(100, 'x') + "\r\n";
  for (int line = 2; line <= 87; ++line) page += "line " + std::to_string(line) + "\r\n";
  for (const QueuePaper& paper : kPapers) {
    const std::string queue = addPdfQueue(paper);
    EnvironmentVariable systemPaper("PAPERSIZE", paper.systemName);
    const TextPagesTypesetter typesetter;
    std::unique_ptr<Printer> printer = makeSpoolerPrinter({queue, PrinterMode::kText}, typesetter);
    const Status ready = printer->checkReady();
    ASSERT_TRUE(ready.ok()) << queue << ": " << ready.message();
    for (const std::string& bytes : {page, std::string("\f\r\n"), std::string("THE END\r\n\f\r\n")}) {
      ASSERT_TRUE(printer->write(bytes).ok());
    }
    ASSERT_TRUE(printer->endJob().ok()) << queue;
    const std::string pdf = waitForPdf(queue);
    ASSERT_FALSE(pdf.empty()) << queue << ": no PDF in time\n" << spooler_.log();
    EXPECT_EQ(pdfInfo(pdf)["Pages"], "2") << queue;
    std::stringstream rows(pageText(pdf, 1));
    size_t count = 0, longest = 0;
    for (std::string row; std::getline(rows, row) && row != "\f";) {
      ++count;
      longest = std::max(longest, row.size());
    }
    EXPECT_EQ(count, 87u) << queue;
    EXPECT_EQ(longest, 100u) << queue;
  }
}

std::string RealSpoolerTest::addPdfQueue(const QueuePaper& paper) {
  std::string queue = std::string("gorven-") + paper.name;
  addQueue(queue, "file://" + spooler_.path("out/" + queue + ".pdf"),
           {"-P", kPdfPpd, "-o", std::string("PageSize=") + paper.name});
  return queue;
}

// The cause lines, as the real spooler's programs lead to them.
TEST_F(RealSpoolerTest, EveryFaultNamesItsCause) {
  const std::string queue = addPdfQueue(kPapers[0]);
  static const struct {
    const char* what;
    const char* destination;
    const char* lpdest;
    bool rejecting;
    const char* message;
  } cases[] = {
      {"no default destination", "", nullptr, false,
       "No default printer: choose one with lpoptions -d NAME (lpstat -a lists them)."},
      {"LPDEST names a missing destination", "", "attic", false,
       "Printer attic does not exist (lpstat -a lists the printers)."},
      {"a named destination is missing", "attic", nullptr, false,
       "Printer attic does not exist (lpstat -a lists the printers)."},
      {"the destination refuses jobs", "gorven-Letter", nullptr, true,
       "Printer gorven-Letter is not accepting jobs."},
  };
  for (const auto& c : cases) {
    EnvironmentVariable lpdest("LPDEST", c.lpdest);
    ASSERT_TRUE(runChildProcess({findProgram(c.rejecting ? "cupsreject" : "cupsaccept"), queue}).succeeded);
    const TextPagesTypesetter typesetter;
    std::unique_ptr<Printer> printer =
        makeSpoolerPrinter({c.destination, PrinterMode::kFollowDestination}, typesetter);
    const Status status = printer->checkReady();
    EXPECT_TRUE(status.isDeviceFault()) << c.what;
    EXPECT_EQ(status.message(), c.message) << c.what;
  }
}

// A raw queue has no filters, and cupsd writes nothing to a file: device without one, so this printer is
// on a socket.
TEST_F(RealSpoolerTest, ARawQueueGetsTheOldPrintersBytesUnchanged) {
  SocketPrinter printer;
  ASSERT_NE(printer.port(), 0);
  addQueue("gorven-raw", "socket://127.0.0.1:" + std::to_string(printer.port()), {"-m", "raw"});
  // This time the destination is chosen as LPDEST chooses it.
  EnvironmentVariable lpdest("LPDEST", "gorven-raw");
  ASSERT_EQ(printAhnentafelChart(), 0);
  EXPECT_EQ(printer.bytes(), goldenPrinterBytes("ahnentafel_three_pages.printer.txt")) << spooler_.log();
}

}  // namespace
}  // namespace gorven::test
