// libFuzzer harness: generated Lua text run against the dialogue's sandbox, with the 25 staging
// functions registered, as a condition and as a script; a dialogue database given as input has each
// entry's conditions and script run through the runtime's cache. Whatever the text does, no call may
// crash, run past the bound or escape: afterwards the empty folder the harness works in must still be
// empty and no child process may exist. The dictionary (fuzz_lua_sandbox.dict beside this file, added
// to the command line here) holds Lua's tokens and the library's names.
// Seeds: assets/Dialogue tests/fixtures/Dialogue tools/fuzz/lua_sandbox
#include <dirent.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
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

std::string& WorkFolder() {
  static std::string folder;
  return folder;
}

bool IsFolderEmpty(const std::string& path) {
  DIR* dir = opendir(path.c_str());
  if (!dir) return false;
  bool empty = true;
  while (const dirent* item = readdir(dir))
    if (std::strcmp(item->d_name, ".") != 0 && std::strcmp(item->d_name, "..") != 0) empty = false;
  closedir(dir);
  return empty;
}

bool HasChildProcess() {
  int status = 0;
  const pid_t pid = waitpid(-1, &status, WNOHANG);
  return pid != -1 || errno != ECHILD;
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

// Adds the dictionary to the command line (libFuzzer reads its flags after this) and moves into an
// empty folder of its own, so a file the sandbox let a script create would show.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  bool hasDictionary = false;
  for (int i = 1; i < *argc; ++i)
    if (std::strncmp((*argv)[i], "-dict=", 6) == 0) hasDictionary = true;
  if (!hasDictionary) {
    std::string source = __FILE__;
    static std::string flag = "-dict=" + source.substr(0, source.rfind('/') + 1) + "fuzz_lua_sandbox.dict";
    static std::vector<char*> arguments(*argv, *argv + *argc);
    arguments.push_back(flag.data());
    arguments.push_back(nullptr);
    *argc = static_cast<int>(arguments.size()) - 1;
    *argv = arguments.data();
  }
  char folder[] = "/tmp/fuzz_lua_sandbox.XXXXXX";
  if (!mkdtemp(folder)) return 0;
  WorkFolder() = folder;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::Prepare();
  static const auto actors = Host::DialogueDatabase::Load("Dialogue/Chapter 1");
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (!WorkFolder().empty() && chdir(WorkFolder().c_str()) != 0) return 0;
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
  if (!WorkFolder().empty() && !IsFolderEmpty(WorkFolder())) {
    std::fprintf(stderr, "a script created a file\n");
    __builtin_trap();
  }
  if (HasChildProcess()) {
    std::fprintf(stderr, "a script started a process\n");
    __builtin_trap();
  }
  return 0;
}
