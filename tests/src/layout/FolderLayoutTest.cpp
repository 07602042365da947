// The folders are layers: no cycle between the folders of src/, the framework at the bottom (host/
// and itself only), the game's orchestration (game/) at the top (no other folder includes it),
// nothing of src/ including apps/, and host/ never including src/. Reads the
// quoted includes of every source file and resolves them the way the compiler does: the including
// file's own folder first, then the repository root, then src/.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Include {
  std::string file;  // relative to the root, forward slashes
  std::string text;  // as written between the quotes
  std::string target;  // the file it resolves to, relative to the root; empty when none does
};

std::string Relative(const fs::path& p, const fs::path& root) { return fs::relative(p, root).generic_string(); }

bool IsSource(const fs::path& p) {
  const auto ext = p.extension().string();
  return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc";
}

std::vector<Include> ReadIncludes(const fs::path& root) {
  static const std::regex directive(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<Include> found;
  for (const char* top : {"src", "host", "apps"}) {
    if (!fs::is_directory(root / top)) continue;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root / top))
      if (entry.is_regular_file() && IsSource(entry.path())) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
      std::ifstream in(path);
      std::string line;
      while (std::getline(in, line)) {
        std::smatch m;
        if (!std::regex_search(line, m, directive)) continue;
        Include inc{Relative(path, root), m[1].str(), ""};
        for (const fs::path& base : {path.parent_path(), root, root / "src"})
          if (fs::is_regular_file(base / inc.text)) {
            inc.target = Relative(fs::weakly_canonical(base / inc.text), fs::weakly_canonical(root));
            break;
          }
        found.push_back(std::move(inc));
      }
    }
  }
  return found;
}

std::string TopOf(const std::string& file) { return file.substr(0, file.find('/')); }

// The area of a file under src/: its first folder there ("board" for src/board/grid/IsoGrid.h).
std::string AreaOf(const std::string& file) {
  const std::string rest = file.substr(4);
  const auto slash = rest.find('/');
  return slash == std::string::npos ? "." : rest.substr(0, slash);
}

std::string Show(const Include& inc) { return inc.file + ": #include \"" + inc.text + "\""; }

// One line per broken rule, naming the file and the include.
std::vector<std::string> LayoutFaults(const fs::path& root) {
  std::vector<std::string> faults;
  // area -> included area -> the first include seen that makes the edge
  std::map<std::string, std::map<std::string, Include>> edges;
  for (const auto& inc : ReadIncludes(root)) {
    if (inc.target.empty()) continue;  // a system or generated header
    const std::string from = TopOf(inc.file), to = TopOf(inc.target);
    if (from == "host" && to == "src") faults.push_back("host/ includes src/: " + Show(inc));
    if (from == "src" && to == "apps") faults.push_back("src/ includes apps/: " + Show(inc));
    if (from != "src" || to != "src") continue;
    const std::string a = AreaOf(inc.file), b = AreaOf(inc.target);
    if (a == b) continue;
    if (a == "framework") faults.push_back("framework/ includes a folder above it: " + Show(inc));
    if (b == "game") faults.push_back("game/ is included from below: " + Show(inc));
    edges[a].emplace(b, inc);
  }

  // Tarjan's strongly connected components; every component of more than one area is a cycle.
  std::map<std::string, int> index, low;
  std::vector<std::string> stack;
  std::set<std::string> onStack;
  int counter = 0;
  std::vector<std::vector<std::string>> components;
  std::function<void(const std::string&)> visit = [&](const std::string& v) {
    index[v] = low[v] = counter++;
    stack.push_back(v);
    onStack.insert(v);
    for (const auto& [w, inc] : edges[v]) {
      if (!index.count(w)) {
        visit(w);
        low[v] = std::min(low[v], low[w]);
      } else if (onStack.count(w)) {
        low[v] = std::min(low[v], index[w]);
      }
    }
    if (low[v] != index[v]) return;
    std::vector<std::string> component;
    std::string w;
    do {
      w = stack.back();
      stack.pop_back();
      onStack.erase(w);
      component.push_back(w);
    } while (w != v);
    if (component.size() > 1) components.push_back(component);
  };
  std::vector<std::string> areas;
  for (const auto& [a, targets] : edges) areas.push_back(a);
  for (const auto& a : areas)
    if (!index.count(a)) visit(a);

  for (auto& component : components) {
    std::sort(component.begin(), component.end());
    std::string names;
    for (const auto& a : component) names += (names.empty() ? "" : ", ") + a;
    const std::set<std::string> members(component.begin(), component.end());
    for (const auto& a : component)
      for (const auto& [b, inc] : edges[a])
        if (members.count(b)) faults.push_back("folder cycle {" + names + "}: " + a + " -> " + b + " by " + Show(inc));
  }
  return faults;
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string all;
  for (const auto& l : lines) all += l + "\n";
  return all;
}

TEST(FolderLayout, SourceTreeHasNoFolderCycleAndNoUpwardInclude) {
  const auto faults = LayoutFaults(VELMORA_SOURCE_DIR);
  EXPECT_TRUE(faults.empty()) << Lines(faults);
}

// A small tree with every kind of fault, so the check is known to see them.
TEST(FolderLayout, ReportsEachBrokenRuleWithFileAndInclude) {
  const auto faults = LayoutFaults(fs::path(VELMORA_FIXTURES_DIR) / "Layout");
  const std::vector<std::string> expected = {
      "framework/ includes a folder above it: src/framework/Bus.h: #include \"board/Board.h\"",
      "src/ includes apps/: src/story/Story.h: #include \"apps/Main.h\"",
      "game/ is included from below: src/ui/Menu.h: #include \"game/Boot.h\"",
      "host/ includes src/: host/core/Peek.h: #include \"board/Board.h\"",
      "folder cycle {board, framework, story}: board -> story by src/board/Board.h: #include \"story/Story.h\"",
      "folder cycle {board, framework, story}: framework -> board by src/framework/Bus.h: #include \"board/Board.h\"",
      "folder cycle {board, framework, story}: story -> framework by src/story/Story.h: #include \"../framework/Bus.h\"",
      "folder cycle {game, ui}: game -> ui by src/game/Boot.h: #include \"ui/Menu.h\"",
      "folder cycle {game, ui}: ui -> game by src/ui/Menu.h: #include \"game/Boot.h\"",
  };
  EXPECT_EQ(Lines(faults), Lines(expected));
}

}  // namespace
