// The preference store: scopes and files, whole-or-nothing writes under a
// lock with other processes writing at the same time or dying halfway,
// damaged files kept aside, and the any-user folder's protection.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <thread>

#include "Preferences/Preferences.h"
#include "PropertyList/PropertyList.h"
#include "TestSupport.h"

// environ gives posix_spawn this process's environment unchanged for the writer it starts.
extern char** environ;

namespace platform {
namespace {

using qrk::test::PrivatePreferenceFolders;

const std::string kPrinterKey = "Office_Printer_2com.kelvarion.qrn.printsettings.PrintTypeReference";

// Set, Copy and Sync fix the application to kCFPreferencesAnyApplication and default to the
// current user and host, so a test names a scope only when it differs.
bool Set(const std::string& key, const std::string& value, std::string_view user = kCFPreferencesCurrentUser,
         std::string_view host = kCFPreferencesCurrentHost) {
  return CFPreferencesSetValue(key, value, kCFPreferencesAnyApplication, user, host);
}

std::optional<std::string> Copy(const std::string& key, std::string_view user = kCFPreferencesCurrentUser,
                                std::string_view host = kCFPreferencesCurrentHost) {
  return CFPreferencesCopyValue(key, kCFPreferencesAnyApplication, user, host);
}

bool Sync(std::string_view user = kCFPreferencesCurrentUser, std::string_view host = kCFPreferencesCurrentHost) {
  return CFPreferencesSynchronize(kCFPreferencesAnyApplication, user, host);
}

// The optional is dereferenced, so this helper suits only scopes that PreferencesFile accepts.
std::filesystem::path File(std::string_view user = kCFPreferencesCurrentUser) {
  return *PreferencesFile(kCFPreferencesAnyApplication, user, kCFPreferencesCurrentHost);
}

// A file that fails to read, or is not a dictionary, fails the test and yields an empty
// dictionary, so callers can compare without checking first.
PlistDictionary ReadBack(const std::filesystem::path& file) {
  std::string error;
  auto value = ReadPropertyListFile(file, &error);
  EXPECT_TRUE(value && value->asDictionary()) << error;
  return value && value->asDictionary() ? *value->asDictionary() : PlistDictionary{};
}

// Keeps only the permission bits (07777) and drops the file-type bits; a failed stat leaves info
// zeroed and gives 0.
mode_t Mode(const std::filesystem::path& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  return info.st_mode & 07777;
}

TEST(PreferencesTest, ValueIsWrittenToTheUsersPrivateFile) {
  PrivatePreferenceFolders folders;
  ASSERT_TRUE(Set(kPrinterKey, "3"));
  EXPECT_EQ(Copy(kPrinterKey), "3");  // visible before synchronizing
  // Set changes only what this process holds: Copy already sees the value, but no file exists
  // until Sync.
  EXPECT_FALSE(std::filesystem::exists(File()));
  ASSERT_TRUE(Sync()) << PreferencesLastError();

  EXPECT_EQ(File().parent_path(), folders.currentUserRoot() / "qrk-driver" / "preferences");
  // The folder is 0700 and the file 0600, so only the owner can read the user's preferences.
  EXPECT_EQ(Mode(File().parent_path()), 0700u);
  EXPECT_EQ(Mode(File()), 0600u);
  EXPECT_EQ(ReadBack(File()).at(kPrinterKey), PlistValue("3"));

  // Setting nullopt removes the key, and after Sync the file holds an empty dictionary rather than
  // being deleted.
  ASSERT_TRUE(CFPreferencesSetValue(kPrinterKey, std::nullopt, kCFPreferencesAnyApplication, kCFPreferencesCurrentUser,
                                    kCFPreferencesCurrentHost));
  ASSERT_TRUE(Sync());
  EXPECT_EQ(Copy(kPrinterKey), std::nullopt);
  EXPECT_TRUE(ReadBack(File()).empty());
}

TEST(PreferencesTest, ScopesKeepSeparateValues) {
  PrivatePreferenceFolders folders;
  // These are all four combinations of user and host. Each stores a value naming its own scope, so
  // any sharing between scopes shows up as a wrong value.
  const std::pair<std::string_view, std::string_view> scopes[] = {
      {kCFPreferencesCurrentUser, kCFPreferencesCurrentHost},
      {kCFPreferencesCurrentUser, kCFPreferencesAnyHost},
      {kCFPreferencesAnyUser, kCFPreferencesCurrentHost},
      {kCFPreferencesAnyUser, kCFPreferencesAnyHost},
  };
  for (const auto& [user, host] : scopes) {
    ASSERT_TRUE(Set("key", std::string(user) + "+" + std::string(host), user, host));
    ASSERT_TRUE(Sync(user, host)) << PreferencesLastError();
  }
  for (const auto& [user, host] : scopes) {
    EXPECT_EQ(Copy("key", user, host), std::string(user) + "+" + std::string(host));
    auto file = PreferencesFile(kCFPreferencesAnyApplication, user, host);
    ASSERT_TRUE(file);
    // Any-user files go to the any-user folder, and current-user ones under the user's preferences
    // folder, for either host.
    EXPECT_EQ(file->parent_path(), user == kCFPreferencesAnyUser
                                       ? folders.anyUserFolder()
                                       : folders.currentUserRoot() / "qrk-driver" / "preferences");
  }
}

TEST(PreferencesTest, BadKeysValuesAndDomainsAreRefused) {
  PrivatePreferenceFolders folders;
  // Refused in turn: an empty key, a value that is not UTF-8, a user other than the current or any
  // user, a domain holding a path, a hidden domain name, and a sync for another user; a dotted
  // domain name is accepted.
  EXPECT_FALSE(Set("", "x"));
  EXPECT_FALSE(Set("key", "\xFF\xFE"));
  EXPECT_FALSE(Set("key", "x", "someone-else"));
  EXPECT_FALSE(CFPreferencesSetValue("key", "x", "../../etc/passwd", kCFPreferencesCurrentUser, kCFPreferencesAnyHost));
  EXPECT_FALSE(PreferencesFile(".hidden", kCFPreferencesCurrentUser, kCFPreferencesAnyHost));
  EXPECT_TRUE(PreferencesFile("com.kelvarion.qrk.pde.Account", kCFPreferencesCurrentUser, kCFPreferencesAnyHost));
  EXPECT_FALSE(Sync("someone-else"));
}

TEST(PreferencesTest, DamagedFileReadsEmptyAndIsKeptAside) {
  PrivatePreferenceFolders folders;
  ASSERT_TRUE(Set("first", "1"));
  ASSERT_TRUE(Sync());
  const std::string damage = "<?xml version=\"1.0\"?><plist><dict><key>first</key>";
  // The file is cut off midway, so it no longer parses.
  qrk::test::WriteFile(File(), damage);

  // A damaged file reads as empty rather than failing.
  EXPECT_EQ(Copy("first"), std::nullopt);
  ASSERT_TRUE(Set("second", "2"));
  ASSERT_TRUE(Sync()) << PreferencesLastError();

  std::filesystem::path aside = File();
  // The damaged file is kept as its name plus .corrupt-1 with its bytes unchanged, and the new
  // file holds only what was set after the damage.
  aside += ".corrupt-1";
  EXPECT_EQ(qrk::test::ReadFile(aside), damage);
  EXPECT_EQ(ReadBack(File()), (PlistDictionary{{"second", PlistValue("2")}}));
}

// Wraps dict entries in the header and footer of an XML property list.
std::string PlistFile(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n" + body + "</dict>\n</plist>\n";
}

// An administrator's bad file must neither crash a user's dialog nor block
// its writes: it is read as far as it can be, kept aside on the next write,
// and what can be kept goes into the new file.
TEST(PreferencesTest, HostileFilesAreKeptAsideAndWhatCanBeKeptSurvives) {
  // The reader does not follow 30000 nested arrays, as the empty readable set of this case shows.
  std::string deep;
  for (int i = 0; i < 30000; ++i) deep += "<array>";
  for (int i = 0; i < 30000; ++i) deep += "</array>";
  // Nesting and a NUL byte lose the whole file, even the good key placed before them. Bad UTF-8
  // drops only the key, string or array element it sits in, so good and the list's "a" survive.
  struct Case {
    const char* name;
    std::string file;
    PlistDictionary readable;  // what copyValue and the next file hold besides "new"
  } cases[] = {
      {"nested 30000 levels deep", PlistFile("<key>good</key><string>1</string><key>deep</key>" + deep), {}},
      {"a key and a text that are not UTF-8",
       PlistFile("<key>bad\xff</key><string>1</string><key>text</key><string>\xfe\xfe</string>"
                 "<key>good</key><string>kept</string><key>list</key><array><string>a</string>"
                 "<string>b\xc0</string></array>"),
       {{"good", PlistValue("kept")}, {"list", PlistValue(PlistArray{PlistValue("a")})}}},
      {"XML with a NUL byte",
       PlistFile("<key>good</key><string>1</string><key>nul</key><string>a" + std::string(1, '\0') + "b</string>"),
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own folders, so each expects its file to be kept aside as .corrupt-1.
    PrivatePreferenceFolders folders;
    std::filesystem::create_directories(File().parent_path());
    qrk::test::WriteFile(File(), c.file);

    auto good = c.readable.find("good");
    // Copy returns good only where the case lists it as readable.
    EXPECT_EQ(Copy("good"), good != c.readable.end() ? std::optional(*good->second.asString()) : std::nullopt);
    ASSERT_TRUE(Set("new", "2"));
    ASSERT_TRUE(Sync()) << PreferencesLastError();
    std::filesystem::path aside = File();
    aside += ".corrupt-1";
    EXPECT_EQ(qrk::test::ReadFile(aside), c.file);
    // The kept-aside path is reported through PreferencesLastError even though Sync succeeds.
    EXPECT_NE(PreferencesLastError().find("kept as " + aside.string()), std::string::npos) << PreferencesLastError();
    PlistDictionary expected = c.readable;
    expected.emplace("new", PlistValue("2"));
    EXPECT_EQ(ReadBack(File()), expected);

    // The new file is sound: later writes go through and set nothing aside.
    ASSERT_TRUE(Set("later", "3"));
    ASSERT_TRUE(Sync()) << PreferencesLastError();
    // An empty last error shows that nothing was set aside this time.
    EXPECT_EQ(PreferencesLastError(), "");
  }
}

// Only a missing file reads as empty. A file that exists but cannot be read
// is never written over: every key of other processes would be lost.
TEST(PreferencesTest, UnreadableFileIsNotOverwritten) {
  // Root can read files whatever their mode, so as root the writer must run with its capabilities
  // dropped through setpriv; without setpriv the test is skipped.
  const bool root = ::geteuid() == 0;
  if (root && ::access("/usr/bin/setpriv", X_OK) != 0) GTEST_SKIP() << "needs setpriv to drop root's file access";
  PrivatePreferenceFolders folders;
  ASSERT_TRUE(Set("other", "kept"));
  ASSERT_TRUE(Sync());
  const std::string before = qrk::test::ReadFile(File());
  // Mode 0 makes the existing file unreadable even to its owner.
  ASSERT_EQ(::chmod(File().c_str(), 0), 0);

  // A writer in another process: as root, without the capabilities that
  // let root read any file.
  std::vector<std::string> writer = {PREFERENCES_WRITER, "write", "current", "mine", "1"};
  // setpriv empties the bounding and inheritable capability sets before it runs the writer.
  if (root) writer.insert(writer.begin(), {"/usr/bin/setpriv", "--bounding-set=-all", "--inh-caps=-all", "--"});
  auto result = qrk::test::RunProgram(writer);
  // The writer fails with status 1 and says why, and the file keeps its bytes once it is readable
  // again.
  EXPECT_EQ(result.status, 1) << result.output;
  EXPECT_NE(result.output.find("cannot be read, not overwritten"), std::string::npos) << result.output;
  ASSERT_EQ(::chmod(File().c_str(), 0600), 0);
  EXPECT_EQ(qrk::test::ReadFile(File()), before);
}

// Values the writer never touched come back as they were, dates included.
TEST(PreferencesTest, UntouchedValuesAreWrittenBackUnchanged) {
  PrivatePreferenceFolders folders;
  std::filesystem::create_directories(File().parent_path());
  // Both dates fall outside the range of a signed 32-bit count of seconds since 1970, and they
  // must still come back as the same text.
  qrk::test::WriteFile(File(), PlistFile("<key>far</key><date>2100-01-01T00:00:00Z</date>"
                                         "<key>past</key><date>1900-06-01T12:00:00Z</date>"
                                         "<key>number</key><integer>-5</integer>"));
  const PlistDictionary before = ReadBack(File());
  ASSERT_TRUE(Set("new", "1"));
  ASSERT_TRUE(Sync()) << PreferencesLastError();
  PlistDictionary after = ReadBack(File());
  // Removing the one new key must leave exactly what was there before.
  EXPECT_EQ(after.erase("new"), 1u);
  EXPECT_EQ(after, before);
  const std::string text = qrk::test::ReadFile(File());
  EXPECT_NE(text.find("<date>2100-01-01T00:00:00Z</date>"), std::string::npos) << text;
  EXPECT_NE(text.find("<date>1900-06-01T12:00:00Z</date>"), std::string::npos) << text;
}

// Outside a read snapshot every value is the file's current one, however
// alike the versions; inside, the file as first read there, until this
// process writes it.
TEST(PreferencesTest, ReadSnapshotKeepsOneStateOfTheFileUntilThisProcessWrites) {
  PrivatePreferenceFolders folders;
  std::filesystem::create_directories(File().parent_path());
  auto rewrite = [](const std::string& value) {
    qrk::test::WriteFile(File(), PlistFile("<key>a</key><string>" + value + "</string>"));
  };
  rewrite("1");
  EXPECT_EQ(Copy("a"), "1");
  rewrite("2");  // same size, maybe the same time stamp
  // Outside a snapshot each Copy sees the latest file, even after a rewrite of the same size.
  EXPECT_EQ(Copy("a"), "2");
  {
    // Inside the snapshot the first read fixes the state, so the rewrite to 3 is not seen.
    const PreferenceReadSnapshot snapshot;
    EXPECT_EQ(Copy("a"), "2");
    rewrite("3");
    EXPECT_EQ(Copy("a"), "2");
    ASSERT_TRUE(Set("b", "own"));
    ASSERT_TRUE(Sync()) << PreferencesLastError();
    // Once this process has synchronized, the snapshot shows the file as written, which includes
    // the other rewrite's 3 as well as its own b.
    EXPECT_EQ(Copy("a"), "3");
    EXPECT_EQ(Copy("b"), "own");
  }
  rewrite("4");
  EXPECT_EQ(Copy("a"), "4");
  // b is gone because rewrite replaced the whole file with one holding only a.
  EXPECT_EQ(Copy("b"), std::nullopt);
}

TEST(PreferencesTest, TwoProcessesWritingDifferentKeysBothSurvive) {
  PrivatePreferenceFolders folders;
  // Each writer process sets kCount keys under its own prefix. The threads only wait on the two
  // processes, so both run at once.
  constexpr int kCount = 40;
  qrk::test::ProcessResult results[2];
  std::thread writers[2];
  const char* prefixes[2] = {"left", "right"};
  for (int i = 0; i < 2; ++i) {
    writers[i] = std::thread([&, i] {
      results[i] = qrk::test::RunProgram({PREFERENCES_WRITER, "write", "current", prefixes[i], std::to_string(kCount)});
    });
  }
  for (auto& writer : writers) writer.join();
  for (const auto& result : results) EXPECT_EQ(result.status, 0) << result.output;

  PlistDictionary values = ReadBack(File());
  // All 80 keys must be present, so neither writer's whole-file write lost the other's keys.
  EXPECT_EQ(values.size(), 2u * kCount);
  for (const char* prefix : prefixes) {
    for (int i = 0; i < kCount; ++i) {
      EXPECT_EQ(values[prefix + std::to_string(i)], PlistValue("value " + std::to_string(i))) << prefix << i;
    }
  }
}

TEST(PreferencesTest, WriterKilledHalfwayLeavesAWholeFile) {
  PrivatePreferenceFolders folders;
  // The churn writer prints one line per generation it finishes, and each generation gives all
  // kKeys keys one shared value.
  constexpr int kKeys = 300;
  int out[2];
  ASSERT_EQ(::pipe(out), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child's stdout goes into the pipe, and the child's copy of the read end is closed.
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::string keys = std::to_string(kKeys);
  char* argv[] = {const_cast<char*>(PREFERENCES_WRITER), const_cast<char*>("churn"), const_cast<char*>("current"),
                  keys.data(), nullptr};
  pid_t child = 0;
  ASSERT_EQ(::posix_spawn(&child, PREFERENCES_WRITER, &actions, nullptr, argv, environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);

  // Let it finish a few generations, then kill it wherever it is.
  std::string printed;
  char buffer[256];
  ssize_t got;
  // Reads until three lines have arrived or the pipe closes. One read may return several lines or
  // part of one, so newlines are counted over all the text read.
  while (std::count(printed.begin(), printed.end(), '\n') < 3 && (got = ::read(out[0], buffer, sizeof buffer)) > 0) {
    printed.append(buffer, static_cast<std::size_t>(got));
  }
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  ::close(out[0]);
  // Fewer than three lines means the writer ended or failed before the kill.
  ASSERT_GE(std::count(printed.begin(), printed.end(), '\n'), 3) << printed;

  // One generation throughout: never a mix, never a torn file.
  PlistDictionary values = ReadBack(File());
  // A torn file would fail to read or hold fewer keys, and a mix would hold values from two
  // generations.
  ASSERT_EQ(values.size(), static_cast<std::size_t>(kKeys));
  // key0's value names the generation that every other key must match.
  const std::string generation = *values["key0"].asString();
  for (const auto& [key, value] : values) EXPECT_EQ(value, PlistValue(generation)) << key;

  // The next writer clears what the dead one left behind.
  ASSERT_TRUE(Set("after", "1"));
  ASSERT_TRUE(Sync()) << PreferencesLastError();
  // Temporary files are recognized by the .tmp- in their names.
  for (const auto& entry : std::filesystem::directory_iterator(File().parent_path())) {
    EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
  }
}

TEST(PreferencesTest, AnyUserFileCannotBeWrittenByAUserOutsideTheAdministrators) {
  // setpriv can run the writer as nobody only when this process is root.
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run a writer as user nobody";
  if (::access("/usr/bin/setpriv", X_OK) != 0) GTEST_SKIP() << "needs setpriv to run a writer as user nobody";
  PrivatePreferenceFolders folders;
  // As installed: owned by root (and the administrators' group), not
  // writable by others; readable by everyone.
  ASSERT_EQ(::chmod(folders.anyUserFolder().c_str(), 0755), 0);
  ASSERT_TRUE(Set("shared", "by admin", kCFPreferencesAnyUser));
  ASSERT_TRUE(Sync(kCFPreferencesAnyUser)) << PreferencesLastError();
  const std::string before = qrk::test::ReadFile(File(kCFPreferencesAnyUser));
  // 0664 lets the owner and the group write and everyone read.
  EXPECT_EQ(Mode(File(kCFPreferencesAnyUser)), 0664u);

  // The writer runs as nobody, with nogroup and no supplementary groups. It fails at the lock
  // file, before the preferences file is touched.
  auto result = qrk::test::RunProgram({"/usr/bin/setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "--",
                                       PREFERENCES_WRITER, "write", "any", "intruder", "1"});
  EXPECT_EQ(result.status, 1) << result.output;
  EXPECT_NE(result.output.find("cannot open lock file"), std::string::npos) << result.output;
  // Both the file and the value it holds are unchanged.
  EXPECT_EQ(qrk::test::ReadFile(File(kCFPreferencesAnyUser)), before);
  EXPECT_EQ(Copy("shared", kCFPreferencesAnyUser), "by admin");
}

TEST(PreferencesTest, ABatchWritesEachFileOnceOnCommitAndNothingWithoutIt) {
  PrivatePreferenceFolders folders;
  ASSERT_TRUE(Set("kept", "before"));
  ASSERT_TRUE(Sync());
  const std::string before = qrk::test::ReadFile(File());

  {
    // A print that is not printed: nothing reaches the file.
    PreferenceWriteBatch batch;
    // Within a batch, Sync reports success but writes nothing to the file.
    ASSERT_TRUE(Set("kept", "changed"));
    EXPECT_TRUE(Sync()) << "a write the folder allows is promised";
    EXPECT_EQ(qrk::test::ReadFile(File()), before);
  }
  EXPECT_EQ(Copy("kept"), "before") << "the changes of an uncommitted batch are forgotten";

  // A printed job: many synchronizations, one write at the end.
  PreferenceWriteBatch batch;
  // The file's inode is recorded before commit, so a new inode afterward shows that commit
  // installed a new file rather than rewriting this one.
  struct stat first {};
  ASSERT_EQ(::stat(File().c_str(), &first), 0);
  for (int i = 0; i < 30; ++i) {
    ASSERT_TRUE(Set("key" + std::to_string(i), std::to_string(i)));
    ASSERT_TRUE(Sync());
  }
  // A second scope in the same batch, so commit must write both files.
  ASSERT_TRUE(Set("shared", "1", kCFPreferencesAnyUser));
  ASSERT_TRUE(Sync(kCFPreferencesAnyUser));
  // Thirty Syncs later, the file still holds its old bytes.
  EXPECT_EQ(qrk::test::ReadFile(File()), before);
  std::vector<std::string> failures;
  // commit returns true and leaves failures empty when each file is written.
  ASSERT_TRUE(batch.commit(&failures));
  EXPECT_TRUE(failures.empty());
  EXPECT_EQ(ReadBack(File()).at("key29"), PlistValue("29"));
  EXPECT_EQ(ReadBack(File(kCFPreferencesAnyUser)).at("shared"), PlistValue("1"));
  struct stat second {};
  ASSERT_EQ(::stat(File().c_str(), &second), 0);
  EXPECT_NE(first.st_ino, second.st_ino) << "replaced atomically";
}

// Work deferred to a print's commit (a password for the keyring): run once
// per name with the last value, after the files, and never for a job that
// was not printed.
TEST(PreferencesTest, WorkDeferredToTheCommitRunsOncePerNameAndOnlyOnCommit) {
  PrivatePreferenceFolders folders;
  std::vector<std::string> done;
  // work makes a closure that records its label; the label is captured by value, so each deferred
  // item keeps its own.
  auto work = [&](std::string what) { return [&done, what] { done.push_back(what); }; };
  // Without a live batch, DeferUntilCommit returns false and the work never runs.
  EXPECT_FALSE(DeferUntilCommit("a", work("a without batch"))) << "nothing is kept without a batch";
  {
    PreferenceWriteBatch notPrinted;
    ASSERT_TRUE(DeferUntilCommit("a", work("a, not printed")));
  }
  // The batch that ended without a commit ran none of its work.
  EXPECT_TRUE(done.empty());

  PreferenceWriteBatch batch;
  ASSERT_TRUE(Set("kept", "1"));
  ASSERT_TRUE(Sync());
  ASSERT_TRUE(DeferUntilCommit("a", work("a first")));
  // b checks the file when it runs, so "after the file" shows that deferred work runs once the
  // files are written.
  ASSERT_TRUE(DeferUntilCommit("b", [&] {
    done.push_back(qrk::test::ReadFile(File()).find("kept") != std::string::npos ? "after the file" : "before");
  }));
  ASSERT_TRUE(DeferUntilCommit("a", work("a second")));
  ASSERT_TRUE(batch.commit(nullptr));
  // a runs once, with only its last work, and the expected order puts a before b.
  EXPECT_EQ(done, (std::vector<std::string>{"a second", "after the file"}));
}

TEST(PreferencesTest, ABatchRefusesEarlyWhatCannotBeWrittenAndCommitNamesTheCause) {
  PrivatePreferenceFolders folders;
  // With the any-user folder removed, Sync in a batch fails at once and gives the reason, instead
  // of promising a write it cannot make.
  std::filesystem::remove_all(folders.anyUserFolder());
  PreferenceWriteBatch batch;
  ASSERT_TRUE(Set("shared", "1", kCFPreferencesAnyUser));
  EXPECT_FALSE(Sync(kCFPreferencesAnyUser));
  EXPECT_NE(PreferencesLastError().find("preferences folder does not exist"), std::string::npos)
      << PreferencesLastError();

  // A folder that goes away between the print and the write: the commit
  // reports the file and the system's reason.
  ASSERT_TRUE(Set("mine", "1"));
  ASSERT_TRUE(Sync());
  // After Sync has promised the write, the user's preferences folder is replaced by a plain file
  // of the same name.
  std::filesystem::remove_all(File().parent_path());
  std::filesystem::create_directories(File().parent_path().parent_path());
  std::ofstream(File().parent_path()) << "a file where the folder was";
  std::vector<std::string> failures;
  // commit returns false with exactly one failure, and that failure names the path.
  EXPECT_FALSE(batch.commit(&failures));
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find(File().parent_path().string()), std::string::npos) << failures[0];
}

TEST(PreferencesTest, SharedSettingsAnotherUserCouldHaveWrittenAreIgnored) {
  PrivatePreferenceFolders folders;
  // planted is a dictionary with userID set; each case writes it where the any-user file goes.
  const std::filesystem::path shared = File(kCFPreferencesAnyUser);
  const std::string planted = *PropertyListToXml(PlistValue(PlistDictionary{{"userID", PlistValue("planted")}}));
  // Each case makes the shared file one that a user outside the administrators could have written:
  // a folder or file open to every user, a symbolic link, or a file given another owner by chown,
  // which needs root.
  struct Case {
    const char* what;
    std::function<void()> make;
    bool needsRoot;
  } cases[] = {
      {"a folder every user may write", [&] { ::chmod(folders.anyUserFolder().c_str(), 0777); }, false},
      {"a file every user may write", [&] { ::chmod(shared.c_str(), 0666); }, false},
      {"a symbolic link to a file of root's",
       [&] {
         // The link's target sits beside the any-user folder and carries this process's id in its
         // name.
         const auto target = folders.anyUserFolder().parent_path() / ("root-only-" + std::to_string(::getpid()));
         qrk::test::WriteFile(target, planted);
         std::filesystem::remove(shared);
         std::filesystem::create_symlink(target, shared);
       },
       false},
      {"a file of another user", [&] { (void)::chown(shared.c_str(), 65534, 65534); }, true},
  };
  for (const Case& c : cases) {
    // Without root, the chown case is skipped.
    if (c.needsRoot && ::geteuid() != 0) continue;
    ::chmod(folders.anyUserFolder().c_str(), 0755);
    // Each case starts from the installed state: the folder at 0755 and a fresh 0644 copy of
    // planted, which reads normally.
    std::filesystem::remove(shared);
    qrk::test::WriteFile(shared, planted);
    ::chmod(shared.c_str(), 0644);
    EXPECT_EQ(Copy("userID", kCFPreferencesAnyUser), "planted") << "trusted as installed";
    c.make();
    // After the change, the same file reads as if it held no value.
    EXPECT_EQ(Copy("userID", kCFPreferencesAnyUser), std::nullopt) << c.what;
    // Saving over it is refused rather than copying what it holds.
    ASSERT_TRUE(Set("account", "7", kCFPreferencesAnyUser));
    EXPECT_FALSE(Sync(kCFPreferencesAnyUser)) << c.what;
    EXPECT_NE(PreferencesLastError().find("not overwritten"), std::string::npos) << PreferencesLastError();
    // The refused key is removed from memory so it does not carry into the next case.
    ASSERT_TRUE(CFPreferencesSetValue("account", std::nullopt, kCFPreferencesAnyApplication, kCFPreferencesAnyUser,
                                      kCFPreferencesCurrentHost));
    // Removes the link target; in the other cases there is none, and remove simply returns false.
    std::filesystem::remove(folders.anyUserFolder().parent_path() / ("root-only-" + std::to_string(::getpid())));
  }
}

}  // namespace
}  // namespace platform
