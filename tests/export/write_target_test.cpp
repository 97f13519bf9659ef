/*
 * Checks which paths are accepted for writing and how the others are refused. Each test gets a
 * temporary folder holding a file, a folder, a pipe, a socket and links, and asks
 * write_target_refusal about paths in it or outside it. No value means the path is accepted;
 * otherwise the text must contain the expected words, and the rest of the sentence is left free.
 */
#include "write_target.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class WriteTarget : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/write-target-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder = pattern;
    std::ofstream(at("plik.png")) << "old";
    fs::create_directory(at("folder"));
    ASSERT_EQ(mkfifo(at("potok.png").c_str(), 0600), 0);
    const int unix_socket = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address starts zeroed and the copy stops one byte short, so the path stays terminated.
    std::strncpy(address.sun_path, at("gniazdo.png").c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(bind(unix_socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Closing the descriptor leaves the name made by bind in the folder, and that name is what the
    // test needs.
    close(unix_socket);
    fs::create_symlink(at("plik.png"), at("do-pliku.png"));
    fs::create_symlink("/dev/null", at("do-urzadzenia.png"));
    // A relative target is resolved from the link's own folder, so this points to a name beside it
    // that does not exist yet.
    fs::create_symlink("nowy.png", at("do-nowego.png"));
    fs::create_symlink(at("brak/nowy.png"), at("do-braku.png"));
  }
  // remove_all deletes links without following them, so /dev/null is untouched.
  void TearDown() override { fs::remove_all(folder); }
  std::string at(const std::string& name) const { return folder + "/" + name; }

  std::string folder;
};

TEST_F(WriteTarget, OnlyARegularFileOrANewNameIsWritten) {
  for (const char* name : {"plik.png", "nowy.png", "do-pliku.png", "do-nowego.png"})
    EXPECT_EQ(write_target_refusal(at(name)), std::nullopt) << name;
  EXPECT_EQ(write_target_refusal("nowy-w-folderze-biezacym.png"), std::nullopt);
}

TEST_F(WriteTarget, AnythingElseIsRefusedByNameAndKind) {
  const struct {
    std::string path, says;
  } refused[] = {
      {"/dev/null", "„/dev/null” jest urządzeniem znakowym, a nie zwykłym plikiem"},
      {at("do-urzadzenia.png"),
       "„" + at("do-urzadzenia.png") + "” (dowiązanie do „/dev/null”) jest urządzeniem znakowym"},
      {at("potok.png"), "„" + at("potok.png") + "” jest potokiem nazwanym"},
      {at("gniazdo.png"), "„" + at("gniazdo.png") + "” jest gniazdem"},
      {at("folder"), "„" + at("folder") + "” jest folderem"},
      {at("brak/nowy.png"), "folder „" + at("brak") + "” nie istnieje"},
      {at("do-braku.png"), "folder „" + at("brak") + "” nie istnieje"},
      {at("plik.png/nowy.png"), "część ścieżki nie jest folderem"},
      {"", "nie podano nazwy pliku"},
  };
  for (const auto& [path, says] : refused) {
    const std::optional<std::string> refusal = write_target_refusal(path);
    ASSERT_TRUE(refusal) << path;
    EXPECT_NE(refusal->find(says), std::string::npos) << *refusal;
  }
}

TEST_F(WriteTarget, AFolderThatCannotBeWrittenIsSaidSo) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes in any folder";
  fs::create_directory(at("tylko-do-odczytu"));
  // Execute permission still lets names inside be looked up, so the missing write permission is
  // the only obstacle.
  fs::permissions(at("tylko-do-odczytu"), fs::perms::owner_read | fs::perms::owner_exec);
  const std::optional<std::string> refusal = write_target_refusal(at("tylko-do-odczytu/a.png"));
  ASSERT_TRUE(refusal);
  EXPECT_NE(refusal->find("brak uprawnień do zapisu w folderze"), std::string::npos) << *refusal;
}

}  // namespace
