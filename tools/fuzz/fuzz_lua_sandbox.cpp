// libFuzzer harness: generated Lua text run against the dialogue's sandbox, with the 25 staging
// functions registered, as a condition and as a script; a dialogue database given as input has each
// entry's conditions and script run through the runtime's cache. Whatever the text does, no call may
// crash, run past the bound or escape: afterwards the folder it runs in must hold what it held at the
// start (a script's file would land there) and no child process may exist. The dictionary
// (fuzz_lua_sandbox.dict beside this file, added to the command line here) holds Lua's tokens and the
// library's names.
// Seeds: assets/Dialogue tests/fixtures/Dialogue tools/fuzz/lua_sandbox
#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "dialogue/DialogueLuaHandler.h"
#include "host/dialogue/DialogueDatabase.h"
#include "host/dialogue/DialogueManager.h"
#include "host/lua/LuaState.h"

namespace {

using Clock = std::chrono::steady_clock;

// The sandbox's deadline, and what a call may overrun it by here (sanitizers slow each instruction).
constexpr auto Bound = Host::LuaState::DefaultTimeLimit + std::chrono::milliseconds(1800);

// The names in the folder the fuzzer runs in, sorted.
std::vector<std::string> FolderNames() {
  std::vector<std::string> names;
  DIR* dir = opendir(".");
  if (!dir) return names;
  while (const dirent* item = readdir(dir)) names.emplace_back(item->d_name);
  closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

const std::vector<std::string>& NamesAtStart() {
  static const std::vector<std::string> names = FolderNames();
  return names;
}

// The harness's child processes. The sanitizers' symbolizer may be one, started between inputs, so
// what counts is a child that appears while an input runs.
std::string Children() {
  const std::string path = "/proc/self/task/" + std::to_string(getpid()) + "/children";
  std::string children;
  if (FILE* file = std::fopen(path.c_str(), "r")) {
    char buffer[512];
    std::size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, file)) > 0) children.append(buffer, read);
    std::fclose(file);
  }
  return children;
}

template <class Call>
void Timed(Call&& call) {
  const auto began = Clock::now();
  call();
  if (Clock::now() - began > Bound) {
    std::fprintf(stderr, "a call into Lua ran %lld ms\n",
                 static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - began).count()));
    __builtin_trap();
  }
}

}  // namespace

// Adds the dictionary to the command line (libFuzzer reads its flags after this) and notes what the
// folder it runs in holds.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  bool hasDictionary = false;
  for (int i = 1; i < *argc; ++i)
    if (std::strncmp((*argv)[i], "-dict=", 6) == 0) hasDictionary = true;
  if (!hasDictionary) {
    // __FILE__ is as the compiler was given it: relative to the folder it ran in, which is the
    // executable's own folder in this build.
    std::string source = __FILE__;
    if (source.front() != '/') {
      char self[4096] = {};
      const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
      const std::string exe(self, length > 0 ? static_cast<std::size_t>(length) : 0);
      source = exe.substr(0, exe.rfind('/') + 1) + source;
    }
    static std::string flag = "-dict=" + source.substr(0, source.rfind('/') + 1) + "fuzz_lua_sandbox.dict";
    static std::vector<char*> arguments(*argv, *argv + *argc);
    arguments.push_back(flag.data());
    arguments.push_back(nullptr);
    *argc = static_cast<int>(arguments.size()) - 1;
    *argv = arguments.data();
  }
  NamesAtStart();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::Prepare();
  const std::string childrenBefore = Children();
  static const auto actors = Host::DialogueDatabase::Load("Dialogue/Chapter 1");
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto runtime = std::make_unique<Host::DialogueManager>();
  if (actors) runtime->AddDatabase(actors);
  auto staging = std::make_shared<Velmora::Dialogue::DialogueLuaHandler>();
  staging->RegisterLuaFunctions();
  Host::LuaState& lua = runtime->Lua();

  std::shared_ptr<Host::DialogueDatabase> database;
  if (!text.empty() && text.front() == '{') database = Host::DialogueDatabase::Parse(text, "fuzz.json");
  if (database) {
    runtime->AddDatabase(database);
    for (const auto& conversation : database->Conversations())
      for (const auto& entry : conversation.entries) {
        Timed([&] { runtime->scripts().AreConditionsTrue(database, conversation, entry); });
        Timed([&] { runtime->scripts().RunScript(database, conversation, entry); });
      }
  } else {
    Timed([&] { lua.IsTrue(text, "fuzz condition"); });
    Timed([&] { lua.Run(text, "fuzz script"); });
  }
  // The game's own calls after whatever the text left behind.
  Timed([&] { lua.SetVariable("after", true); });
  Timed([&] {
    if (lua.IsTrue("Variable['after'] == true and type(ActorSlot) == 'function'", "check")) return;
    std::fprintf(stderr, "the game's variable or staging function did not survive\n");
    __builtin_trap();
  });
  staging->UnregisterLuaFunctions();
  Timed([&] { runtime.reset(); });  // closing the state runs nothing of the script's either
  if (FolderNames() != NamesAtStart()) {
    std::fprintf(stderr, "a script created a file\n");
    __builtin_trap();
  }
  if (Children() != childrenBefore) {
    std::fprintf(stderr, "a script started a process\n");
    __builtin_trap();
  }
  return 0;
}
